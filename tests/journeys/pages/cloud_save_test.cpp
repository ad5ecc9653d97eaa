/*
 * Drives the cloud save from the options page: upload, download, auto-save, and the failures of
 * store, disk and network. Most tests open the data popup with StartInPopup, act through its
 * buttons and boxes, and read the cloud's side back from the popup's own column. Faults are set on
 * the local cloud store or written into its file, so a test chooses the moment at which the game
 * meets them. Several tests also check that no loading block is left over the screen.
 */
#include "base/files.h"
#include "data/cloud/cloud_data_manager.h"
#include "data/options/option_data_manager.h"
#include "engine/core/service.h"
#include "frame/boot/login_manager.h"
#include "lobby/cloud/conflict_ui.h"
#include "lobby/cloud/data_sync_pop.h"
#include "lobby/options/option_menu_item.h"
#include "pages_fixture.h"
#include "sdk/cloud/local_cloud_store.h"
#include "sdk/games/local_game_services.h"
#include "support/surroundings/full_disk.h"
#include "support/surroundings/temp_folder.h"
#include "ui/overlay/loading_block_utility.h"

namespace pages {
namespace {

using SWUtility::LoadingBlockUtility::IsLoading;

class CloudSave : public PagesTest {
protected:
    void StartInPopup() {
        // Level 4 is what an uploaded copy later shows as "Lv.4".
        StartOn(SW::BottomMenuType::BM_Option, [](auto& player) { player.Level = 4; });
        Click("OptionMenuItem::OnClickDataSync");
        StepUntil([] { return Count("DataSyncPop::OnClickUpLoad") == 1; });
    }
    void Upload() {
        Click("DataSyncPop::OnClickUpLoad");
        Confirm("Replace the cloud save");
    }
    // As another device would.
    void DamageCloudCopy() {
        // Overwrites the store's file behind the game's back. Synchronise makes the store notice,
        // and the two frames let the popup react.
        base::ReplaceFile(dataFolder.Path() / "cloud" / SW::CloudDataManager::KeyForSaveData, "no save");
        Store().Synchronise();
        Step(2);
    }

    static sdk::LocalCloudStore& Store() { return engine::Service<sdk::LocalCloudStore>(); }
    static SW::DataSyncPop& Popup() { return *Find<SW::DataSyncPop>(); }
    // Reads "-" while the cloud holds no usable copy.
    static std::string CloudLevel() { return Popup()._cloudColumn.userLv->GetText(); }
};

TEST_F(CloudSave, AnUploadedSaveComesBackByDownloadAndSurvivesARestart) {
    StartInPopup();
    EXPECT_EQ(CloudLevel(), "-");
    // The cloud is still empty, so this click brings no box to answer and the upload can follow at
    // once.
    Click("DataSyncPop::OnClickDownLoad");
    Upload();
    EXPECT_TRUE(Shows("Saved to the cloud."));
    EXPECT_EQ(CloudLevel(), "Lv.4");

    const int gold = Saved().Gold();
    // Takes away all the gold, leaving 0, so that the old amount can only come back with the
    // downloaded save.
    Saved().ChangeWallet(SW::Currency::Gold, -gold);
    Click("DataSyncPop::OnClickDownLoad");
    Confirm("Replace the progress");
    // A confirmed download sends the game back through its title before the lobby opens again.
    StepUntilScene("Title");
    StepUntilScene("Lobby");
    EXPECT_EQ(Saved().Gold(), gold);
    // The second start shows that the download was also written to the device and did not just
    // live in memory.
    Start();
    StepUntilScene("Lobby");
    EXPECT_EQ(Saved().Gold(), gold);
}

TEST_F(CloudSave, ADownloadDarkensAndLightensTheScreenOnlyByFades) {
    StartInPopup();
    Upload();
    Click("DataSyncPop::OnClickDownLoad");
    StepUntil([] { return Shows("Replace the progress"); });
    // The recording of frames begins right after this click.
    Click(kConfirmBox);
    ExpectOnlyFadesThrough({"Lobby", "Title"});
}

TEST_F(CloudSave, TheDevicesSaveWritesItsGoldAsTheTopBarDoes) {
    StartOn(SW::BottomMenuType::BM_Option,
            [](auto& player) { player.ChangeWallet(SW::Currency::Gold, 5230 - player.Gold()); });
    Click("OptionMenuItem::OnClickDataSync");
    StepUntil([] { return Count("DataSyncPop::OnClickUpLoad") == 1; });
    // Once in the top bar and once in the device's column, both with the thousands separator.
    EXPECT_THAT(Texts(), testing::Contains("5,230").Times(2));
}

TEST_F(CloudSave, ACopyThatHasBecomeUnreadableIsNotDownloaded) {
    StartInPopup();
    Upload();
    Click("DataSyncPop::OnClickDownLoad");
    // The copy is damaged between the question and its answer, so the download has to judge the
    // copy as it is after the confirmation.
    DamageCloudCopy();
    Confirm("Replace the progress");
    // Answers the error box. Behind it the popup stays open and the progress is untouched.
    Confirm("could not be reached");
    EXPECT_THAT(Popups(), testing::ElementsAre("DataSyncPop"));
    EXPECT_EQ(Saved().Level, 4);
}

TEST_F(CloudSave, AutoSaveUploadsAtOnceAndAnOutsideChangeVisiblyTurnsItOff) {
    StartInPopup();
    const auto page = Find<SW::OptionMenuItem>();
    // The setting shows in three places that must agree: the stored option, the popup's switch and
    // the icon on the page behind.
    const auto expectAutoSave = [page](bool on) {
        EXPECT_EQ(SW::OptionDataManager::Instance().AutoSave(), on);
        EXPECT_EQ(Popup()._autoSaveToggle->_skeleton->Current(), on ? "on" : "off");
        EXPECT_EQ(page->_autoSaveIcon->sprite->name, on ? "done" : "off");
    };
    Click("DataSyncPop::OnClickAutoSave");
    Confirm("Turn on auto-save?");
    expectAutoSave(true);
    // Turning the setting on has uploaded the save without a click on the upload button.
    EXPECT_EQ(CloudLevel(), "Lv.4");
    DamageCloudCopy();
    expectAutoSave(false);
}

TEST_F(CloudSave, AFailedUploadSaysSoAndReleasesTheScreen) {
    StartInPopup();
    // Set once the popup is open, so that the upload is the first to meet the failure.
    Store().failures.unreachable = true;
    Upload();
    Confirm("could not be reached");
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(CloudLevel(), "-");
}

// The box's words are those of any failure; the log says which it was.
TEST_F(CloudSave, AFullDiskIsNamedInTheLog) {
    StartInPopup();
    // The steps of Upload are taken apart here, because the disk may be full during the second one
    // alone.
    Click("DataSyncPop::OnClickUpLoad");
    StepUntil([] { return Shows("Replace the cloud save"); });
    {
        // Only while the upload is written, as the log could not be written either.
        const support::FullDisk full;
        Click(kConfirmBox);
    }
    Confirm("could not be reached");
    // Takes the wording from the system's own text for EFBIG, so the test does not depend on how
    // the platform phrases it.
    EXPECT_THAT(Log(), testing::HasSubstr(std::error_code(EFBIG, std::generic_category()).message()));
    EXPECT_EQ(CloudLevel(), "-");
}

TEST_F(CloudSave, AFullCloudSaysSoAndKeepsNothing) {
    StartInPopup();
    Store().failures.quotaExceeded = true;
    Upload();
    // The backup and the popup each report it, and then the synchronisation fails.
    for (const char* message : {"storage is full", "storage is full", "could not be reached"}) Confirm(message);
    // After the three boxes the popup is still there for another attempt.
    EXPECT_THAT(Popups(), testing::ElementsAre("DataSyncPop"));
    EXPECT_FALSE(IsLoading());
    EXPECT_FALSE(Shows("Saved to the cloud."));
    EXPECT_EQ(CloudLevel(), "-");
}

// Whatever else stands at the backup's name is no backup: the cloud holds no copy, and an upload replaces it.
TEST_F(CloudSave, ALinkAtTheBackupsNameIsNoCopyAndAnUploadReplacesItAlone) {
    const support::TempFolder elsewhere;
    base::ReplaceFile(elsewhere / "private", "the player's own file");
    const auto cloudFile = dataFolder.Path() / "cloud" / SW::CloudDataManager::KeyForSaveData;
    // The folder must exist before a link can be made in it. The link stands before the start, so
    // the game finds it when it first looks for a backup.
    std::filesystem::create_directories(cloudFile.parent_path());
    std::filesystem::create_symlink(elsewhere / "private", cloudFile);
    StartInPopup();
    EXPECT_EQ(CloudLevel(), "-");
    EXPECT_THAT(Log(), testing::HasSubstr(cloudFile.string() + " is refused: it is a link"));
    Upload();
    EXPECT_TRUE(Shows("Saved to the cloud."));
    EXPECT_EQ(CloudLevel(), "Lv.4");
    // The upload has put a regular file where the link was. Writing through the link would have
    // changed the file it pointed to instead.
    EXPECT_FALSE(std::filesystem::is_symlink(cloudFile));
    EXPECT_EQ(base::ReadFile(elsewhere / "private"), "the player's own file");
}

TEST_F(CloudSave, TheAccountChooserMarksOneRowAndEndsTheStartUpStepAsItOpens) {
    StartOn(SW::BottomMenuType::BM_Option);
    const auto chooser = SW::ConflictUI::CreatePopup();
    // The rows are built by hand, and each is selected in turn, so choosing row 1 has to take the
    // mark off row 0.
    for (const int index : {0, 1}) {
        const auto row = chooser->_items.emplace_back(SW::BuildConflictItem());
        row->Init(index, BIND(chooser, SW::ConflictUI::OnSelectCallback));
        row->Show("player", {.level = 3, .gold = 1200});
        row->OnClickSelect();
    }
    EXPECT_FALSE(chooser->_items[0]->_checkMark->IsActive());
    EXPECT_TRUE(chooser->_items[1]->_checkMark->IsActive());
    // The second count is the gold: 1200 is written "1,200".
    EXPECT_EQ(chooser->_selectItem->_column.counts[1]->GetText(), "1,200");

    // Cleared first, so that a true value afterwards must come from opening the popup.
    engine::Service<SW::LoginManager>().CheckConflictIDProcessDone = false;
    chooser->OpenPopUp();
    Step();
    EXPECT_TRUE(engine::Service<SW::LoginManager>().CheckConflictIDProcessDone);
    // The handle turns false once its popup is destroyed, here within one frame of opening.
    EXPECT_FALSE(chooser);
    EXPECT_THAT(Popups(), testing::IsEmpty());
}

TEST_F(CloudSave, WithoutACloudOrTheGameServicesTheScreenIsNotHeld) {
    // Assigned before StartOn, so that the cloud is already out of reach when the popup is first
    // asked for.
    prepare = [] { Store().failures.unreachable = true; };
    StartOn(SW::BottomMenuType::BM_Option);
    Click("OptionMenuItem::OnClickDataSync");
    Confirm("could not be reached");
    EXPECT_FALSE(IsLoading());

    // With the game services gone as well, the click opens neither popup nor box.
    engine::Service<sdk::LocalGameServices>().failures.unavailable = true;
    Click("OptionMenuItem::OnClickDataSync");
    Step(2);
    EXPECT_FALSE(IsLoading());
    EXPECT_THAT(Popups(), testing::IsEmpty());
}

}  // namespace
}  // namespace pages
