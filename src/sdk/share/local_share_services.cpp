#include "sdk/share/local_share_services.h"

#include <string_view>

#include "base/random.h"
#include "base/text/format.h"
#include "engine/application.h"
#include "engine/core/globals.h"
#include "platform/http.h"

namespace sdk {
namespace {

std::string RandomLinkPath() {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::size_t kLength = 17;
    std::string path;
    while (path.size() < kLength) path += engine::Global<base::Random>().Pick(kAlphabet);
    return path;
}

}  // namespace

void LocalShareSheet::Open(const ShareRequest& request) {
    _shared.push_back(request);
    const std::string attached = request.file.empty() ? "" : " with " + request.file.string();
    log(base::Format("[Share] \"{0}\"{1}", request.text, attached));
}

std::string LocalShortLinks::LongLink(const std::string& domain, const std::string& target) const {
    return domain + "/?link=" + platform::PercentEncode(target);
}

void LocalShortLinks::Shorten(const std::string& domain, const std::string& target,
                              base::Callback<const ShortLinkResult&> done) {
    engine::application::Post([result = Make(domain, target), done = std::move(done)] { done(result); });
}

ShortLinkResult LocalShortLinks::Make(const std::string& domain, const std::string& target) {
    using enum ShortLinkResult::Outcome;
    if (failures.cancelled) return {.outcome = Cancelled};
    if (failures.unreachable) return {.outcome = Failed, .error = "No link was made", .cause = "Service unreachable"};

    const std::string link = domain + "/" + RandomLinkPath();
    _targets[link] = target;
    log(base::Format("[Short link] {0} -> {1}", link, target));
    return {.link = link};
}

}  // namespace sdk
