/*
 * Opens, animates and closes the pause menu. OnWake records where the parts rest; MenuOpen pauses
 * the game, unrolls the card and then brings in the entries one by one; MenuClose puts the parts
 * back and unpauses. Entries and cancel buttons go through SelectMenuBtn, which lets one
 * confirmation replace another.
 */
#include "play/pause/ingame_menu.h"

#include "engine/tween/tween.h"
#include "frame/boot/game_manager.h"
#include "play/mode/guitar_game_mode.h"

namespace SW {

namespace tween = engine::tween;

void IngameMenu::OnWake() {
    for (Confirmation* confirmation : {&_replaySelectUI, &_homeSelectUI}) {
        confirmation->place = confirmation->panel->LocalPosition();
    }
    // HideAll looks up these places by an entry's position in _actionGroup, so they are recorded
    // before it runs, and the group must not grow or change order afterwards.
    for (const Ref<Object>& entry : _actionGroup) _entryPlaces.push_back(entry->LocalPosition());
    HideAll();
}

void IngameMenu::MenuOpen() {
    if (_fadeInOut->IsFade() || GameManager::Instance()->IsPause() || _gameMode->HasEnded()) return;
    AddPopUpIInterface();
    _isOpen = true;
    // SelectMenuBtn ignores a repeated choice, so a Continue left over from the last pause would
    // make the button dead in this one.
    _selectMenu = IngameMenuType::None;
    Owner().SetActive(true);
    GameManager::Instance()->Pause();
    _buttonBG->localScale.y = 0;
    tween::Scale(_buttonBG, engine::Axis::Y, 1, _buttonBGTargetTime)
        .With(_buttonBGTweenType)
        .Unscaled()
        .Then(BIND(this, IngameMenu::SlideEntriesIn));
}

void IngameMenu::MenuClose() {
    RemovePopUpIInterface();
    _isOpen = false;
    HideAll();
    GameManager::Instance()->UnPause();
}

void IngameMenu::HideAll() {
    // Slides are cancelled before the places are restored, or one still running could carry its
    // object away again.
    tween::CancelAll(_buttonBG);
    for (std::size_t index = 0; index < _actionGroup.size(); ++index) {
        tween::CancelAll(_actionGroup[index]);
        _actionGroup[index]->SetLocalPosition(_entryPlaces[index]);
        _actionGroup[index]->SetActive(false);
    }
    for (const Confirmation* confirmation : {&_replaySelectUI, &_homeSelectUI}) {
        tween::CancelAll(confirmation->panel);
        confirmation->panel->SetActive(false);
        confirmation->buttonImage->sprite = confirmation->off;
    }
    Owner().SetActive(false);
}

void IngameMenu::SlideEntriesIn() {
    float delay = 0;
    for (const Ref<Object>& entry : _actionGroup) {
        // With the default step of 0.07, three entries start at 0, 0.07 and 0.14 seconds, each as
        // the one before it arrives.
        ActiveTweenAction(entry, _menuActionTime, delay);
        delay += _menuActionTime;
    }
}

void IngameMenu::ActiveTweenAction(Ref<Object> entry, float durationTime, float delayTime) const {
    // The current position is taken as the goal, so the entry must be at rest here; HideAll sees
    // to that. It stays inactive until its own slide starts.
    const Vec3 place = entry->LocalPosition();
    entry->SetLocalPosition(place + Vec3(0, _startoffSetY, 0));
    tween::MoveLocal(entry, place, durationTime)
        .Delay(delayTime)
        .With(tweenType)
        .Unscaled()
        .OnStart(BIND(entry, Object::SetActive, true));
}

void IngameMenu::SelectMenuBtn(IngameMenuType type) {
    if (type == _selectMenu) return;
    // The panel that was open slides out first. None and Option do no more than this and become
    // the current choice.
    if (_selectMenu == IngameMenuType::Replay) ActiveSelectUI(_replaySelectUI, false);
    if (_selectMenu == IngameMenuType::Home) ActiveSelectUI(_homeSelectUI, false);
    _selectMenu = type;
    if (type == IngameMenuType::Continue) MenuClose();
    if (type == IngameMenuType::Replay) ActiveSelectUI(_replaySelectUI, true);
    if (type == IngameMenuType::Home) ActiveSelectUI(_homeSelectUI, true);
}

void IngameMenu::ActiveSelectUI(const Confirmation& confirmation, bool isIn) const {
    const Ref<Object> panel = confirmation.panel;
    const Vec3 aside = confirmation.place + Vec3(_selectoffSetX, 0, 0);
    confirmation.buttonImage->sprite = isIn ? confirmation.on : confirmation.off;
    // A slide out ends by deactivating the panel, so it must be cancelled before a quick
    // reopening.
    tween::CancelAll(panel);
    // Only opening sets the start, 600 to the side by default; closing sets off from wherever the
    // panel has got to.
    if (isIn) panel->SetLocalPosition(aside);
    panel->SetActive(true);
    tween::MoveLocal(panel, isIn ? confirmation.place : aside, _selectMenuDurationTime)
        .With(tweenType)
        .Unscaled()
        .Then(BIND(panel, Object::SetActive, isIn));
}

void IngameMenu::ClickReplayOk() {
    MenuClose();
    // The target scene is set before the fade begins. ClickHomeOk leaves the loader's setting as
    // it stands.
    _sceneLoader->_loadsceneType = SceneType::Ingame;
    _fadeInOut->FadeOut();
}

void IngameMenu::ClickHomeOk() {
    MenuClose();
    _fadeInOut->FadeOut();
}

}  // namespace SW
