/*
 * Tests the cloud copy of the save file against a local store and local game services. Init signs
 * in and gets the store ready; from then on a save with auto save on also puts the file's bytes,
 * as base64, into the store. The tests change that store, the sign-in or the disk from outside and
 * check that neither copy is lost or wrongly replaced. Answers arrive some frames later, so the
 * helpers step the game before anything is checked.
 */
#include "../player/player_fixture.h"
#include "base/console.h"
#include "base/files.h"
#include "data/cloud/base64.h"
#include "data/cloud/cloud_data_manager.h"
#include "data/options/option_data_manager.h"
#include "engine/core/service.h"
#include "frame/encoding/encryption_utility.h"
#include "sdk/cloud/local_cloud_store.h"
#include "sdk/games/local_game_services.h"
#include "support/surroundings/full_disk.h"
#include "support/surroundings/shell.h"

namespace SW {
namespace {

class CloudBackup : public PlayerFixture {
protected:
    static CloudDataManager& Cloud() { return *CloudDataManager::Instance(); }
    static OptionDataManager& Options() { return OptionDataManager::Instance(); }
    static sdk::LocalGameServices& Games() { return engine::Service<sdk::LocalGameServices>(); }
    static sdk::LocalCloudStore& Store() { return engine::Service<sdk::LocalCloudStore>(); }

    // The flag makes Init respect an earlier failed sign-in; false stands for the player asking.
    // The steps give the sign-in and the store time to answer.
    void SignIn(bool checkUserLoginCancel = false) {
        Cloud().Init(checkUserLoginCancel, [this](bool signedIn) { answers.push_back(signedIn); });
        Step(4);
    }
    // Signing in comes first because a save made before it does not reach the cloud. The save and
    // the steps then make sure a backup exists.
    void TurnAutoSaveOn() {
        SignIn();
        Options().SetAutoSave(true);
        Save().SaveGameData();
        Step(2);
    }
    std::filesystem::path CloudFile() const { return dataFolder / "cloud/iiqwamqno-qzbfjcxu-ajz"; }
    // A backup that was not written reads as empty, like a missing save file.
    std::string CloudValue() const { return base::ReadFile(CloudFile()).value_or(""); }

    std::vector<bool> answers;
};

TEST_F(CloudBackup, AutoSaveMirrorsTheFileAndStaysOnAfterARestart) {
    TurnAutoSaveOn();
    // The shell's encoder is a check independent of ToBase64; -w0 keeps it from breaking lines,
    // which the stored value does not have.
    EXPECT_EQ(CloudValue(), support::RunShell("base64 -w0 '" + SaveFile().string() + "'").out);

    Launch();
    SignIn(true);
    EXPECT_TRUE(Options().AutoSave());
    Player().Level = 2;
    Save().SaveGameData(/*forceDisableCloudSave=*/true);
    // The local file already has level 2, but the forced save left the backup at 1. The next
    // ordinary save brings them together again.
    EXPECT_EQ(Cloud().LoadData<LocalGameData>()->GetPlayerInfoData().Level, 1);
    Save().SaveGameData();
    EXPECT_EQ(CloudValue(), ToBase64(SaveBytes()));
}

TEST_F(CloudBackup, NothingReachesTheCloudWhileSignedOutOrWithAutoSaveOff) {
    Options().SetAutoSave(true);
    Save().SaveGameData();
    EXPECT_THAT(Log(), testing::HasSubstr("Not CloudServices Initialise!"));
    Options().SetAutoSave(false);
    SignIn();
    Save().SaveGameData();
    Cloud().Synchronise();
    EXPECT_EQ(CloudValue(), "");
    // The save itself worked and noted the signed-in account; just the upload was left out.
    EXPECT_EQ(Stored().StoreAccount, Games().LocalPlayer().id);
}

TEST_F(CloudBackup, AnotherDevicesWriteTurnsAutoSaveOffAndIsNotOverwritten) {
    for (const bool whileClosed : {false, true}) {
        TurnAutoSaveOn();
        // The values differ so that the second round cannot pass on what the first left behind.
        const std::string theirs = whileClosed ? "bGF0ZXI=" : "dGhlaXJz";
        base::ReplaceFile(CloudFile(), theirs);
        if (whileClosed) {
            Cloud().Synchronise();  // Its notice is never heard.
            Launch();
            SignIn();
        }
        // Two saves in a row, before any frame: the second must not overwrite the other device's
        // value either.
        Save().SaveGameData();
        Save().SaveGameData();
        Step(4);
        EXPECT_FALSE(Options().AutoSave());
        EXPECT_EQ(CloudValue(), theirs);
    }
}

TEST_F(CloudBackup, AFailedWriteKeepsTheOldFileAndTheOldBackup) {
    TurnAutoSaveOn();
    const std::string before = SaveBytes();
    std::string console;
    const base::console::Listener listener([&](auto, std::string_view line) { console += line; });
    // Makes the new state differ from the file, so a write that slipped through would show in the
    // comparison.
    Player().Level = 2;
    {
        // The disk is full just inside this block; the synchronisation after it must not upload
        // the level that was not saved.
        const support::FullDisk full;
        Save().SaveGameData();
    }
    Cloud().Synchronise();
    EXPECT_EQ(SaveBytes(), before);
    EXPECT_EQ(CloudValue(), ToBase64(before));
    EXPECT_THAT(console, testing::HasSubstr("was not written"));
    EXPECT_THAT(console, testing::Not(testing::HasSubstr("플레이 데이터 저장")));
}

TEST_F(CloudBackup, AnUnreadableBackupLoadsAsNone) {
    SignIn();
    const auto backUp = [](std::string_view json) {
        Store().SetString(CloudDataManager::KeyForSaveData,
                          ToBase64(*EncryptionUtility::EncryptData(json, EncryptType::File)));
    };
    // In turn: nothing, foreign characters, padding alone, padding before the end, and well-formed
    // base64 that holds no save.
    for (const char* value : {"", "not base64!", "=", "QQ=A", "QUJD"}) {
        Store().SetString(CloudDataManager::KeyForSaveData, value);
        EXPECT_FALSE(Cloud().LoadData<LocalGameData>()) << value;
    }
    // These decrypt and parse, but have no player in them, so they count as no backup instead of
    // loading as an empty player.
    for (const char* json : {"{}", R"({"_playerInfoData": null})", R"({"_missionInfo": {"_missionInfos": []}})"}) {
        backUp(json);
        EXPECT_FALSE(Cloud().LoadData<LocalGameData>()) << json;
    }
    // A line break at the end of the value does no harm.
    Store().SetString(CloudDataManager::KeyForSaveData, ToBase64(SaveBytes()) + "\n");
    EXPECT_TRUE(Cloud().LoadData<LocalGameData>());
}

TEST_F(CloudBackup, ABackupIsBroughtIntoRangeAndOnlyItsLengthIsLogged) {
    SignIn();
    constexpr std::string_view kImpossible = R"({"_playerInfoData": {"Level": -3, "RealGold": -9, "EventRuby": -1,
                                                  "Ap": -2, "NextRouletUseTime": 9223372036854775807}})";
    Store().SetString(CloudDataManager::KeyForSaveData,
                      ToBase64(*EncryptionUtility::EncryptData(kImpossible, EncryptType::File)));
    const std::string value = Store().GetString(CloudDataManager::KeyForSaveData);
    // Level goes up to 1, the lowest there is, and amounts below zero become 0. The roulette time
    // is beyond what a DateTime can hold and becomes 0 too.
    const LocalPlayerInfoData player = Cloud().LoadData<LocalGameData>().value().GetPlayerInfoData();
    EXPECT_EQ(std::tuple(player.Level, player.RealGold, player.EventRuby, player.Ap, player.NextRouletUseTime),
              std::tuple(1, 0, 0, 0, 0));
    // The first 16 characters are enough to find the value in the log if it were written there;
    // the length logged is that of the base64 text.
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr(value.substr(0, 16))));
    EXPECT_THAT(Log(), testing::HasSubstr(base::Format("Loaded data : ({0} bytes)", value.size())));
}

TEST_F(CloudBackup, AFailedSignInIsRememberedUntilThePlayerAsksAgain) {
    Games().failures.signIn = true;
    SignIn(true);
    Games().failures.signIn = false;
    // The services work again, but this call is not answered at all: the failure before was stored
    // as UserLoginCancel, and true respects it.
    SignIn(true);
    EXPECT_THAT(answers, testing::ElementsAre(false));
    EXPECT_TRUE(Options().UserLoginCancel());

    SignIn(false);
    // An extra notice after the sign-in: there is still just one true, so a request is not
    // answered twice.
    Games().authChanged({sdk::AuthStatus::SignedIn});
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
    EXPECT_FALSE(Options().UserLoginCancel());
    EXPECT_TRUE(Cloud().IsInit());
}

TEST_F(CloudBackup, ASignedOutNoticeAnswersFalseAndSavesNothing) {
    // No step follows, so the notices below arrive while the sign-in is still open. SigningIn is a
    // state on the way and gives no answer yet.
    Cloud().Init(false, [this](bool signedIn) { answers.push_back(signedIn); });
    Games().authChanged({sdk::AuthStatus::SigningIn});
    EXPECT_THAT(answers, testing::IsEmpty());
    Games().authChanged({sdk::AuthStatus::SignedOut});
    EXPECT_THAT(answers, testing::ElementsAre(false));
    EXPECT_EQ(SaveBytes(), "");
}

TEST_F(CloudBackup, ASignInDoesNotAnswerAScreenThatIsGone) {
    Object& screen = engine::NewObject("Screen");
    // Tie binds the callback to the screen: once the object is destroyed, the answer is dropped,
    // while the sign-in itself runs to its end.
    Cloud().Init(false, Tie(screen, [this](bool signedIn) { answers.push_back(signedIn); }));
    screen.DestroyNow();
    Step(4);
    EXPECT_TRUE(Cloud().IsInit());
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(CloudBackup, AFailedSynchronisationLeavesTheBackupUnready) {
    Store().failures.unreachable = true;
    SignIn();
    // Signing in is not enough: IsInit also needs the store's first synchronisation to succeed.
    EXPECT_FALSE(Cloud().IsInit());
}

}  // namespace
}  // namespace SW
