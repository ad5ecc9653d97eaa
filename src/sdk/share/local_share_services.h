// A share sheet and a short-link service that record what they are given and show it in the log.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/share/share_services.h"

namespace sdk {

using WriteToLog = base::Callback<const std::string&>;

class LocalShareSheet : public ShareSheet {
public:
    void Open(const ShareRequest& request) override;
    const std::vector<ShareRequest>& Shared() const { return _shared; }

    WriteToLog log;

private:
    std::vector<ShareRequest> _shared;
};

class LocalShortLinks : public ShortLinks {
public:
    std::string LongLink(const std::string& domain, const std::string& target) const override;
    void Shorten(const std::string& domain, const std::string& target,
                 base::Callback<const ShortLinkResult&> done) override;
    // By short link.
    const std::map<std::string, std::string>& Targets() const { return _targets; }

    struct Failures {
        bool cancelled = false;
        bool unreachable = false;
    } failures;
    WriteToLog log;

private:
    ShortLinkResult Make(const std::string& domain, const std::string& target);

    std::map<std::string, std::string> _targets;
};

}  // namespace sdk
