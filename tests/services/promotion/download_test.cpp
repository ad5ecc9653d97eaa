/*
 * Downloads files and pictures from a server inside the test and checks the reported outcome and
 * what stays in the data folder. Outcome runs one download and joins all that its callbacks say
 * into a string, which File and Image call with the server's addresses. The tests cover how long a
 * cached file serves, damaged or oversized content, lost connections, and the file names that an
 * address may lead to.
 */
#include "base/files.h"
#include "base/text/enum_names.h"
#include "base/time/wall_clock.h"
#include "platform/video/bitmap.h"
#include "services/promotion/gif/internet_utils.h"
#include "support/fixtures/engine_test.h"
#include "support/surroundings/gif_bytes.h"
#include "support/surroundings/loopback_server.h"

namespace KestrelGames::GifCrossPromo {
namespace {

class Downloads : public support::EngineTest {
protected:
    Downloads() { host.online = true; }

    // All that the callbacks hear.
    template <class Download>
    std::string Outcome(Download download, const std::string& url) {
        std::string heard;
        download(
            owner, url, [&](const auto&) { heard += "Success"; },
            [&](DownloadResult result) { heard += base::EnumName(result); }, true);
        EXPECT_TRUE(StepUntil([&] { return !heard.empty(); }));
        // Leaves time for a second callback. It would lengthen the string, as in SuccessSuccess,
        // and fail the comparison.
        Step(3);
        return heard;
    }
    std::string File(const std::string& path) { return Outcome(InternetUtils::DownloadFile, server.Url(path)); }
    std::string Image(const std::string& path) { return Outcome(InternetUtils::DownloadImage, server.Url(path)); }

    static std::string Png(int width) {
        return platform::EncodeImage(platform::Bitmap::Filled(width, 1), platform::ImageFormat::Png);
    }
    static std::string Jpeg(int height) {
        return platform::EncodeImage(platform::Bitmap::Filled(1, height), platform::ImageFormat::Jpeg);
    }

    // The order of these members matters: files is built from gif, and the server's handler reads
    // files, so the server comes after both and is destroyed before them.
    const std::string gif = support::GifBytes({{}});
    const std::map<std::string, std::string> files{
        {"/a.gif", gif},           {"/cut.gif", gif.substr(0, gif.size() - 4)},
        {"/page", "<html>"},       {"/a.png", Png(8)},
        {"/wide.png", Png(5000)},  {"/a.jpg", Jpeg(8)},
        {"/tall.jpg", Jpeg(5000)}, {"/a.svg", R"(<svg width="8" height="8"></svg>)"}};
    support::LoopbackServer server{[this](const support::ServerRequest& request) -> support::ServerResponse {
        // Sends blocks of 64 KiB without pause or end, so the download finishes only if the client
        // gives up by itself.
        if (request.target == "/endless.gif")
            return {.body = std::string(1U << 16U, 'G'), .endlessEvery = std::chrono::milliseconds(0)};
        if (!files.contains(request.target)) return {.status = 404};
        return {.body = files.at(request.target)};
    }};
    Component& owner = engine::NewObject("Owner").Add<Component>();
};

TEST_F(Downloads, ACachedFileServesForTenDaysAndTheRenewedOneForTenMore) {
    double days = 0;
    const base::WallClock clock(
        [&] { return base::DateTime(2026, 3, 5, 0, 0, 0, base::DateTimeKind::Utc).AddDays(days); });
    // The counts are totals. Day 9.9 is served from the cache and day 10 fetches again; on day
    // 19.9 the renewed file is 9.9 days old and still serves.
    for (const auto [day, requests] : {std::pair{0.0, 1U}, {9.9, 1U}, {10.0, 2U}, {19.9, 2U}}) {
        days = day;
        EXPECT_EQ(File("/a.gif"), "Success");
        EXPECT_EQ(server.Requests().size(), requests) << "on day " << day;
    }
}

TEST_F(Downloads, ACutOffCachedFileIsFetchedAgain) {
    // Puts a file without its last four bytes where the cache would keep it. It is new enough, so
    // only a look at its content can tell that it must be replaced.
    base::ReplaceFile(dataFolder / "a.gif", files.at("/cut.gif"));
    EXPECT_EQ(File("/a.gif"), "Success");
    EXPECT_EQ(base::ReadFile(dataFolder / "a.gif"), gif);
}

TEST_F(Downloads, EachFailsOnceAndCachesNothing) {
    EXPECT_EQ(Outcome(InternetUtils::DownloadFile, ""), "DataProcessingError");
    EXPECT_EQ(File("/gone.gif"), "ProtocolError");
    EXPECT_EQ(File("/cut.gif"), "DataProcessingError");
    EXPECT_EQ(File("/endless.gif"), "DataProcessingError");
    // In turn these are no picture at all, one that is 5000 wide, one that is 5000 high, and a
    // format that is not accepted. The small PNG and JPEG below pass, so it is the size that rules
    // out the large ones.
    for (const char* path : {"/page", "/wide.png", "/tall.jpg", "/a.svg"}) {
        EXPECT_EQ(Image(path), "DataProcessingError") << path;
    }
    for (const char* path : {"/a.png", "/a.jpg"}) EXPECT_EQ(Image(path), "Success") << path;
    host.online = false;
    // This test has not fetched the file before, so no cached copy can stand in for the
    // connection.
    EXPECT_EQ(File("/a.gif"), "ConnectionError");
    for (const char* name : {"gone.gif", "cut.gif", "endless.gif", "page", "wide.png", "a.gif"}) {
        EXPECT_FALSE(std::filesystem::exists(dataFolder / name)) << name;
    }
}

TEST_F(Downloads, AnAddressCannotNameAnythingButAPictureInTheDataFolder) {
    // The query and the fragment are cut off before the last part of the path is taken, so the
    // slashes and dots in them have no effect.
    EXPECT_EQ(InternetUtils::GetFilePathFromURL("https://a.example/x/cloud.gif?p=/../b#/c"), dataFolder / "cloud.gif");
    // Refused are names that are empty or only dots, a name that is all query, and those without a
    // picture's ending. MyImage.png is refused in spite of its ending.
    for (const std::string name : {"", ".", "..", "?a.gif", "preferences.json", "analytics.jsonl", "bundleInfo.data",
                                   "Data", "cloud", "MyImage.png"}) {
        EXPECT_EQ(InternetUtils::GetFilePathFromURL("https://a.example/" + name), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace KestrelGames::GifCrossPromo
