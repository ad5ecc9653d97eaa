/*
 * Gives each operation of the versioning test a button. The test is a component on the card's own
 * object, and the buttons are bound to that one instance, so they share its state.
 */
#include "app/developer/versioning_test.h"
#include "app/gallery/pages.h"

namespace app::gallery {

void VersioningPage(const ui::Column& page) {
    using SW::VersioningTest;
    const ui::Column card = Section(page, "Each button writes to the log");
    auto& screen = ui::ObjectOf(card)->Add<VersioningTest>();
    // Set before the buttons exist, so no operation can be started from them without it.
    screen.TargetMinorVersion = 1;
    card.Add(TryButton("Supported versions", BIND(screen, VersioningTest::ProtoVersioning)));
    card.Add(TryButton("Save a test copy", BIND(screen, VersioningTest::SaveData)));
    card.Add(TryButton("Read the save file", BIND(screen, VersioningTest::FileLoad)));
    card.Add(TryButton("Compare old and new", BIND(screen, VersioningTest::FunctionalTest)));
    card.Add(TryButton("Plan a migration", BIND(screen, VersioningTest::MigrationToLastVersion)));
}

}  // namespace app::gallery
