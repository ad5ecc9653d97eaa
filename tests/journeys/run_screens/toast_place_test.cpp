// A toast over every screen that can raise one covers none of its texts, buttons and icons, but for the rows of a list,
// which scroll on under it. With STRUMWELL_TOAST_SHOTS=FOLDER it also takes a picture of each screen with its toast.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/draw/canvas/draw_list.h"
#include "engine/draw/images/image.h"
#include "engine/draw/screen/screen.h"
#include "engine/ui/scroll_view.h"
#include "frame/scenes/scene_base.h"
#include "journeys/run_screens/run_screens_fixture.h"
#include "lobby/navigation/bottom_menu.h"
#include "ui/message/instance_message.h"
#include "ui/message/instance_message_utility.h"

namespace support {
namespace {

class ToastPlace : public RunScreensTest {
protected:
    // Raises the tallest of the game's toasts once the one before has gone, and follows it frame by frame until it
    // has gone too; `step` moves the game on a frame.
    void ExpectUncovered(const std::string& screen, const std::function<void()>& step = {}) {
        const auto toast = SW::InstanceMessage::Instance();
        const Ref<Object> bubble = toast->_uiGroup;
        const std::function<void()> next = step ? step : [this] { Step(); };
        while (bubble->IsActive()) next();
        SWUtility::InstanceMessageUtility::Toast("SAVE_FAILED_NOT_WRITABLE_MSG");
        while (!bubble->IsActive()) next();

        std::set<std::string> covered;
        for (int frame = 0; bubble->IsActive(); ++frame) {
            const base::Rect place = FromTopLeft(engine::ScreenRect(*bubble));
            for (const playtest::ShownText& text : playtest::ShownTexts()) {
                const bool isOwn = text.text == toast->_messageText->GetText();
                const bool isRead = !text.scrolls && !BehindThePopup(*text.graphic);
                if (!isOwn && isRead && text.rect.Overlaps(place)) covered.insert('"' + text.text + '"');
            }
            for (const playtest::ShownButton& button : playtest::ShownButtons()) {
                if (!button.scrolls && button.rect.Overlaps(place)) covered.insert(button.name);
            }
            for (const engine::PlacedGraphic& icon : ShownIcons()) {
                if (FromTopLeft(icon.ScreenRect()).Overlaps(place)) covered.insert(icon.graphic->Owner().name);
            }
            if (frame == kFullyGrown) TakePicture(screen);
            next();
        }
        EXPECT_THAT(covered, IsEmpty()) << "on " << screen;
    }

private:
    static constexpr int kFullyGrown = 30;

    // Behind the dim of the newest popup, if one is open: the buttons there are out of reach.
    static bool BehindThePopup(const engine::Graphic& text) {
        const auto popups = SW::SceneBase::Current()->PopUps();
        if (popups.empty()) return false;
        const Object& popup = popups.front().As<engine::Component>()->Owner();
        for (Ref<Object> at = text.Owner(); at; at = at->Parent()) {
            if (at.Get() == &popup) return false;
        }
        return true;
    }
    // The pictures that say something, as the stars a song has won.
    static std::vector<engine::PlacedGraphic> ShownIcons() {
        std::vector<engine::PlacedGraphic> icons;
        for (const engine::PlacedGraphic& placed : engine::DrawList()) {
            const auto* image = dynamic_cast<const engine::Image*>(placed.graphic.Get());
            const bool isIcon = image && image->sprite && image->sprite->name.starts_with("icon_");
            const bool isRead = !engine::IsScrolled(placed.graphic->Owner()) && !BehindThePopup(*placed.graphic);
            if (isIcon && placed.IsVisible() && isRead) icons.push_back(placed);
        }
        return icons;
    }
    static base::Rect FromTopLeft(base::Rect rect) {
        rect.y = engine::screen::kHeight - rect.y - rect.height;
        return rect;
    }
    void TakePicture(const std::string& screen) {
        if (const char* folder = std::getenv("STRUMWELL_TOAST_SHOTS"))
            Game().Shot(std::filesystem::path(folder) / (screen + ".png"));
    }
};

TEST_F(ToastPlace, ItCoversNoTextAndNoButtonOnAnyScreen) {
    Launch([](auto& player) { player.Exp = player.MaxExp() - 1; });
    StepUntilScene("Title");
    ExpectUncovered("title");

    AwaitLobby();
    ShortenSongs();
    WaitForAds(Game());
    ExpectUncovered("home");
    Click("MyLevel::OnClickLevel");
    ExpectUncovered("level popup");
    Game().Back();
    for (const auto [page, screen] :
         {std::pair(SW::BottomMenuType::BM_Music, "music"), std::pair(SW::BottomMenuType::BM_Shop, "shop"),
          std::pair(SW::BottomMenuType::BM_Option, "options")}) {
        OpenPage(page);
        ExpectUncovered(screen);
    }
    Click("OptionMenuItem::OnClickChangeLanguage");
    ExpectUncovered("language popup");
    Game().Back();
    Game().Back();
    ExpectUncovered("message box");
    Click("MessageBox::ClickCancelBtn");

    OpenSong(Game(), kSong);
    StepUntilNextPanel();
    ExpectUncovered("song panel");
    PickMode();
    ExpectUncovered("run", [this] {
        Player().Move();
        Step();
    });
    Player().PlayToTheEnd();
    StepUntilButton("IngameResultUI::OnClickClearBonusAdClose");
    ExpectUncovered("gold offer");
    Click("IngameResultUI::OnClickClearBonusAdClose");
    StepUntilButton("RateAppPopupUI::OnClickClose");
    ExpectUncovered("rating popup");
    Click("RateAppPopupUI::OnClickClose");
    StepUntilButton("LevelUpPopupUI::OnClickClose");
    ExpectUncovered("level up");
    Click("LevelUpPopupUI::OnClickClose");
    StepUntilButton("LevelUpPopupUI::OnClickNext");
    ExpectUncovered("new songs");
    Click("LevelUpPopupUI::OnClickNext");
    StepUntilButton("IngameResultUI::OnClickFreeAdReward");
    ExpectUncovered("result");
    Click("IngameResultUI::OnClickMusicRanking");
    StepUntilButton("MusicRankingPop::OnClickClose");
    ExpectUncovered("ranking");
}

}  // namespace
}  // namespace support
