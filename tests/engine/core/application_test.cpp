/*
 * Drives the application's life from outside: background and foreground, quitting, opening
 * addresses, posted work and resources. Probes write the hooks they hear into the journal, and the
 * tests compare its order. Preferences set from inside a hook show, once read back, that saving
 * came after that hook.
 */
#include "engine/application.h"

#include "base/console.h"
#include "base/files.h"
#include "engine/core/core_fixture.h"
#include "engine/core/time.h"
#include "engine/resources.h"

namespace core_test {
namespace {

namespace application = engine::application;
using testing::ElementsAre;
using testing::HasSubstr;
using Application = CoreTest;

std::function<void(Probe&)> Remember(const char* key) {
    return [key](Probe&) { application::Preferences().SetInt(key, 1); };
}

TEST_F(Application, TheBackgroundTellsEveryoneOnceSavesAndStopsTheFrames) {
    NewProbe("a", {{"background", Remember("left")}, {"foreground", {}}, {"frame", {}}});
    Background();
    Background();
    StepSeconds(1);
    EXPECT_THAT(base::ReadFile(dataFolder / "preferences.json").value_or(""), HasSubstr("left"));
    // The second spent in the background ran no frames: the journal holds one a.frame and the real
    // clock shows one frame's length.
    Foreground();
    EXPECT_THAT(journal, ElementsAre("a.background", "a.foreground", "a.frame"));
    EXPECT_FLOAT_EQ(engine::time::Real(), host.frameSeconds);
}

TEST_F(Application, QuittingFinishesTheFrameThenTellsDestroysAndSaves) {
    NewProbe(
        "a",
        {{"frame", [](Probe&) { application::Quit(); }}, {"late", {}}, {"quit", {}}, {"destroy", Remember("last")}});
    Step(3);
    EXPECT_TRUE(Engine().HasQuit());
    // A new engine can know the preference only from what was saved, so the save must have
    // followed the destroy hook that set it.
    Restart();
    EXPECT_THAT(journal, ElementsAre("a.frame", "a.late", "a.quit", "a.destroy"));
    EXPECT_TRUE(application::Preferences().Has("last"));
}

TEST_F(Application, OnlyWebMailAndThePromotedAppsAddressesAreOpened) {
    options.settings = {"promotedAppUrl=market://details?id="};
    Restart();
    int refusals = 0;
    const base::console::Listener listener([&](auto, std::string_view line) { refusals += line.starts_with("Not"); });
    const std::vector<std::string> opened{"https://strumwell.example/a", "HTTP://strumwell.example",
                                          "mailto:a@b.example", "market://details?id=app"};
    for (const std::string& address : opened) application::OpenAddress(address);
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "market://search?q=x", "-x", "ftp://a.example",
          "httpx://a.example", "smb://host/share", "mailto", "/usr/bin/xterm"}) {
        application::OpenAddress(address);
    }
    EXPECT_EQ(host.openedAddresses, opened);
    EXPECT_EQ(refusals, 9);
}

TEST_F(Application, WhatIsPostedWhileDeliveringWaitsForTheNextFrame) {
    std::int64_t deliveredAt = 0;
    // The outer call is delivered in frame 1 and posts the inner one during that delivery, which
    // therefore waits for frame 2.
    application::Post([&] { application::Post([&] { deliveredAt = engine::time::Frame(); }); });
    Step(3);
    EXPECT_EQ(deliveredAt, 2);
}

TEST_F(Application, ResourcesAreFoundByPathCachedAndNeverOutsideTheirFolder) {
    using engine::TextResource;
    base::ReplaceFile(dataFolder / "packaged/Notes/C# 3.json", "sharp");
    // It lies just above the resource folder, so "../secret" names a file that does exist and must
    // still not be found.
    base::ReplaceFile(dataFolder / "secret.txt", "outside");
    auto& resources = engine::Global<engine::Resources>();
    resources.SetFolder(dataFolder / "packaged");

    const auto note = resources.Load<TextResource>("Notes/C# 3");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "sharp");
    EXPECT_THAT(resources.List("Notes"), ElementsAre("Notes/C# 3"));
    resources.UnloadUnused();
    EXPECT_EQ(resources.Load<TextResource>("Notes/C# 3"), note);
    for (const char* path : {"Notes", "Notes/D", "../secret", ""})
        EXPECT_FALSE(resources.Load<TextResource>(path)) << path;

    // Hiding wins over both the file on disk and the copy that note still holds; the override
    // below then makes the path loadable again.
    resources.Hide("Notes/C# 3");
    EXPECT_FALSE(resources.Load<TextResource>("Notes/C# 3"));
    resources.OverrideText("Notes/C# 3", "flat");
    resources.UnloadUnused();
    EXPECT_EQ(resources.Load<TextResource>("Notes/C# 3")->text, "flat");
}

}  // namespace
}  // namespace core_test
