/*
 * Sets up the gallery scene, turns its pages and changes its language. Previous and Next go
 * through Turn, which picks an entry from gallery::Pages and has it build into the scroll view.
 * Choosing a language stores it, refreshes the fonts and loads the scene again, so every widget is
 * rebuilt; the page number is held globally and the same page comes back.
 */
#include "app/gallery/gallery.h"

#include "app/gallery/pages.h"
#include "base/text/format.h"
#include "data/commands/lobby_play_data.h"
#include "data/commands/play_data_manager.h"
#include "data/language/language_type.h"
#include "data/options/option_data_manager.h"
#include "engine/core/scenes.h"
#include "frame/boot/game_manager.h"
#include "play/sound/sound_manager.h"
#include "ui/overlay/scene_fixtures.h"
#include "ui/screen/camera_manager.h"
#include "ui/text/font_utility.h"

namespace app {
namespace {

using namespace ui;

// Outlives the reload that follows a change of language.
struct OpenPage {
    int index = 0;
};

class LanguagePicker : public SW::Popup {
public:
    void Open() {
        // The language's number is the index into choices, so BuildLanguagePicker must add them in
        // that order. The toggle is set quietly, because a call to Choose would hide the picker
        // and reload the scene.
        choices.at(static_cast<std::size_t>(SW::OptionDataManager::Instance().LanguageType()))->SetOnQuietly(true);
        Show();
    }
    void Close() { Hide(); }
    void Choose(SW::LanguageType language, bool chosen) {
        // Toggles in a group also report being switched off; only the one switched on counts. The
        // switch is handed to Hide to run afterwards, as it reloads the scene that holds this
        // popup.
        if (chosen) Hide([language] { SwitchTo(language); });
    }

    std::vector<ToggleRef> choices;

private:
    // The load comes last, so that the new scene is built with the language and its font already
    // in place.
    static void SwitchTo(SW::LanguageType language) {
        SW::OptionDataManager::Instance().SetLanguageType(language);
        SWUtility::FontUtility::Instance().ClearFont();
        SWUtility::FontUtility::Instance().GetFontResource(language);
        SW::PlayDataManager::Lobby().ChangeLanguage();
        Global<engine::Scenes>().Load("Gallery");
    }
};

class Gallery : public SW::SceneBase {
public:
    Gallery() : SceneBase("Gallery", SW::SceneType::Sync) {}

    void OnFirstFrame() override {
        SceneBase::OnFirstFrame();
        // Message boxes show only in a scene that has a type.
        SW::GameManager::SceneCtr()->CountCurrentSceneAs(SW::SceneType::Sync);
        Turn(0);
        SW::FadeInOut::Instance()->FadeIn();
    }
    void Previous() { Turn(-1); }
    void Next() { Turn(1); }

    TextRef title;
    Ref<engine::ScrollView> view;

private:
    void Turn(int pages) const {
        const int count = static_cast<int>(gallery::Pages().size());
        int& index = Global<OpenPage>().index;
        // Adding count keeps the sum from going negative: with 5 pages, one step back from index 0
        // gives (0 - 1 + 5) % 5 = 4. There must be at least one page, as count is the divisor.
        index = (index + pages + count) % count;
        const gallery::Page& page = gallery::Pages()[index];
        title->SetText(base::Format("{0}  {1}/{2}", page.title, index + 1, count));
        view->Stop();
        engine::Build([&] { page.build(ScrollingColumn(view, {.gap = 14, .padding = All(theme::kMargin)})); });
    }
};

Ref<LanguagePicker> BuildLanguagePicker() {
    auto [picker, panel] = PopupFrame<LanguagePicker>({.width = 660, .title = Plain("Language")});
    CloseButtonOn(picker->_mainUIGroup, BIND(picker, LanguagePicker::Close));
    const Column list(panel, {.gap = 14});
    auto& group = list.object->Add<engine::ToggleGroup>();
    // Languages are taken two to a row, so their number must be even: with 5, the last row would
    // start at 4 and also ask for number 5.
    for (std::size_t first = 0; first < SW::kLanguageCount; first += 2) {
        const Row pair(list, {.gap = 14});
        for (const std::size_t number : {first, first + 1}) {
            const auto language = static_cast<SW::LanguageType>(number);
            const ChoiceParts choice = pair.Add(Choice(base::Format("OPTION_TXT_LANG_{0}", number), group,
                                                       BIND(picker, LanguagePicker::Choose, language)));
            InAnyScript(choice.caption);
            picker->choices.push_back(choice.toggle);
        }
    }
    return Hidden(picker);
}

}  // namespace

void BuildGalleryScene() {
    // Called for its effect, as the result is not used: Gallery::OnFirstFrame relies on the game
    // manager.
    SW::GameManager::Instance();
    SW::SoundManager::Instance()->LoadDefaultSound();
    BuildPersistentObjects();
    BuildSceneFixtures();

    const Ref<Object> canvas = ScreenCanvas("Gallery");
    canvas->Add<SW::CanvasCamera>();
    auto& gallery = canvas->Add<Gallery>();
    Put(canvas, Stretch(), Solid(theme::kCream));
    gallery.view = Put(canvas, Stretch({.top = theme::kTopBarHeight}), ScrollArea());

    const Row bar(canvas, AtTop(), {.gap = 14, .padding = Sides(theme::kMargin), .height = theme::kTopBarHeight});
    // The background is placed with Put and not Add, so it fills the bar without taking a place in
    // the row, and it comes first to lie behind the buttons.
    Put(bar, Stretch(), Solid(theme::kInk));
    const IconButtonOptions onInk{.size = 68, .face = theme::kNight};
    bar.Add(IconButton(icon::kBack, BIND(gallery, Gallery::Previous), onInk));
    gallery.title = bar.AddGrowing(Label("", theme::kHeading.In(theme::kWhite)));
    bar.Add(IconButton(icon::kNext, BIND(gallery, Gallery::Next), onInk));
    bar.Add(IconButton(icon::kLanguage, BIND(BuildLanguagePicker(), LanguagePicker::Open), {68, theme::kTeal}));
}

}  // namespace app
