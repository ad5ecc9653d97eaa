// The device's share sheet and the short-link service. Reach them as engine::Service<ShareSheet>() and
// engine::Service<ShortLinks>().
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/callback.h"
#include "sdk/common/error.h"

namespace sdk {

struct ShareRequest {
    std::string text;
    // Empty when nothing is attached.
    std::filesystem::path file;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Open(const ShareRequest& request) = 0;
};

struct ShortLinkResult {
    enum class Outcome { Made, Cancelled, Failed };

    Outcome outcome = Outcome::Made;
    std::string link;
    std::vector<std::string> warnings;
    // Of a failure, and of what caused that, if anything did.
    std::string error;
    Error cause;
};

class ShortLinks {
public:
    virtual ~ShortLinks() = default;
    // A link under `domain` that carries its whole target.
    virtual std::string LongLink(const std::string& domain, const std::string& target) const = 0;
    // A link under `domain` that cannot be guessed. It arrives on a later frame.
    virtual void Shorten(const std::string& domain, const std::string& target,
                         base::Callback<const ShortLinkResult&> done) = 0;
};

}  // namespace sdk
