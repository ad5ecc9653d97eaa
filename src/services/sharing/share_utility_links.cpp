/*
 * Turns a ranking result into a short link and shares it, in two separate ways. GetLink posts a
 * JSON request over HTTP, waits for the transfer inside the routine and shares the link within a
 * message. ShareLink passes a callback to the link SDK, and that callback later shares the bare
 * link. Both carry the result as Base64 text in the query of the long address, and both report
 * completion through ISComplete, even if no link came.
 */
#include <optional>

#include "base/console.h"
#include "base/json/json.h"
#include "base/random.h"
#include "base/text/format.h"
#include "base/text/strings.h"
#include "data/cloud/base64.h"
#include "data/language/language_utility.h"
#include "engine/application.h"
#include "engine/core/service.h"
#include "sdk/share/share_services.h"
#include "services/analytics/analytics_manager.h"
#include "services/sharing/share_utility.h"
#include "services/sharing/short_link_records.h"

namespace SWUtility::ShareUtility {
namespace {

namespace console = base::console;

// The message keys count from 1, so six messages give the call Range(1, 7), with the upper bound
// one past the last key.
constexpr int kShareMessages = 6;
constexpr float kShortLinkSeconds = 30;

platform::HttpRequest ShortenRequest(const std::string& destUri, const SW::ShareInfo& info) {
    // The reader has to rely on the order of the fields, as they carry no names here. Each one,
    // the last included, ends with a semicolon.
    const std::string payload =
        base::Format("{0};{1};{2};{3};{4};{5};{6};{7};{8};", static_cast<int>(info.type), info.rank, info.musicTitle,
                     info.highScore, info.starcount, info.crowncount, info.level, info.nickName, info.fbID);
    // Percent escapes in the title or nickname are decoded before the Base64 step. The padding is
    // then removed: a text ending in "TQ==" ends in "TQ".
    const std::string target = destUri + "?" + base::Replace(SW::ToBase64(platform::PercentDecode(payload)), "=", "");
    const platform::Settings& settings = engine::application::Settings();
    // Only the long link is given, so the suffix keeps the default option of its record.
    const ShortLinkRequest body{engine::Service<sdk::ShortLinks>().LongLink(settings.linkDomain, target)};
    return {
        .method = "POST",
        .url = settings.shortLinkUrl + "?key=" + platform::PercentEncode(SW::AnalyticsManager::Instance()->ApiKey()),
        .headers = {{"Content-Type", "application/json"}},
        .body = base::ToJson(body),
        .timeoutSeconds = kShortLinkSeconds};
}

// Empty when the reply holds none.
std::string ShortLinkIn(const platform::HttpTransfer& transfer) {
    console::Info("recevied:" + transfer.body);
    if (!transfer.Succeeded()) {
        console::Info("error:" + transfer.error);
        return {};
    }
    // A transfer can succeed and still carry text that is not the expected JSON. Catching the
    // error here lets GetLink go on and set its completion flag.
    try {
        const auto reply = base::FromJson<ShortDynamicLink>(transfer.body);
        console::Info("shortLink:" + reply.shortLink);
        console::Info("previewLink:" + reply.previewLink);
        std::vector<std::string> warnings;
        for (const DynmaicLinkWarning& warning : reply.warning) warnings.push_back(warning.warningMessage);
        if (!warnings.empty()) console::Info(base::Join(warnings, "\n"));
        return reply.shortLink;
    } catch (const base::JsonError& error) {
        console::Info(base::Format("error:{0}", error.what()));
        return {};
    }
}

void ShareShortLink(const sdk::ShortLinkResult& result) {
    using enum sdk::ShortLinkResult::Outcome;
    if (result.outcome == Cancelled) {
        console::Error("GetShortLinkAsync was canceled.");
    } else if (result.outcome == Failed) {
        console::Error(base::Format("GetShortLinkAsync taskFalted an msg:{0} \n stacktace:{1} ", result.error,
                                    "ShareUtility::ShareLink"));
        if (result.cause) console::Error("GetShortLinkAsync encountered an error: " + *result.cause);
    } else {
        console::Info("Generated short link " + result.link);
        for (const std::string& warning : result.warnings) console::Warning(warning);
        ShareText(result.link);
    }
    // Cancelled and failed requests come here too, since the callback is what ends the wait for
    // ShareLink.
    ISComplete() = true;
}

}  // namespace

Routine GetLink(std::string destUri, SW::ShareInfo info) {
    const auto transfer = engine::application::SendHttp(ShortenRequest(destUri, info));
    // The lambda holds its own copy of the transfer handle, and the routine reads the reply only
    // once the transfer is done.
    co_await Until([transfer] { return transfer->IsDone(); });
    if (const std::string link = ShortLinkIn(*transfer); !link.empty()) {
        const std::string key = base::Format("SHARE_MSG_{0}", Global<base::Random>().Range(1, kShareMessages + 1));
        ShareText(base::Format("{0}#{1}->{2}", LanguageUtility::GetDescription(key), engine::application::kProductName,
                               link));
    }
    ISComplete() = true;
}

Routine ShareLink(SW::ShareInfo info) {
    // Cleared before the request starts, so that this line cannot wipe out the value that the
    // callback sets.
    ISComplete() = false;
    const std::string payload =
        base::Format("type={0};musictitle={1};highscore={2};starcount={3};crowncount={4}", static_cast<int>(info.type),
                     info.musicTitle, info.highScore, info.starcount, info.crowncount);
    const platform::Settings& settings = engine::application::Settings();
    // The callback captures nothing, so it can run after this routine and its copy of the info are
    // gone.
    engine::Service<sdk::ShortLinks>().Shorten(settings.linkDomain,
                                               settings.landingPageUrl + "?" + SW::ToBase64(payload),
                                               [](const sdk::ShortLinkResult& result) { ShareShortLink(result); });
    co_await NextFrame();
}

}  // namespace SWUtility::ShareUtility
