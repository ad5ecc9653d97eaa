/*
 * Loads profile pictures through memory, disk and a loopback server and checks which of the three
 * answered. The width of the picture tells them apart: a fresh download and the memory give 128,
 * the file on disk gives the original 200. The server's request list shows when no download took
 * place. Answers must be queued with Answer before the fetch that needs them.
 */
#include "lobby/ranking/profile/profile_image_utility.h"
#include "support/fixtures/server_journey.h"

namespace {

namespace profiles = SW::ProfileImageUtility;
using profiles::ProfileImageType;

class ProfileImages : public support::ServerJourney {
protected:
    ProfileImages() {
        // The address has to be in the options before the lobby is entered, because the game takes
        // them over at its start.
        setup.options.settings = {"profileImageUrl=" + server.Url("/pictures/")};
        EnterLobby();
    }

    // The picture's width, or the error.
    std::string Fetch(const std::string& userID) {
        std::string outcome;
        profiles::GetProfileImage(
            ProfileImageType::Custom, userID, 0, "",
            [&](const std::string&, const engine::SpriteRef& picture) {
                outcome = std::to_string(picture->texture->Width());
            },
            [&](const std::string&, const std::string& error) { outcome = error; });
        // Both callbacks write to the local variable, so the function may not return before one of
        // them has run.
        StepUntil([&] { return !outcome.empty(); });
        return outcome;
    }

    const std::string jpeg = profiles::ConvertToBytes(std::make_shared<engine::Texture>(200, 200));
};

TEST_F(ProfileImages, ComeFromMemoryThenDiskThenTheServerAndNeverFromOutsideTheirFolder) {
    Answer(jpeg);
    EXPECT_EQ(Fetch("a b?"), "128");
    EXPECT_EQ(Fetch("a b?"), "128");
    // A new start empties the memory but keeps the file, so the next fetch reads the picture from
    // disk.
    Start();
    StepUntilScene("Lobby");
    EXPECT_EQ(Fetch("a b?"), "200");
    ASSERT_EQ(server.Requests().size(), 1);
    // In the address the space becomes %20 and the question mark %3F, while the file name below
    // keeps the id as it is.
    EXPECT_EQ(server.Requests()[0].target, "/pictures/a%20b%3F.jpg");

    // Both stores must be emptied, or the fetch would find the old picture and not ask the server
    // for the broken one.
    profiles::ClearLoadTexture();
    ASSERT_TRUE(std::filesystem::remove(dataFolder.Path() / "ProfileImage/2_a b?.data"));
    Answer("not a picture");
    EXPECT_EQ(Fetch("a b?"), "Texture Parsing Error!");

    // The id becomes part of a file name, so separators and ".." are refused before any request:
    // the count stays at 2.
    for (const char* hostile : {"../Data/x", "a/b", "a\\b", ".."})
        EXPECT_EQ(Fetch(hostile), "The user id cannot name a file");
    EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(ProfileImages, TheLeastRecentlyUsedOfElevenLeavesMemory) {
    for (int user = 0; user <= 10; ++user) {
        Answer(jpeg);
        Fetch(std::to_string(user));
        // Using "0" after every other user keeps it recent. When the eleventh picture arrives, "1"
        // is therefore the oldest and has to go.
        Fetch("0");
    }
    EXPECT_EQ(profiles::LoadImageList().size(), 10);
    EXPECT_EQ(std::ranges::count(profiles::LoadImageList(), "1", &profiles::LoadedImage::userID), 0);
    profiles::ClearDataFile();
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "ProfileImage"));
}

TEST_F(ProfileImages, AnImageAsksItsOwnAddressAndFallsBackToAPackagedPicture) {
    auto& image = engine::NewObject("Picture").Add<engine::Image>();
    // This type asks the address given here instead of the one in the options. No answer is
    // queued, so the packaged picture takes its place.
    profiles::SetProfileImage(image, ProfileImageType::SNSUrl, "7", 5, server.Url("/social/7"));
    // The image stays switched off until it has a picture to show.
    EXPECT_FALSE(image.IsEnabled());
    StepUntil([&] { return image.IsEnabled(); });
    EXPECT_EQ(image.sprite->name, "Img_profile_1");
    EXPECT_EQ(server.Requests().at(0).target, "/social/7");
}

}  // namespace
