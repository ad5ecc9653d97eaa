/*
 * Chooses which app the promotion popup advertises, shows it on request and handles the player's
 * answer. Initialize stores the data and starts a routine that prepares the view and, after a
 * delay, hands it the chosen app. ShowRequest then succeeds only once IsReady is set and a choice
 * exists. Marks in the preferences record which apps were shown and which GIFs were clicked, and
 * these steer the choice in later runs.
 */
#include "services/promotion/cross_promo_manager.h"

#include <list>
#include <utility>

#include "base/console.h"
#include "engine/application.h"
#include "services/promotion/cross_promo_view.h"

namespace KestrelGames::GifCrossPromo {
namespace {

using engine::application::Preferences;

constexpr float kPreparationDelay = 1;

std::string ShownKey(const RemoteCrossPromoData& app) {
    return app.BundleID + CrossPromoManager::SHOWN;
}

std::string ClickedKey(const RemoteCrossPromoData& app, int gifIndex) {
    return app.BundleID + CrossPromoManager::CLICKED + std::to_string(gifIndex);
}

bool IsMarked(const std::string& key) {
    return Preferences().GetInt(key) != 0;
}

void Mark(const std::string& key) {
    Preferences().SetInt(key, 1);
}

// A shown mark rules out the whole app; a clicked mark rules out one GIF. With three GIFs and a
// click on index 0, the answer is 1. An app without GIFs, or with all of them clicked, gives
// nothing. Ignoring the marks gives index 0 whenever there is a GIF.
std::optional<int> GifToShow(const RemoteCrossPromoData& app, bool ignoreMarks) {
    if (!ignoreMarks && IsMarked(ShownKey(app))) return std::nullopt;
    for (int index = 0; index < std::ssize(app.GifURLs); ++index) {
        if (ignoreMarks || !IsMarked(ClickedKey(app, index))) return index;
    }
    return std::nullopt;
}

}  // namespace

void CrossPromoManager::OnWake() {
    DontDestroyOnLoadObject::OnWake();
    // The group is touched only if the object is still alive after the base class's step. Input
    // stays off until a popup is shown.
    if (IsAlive()) canvasGroup->interactable = false;
}

void CrossPromoManager::Initialize(bool isEnabled, const std::optional<RemoteCrossPromoDataRoot>& data) {
    // Only the first call counts. Later ones, even with other data, change nothing, so the
    // preparation routine is started once.
    if (std::exchange(_isInitialized, true)) return;
    isCrossPromoEnabled = isEnabled;
    crossPromoData = data;
    StartRoutine(Prepare());
}

Routine CrossPromoManager::Prepare() {
    view->Initialized(*this);
    co_await Seconds(kPreparationDelay);
    RefreshView();
}

void CrossPromoManager::RefreshView() {
    if (!crossPromoData) return base::console::Info("CP: No cross promo available liveTuning. Aborting.");
    currentlyDisplayingCrossPromoData = GetCrossPromoToShow();
    if (currentlyDisplayingCrossPromoData) view->UpdateView(*currentlyDisplayingCrossPromoData);
}

std::optional<RemoteCrossPromoData> CrossPromoManager::GetCrossPromoToShow() const {
    if (!crossPromoData) return std::nullopt;
    std::list apps(crossPromoData->crossPromoDataArray.begin(), crossPromoData->crossPromoDataArray.end());
    // A list's sort is stable: equal priorities keep their order.
    apps.sort([](const auto& a, const auto& b) { return a.Priority > b.Priority; });
    // Works on a sorted copy, so the fields filled in here belong to the returned app and the
    // stored data stays as it was.
    for (RemoteCrossPromoData& app : apps) {
        const std::optional<int> gif = GifToShow(app, ForceShow);
        if (!gif) continue;
        app.GifURL = app.GifURLs[*gif];
        app.CurrentlyDisplayingGifIndex = *gif;
        // True only for the app at the end of the sorted list, whose answer lets
        // ResetViewedCrossPromos clear the shown marks.
        app.isLast = &app == &apps.back();
        return app;
    }
    return std::nullopt;
}

// On false neither callback is stored. The first enabled request ever is spent on setting
// FIRST_OPEN and shows nothing; a request while disabled does not use it up.
bool CrossPromoManager::ShowRequest(AnswerCallback onPositiveButtonClicked, AnswerCallback onNegativeButtonClicked) {
    if (!isCrossPromoEnabled) return false;
    if (!IsMarked(FIRST_OPEN)) {
        Mark(FIRST_OPEN);
        return false;
    }
    if (!IsReady || !currentlyDisplayingCrossPromoData) return false;
    _onPositiveButtonClicked = std::move(onPositiveButtonClicked);
    _onNegativeButtonClicked = std::move(onNegativeButtonClicked);
    view->Show();
    // Marked when shown, not when answered, so the app is passed over in the next choice even if
    // the player leaves without answering.
    Mark(ShownKey(*currentlyDisplayingCrossPromoData));
    canvasGroup->interactable = true;
    return true;
}

void CrossPromoManager::Disable() {
    view->SetEnable(false);
}

void CrossPromoManager::OnPositiveButtonClicked() {
    if (!currentlyDisplayingCrossPromoData) return;
    // A copy, so that the identifier for the store address stays valid whatever the callback does
    // to the member.
    const RemoteCrossPromoData app = *currentlyDisplayingCrossPromoData;
    canvasGroup->interactable = false;
    Disable();
    Mark(ClickedKey(app, app.CurrentlyDisplayingGifIndex));
    _onPositiveButtonClicked(app.BundleID);
    // Has to run before the member is cleared below, because it reads isLast from it.
    ResetViewedCrossPromos();
    engine::application::OpenAddress(engine::application::Settings().promotedAppUrl + app.BundleID);
    currentlyDisplayingCrossPromoData.reset();
    IsReady = false;
}

// Sets no clicked mark, so the declined GIF can be chosen again once the app's shown mark has been
// removed.
void CrossPromoManager::OnNegativeButtonClicked() {
    if (!currentlyDisplayingCrossPromoData) return;
    canvasGroup->interactable = false;
    _onNegativeButtonClicked(currentlyDisplayingCrossPromoData->BundleID);
    ResetViewedCrossPromos();
    view->Close();
}

void CrossPromoManager::ResetViewedCrossPromos() const {
    if (!currentlyDisplayingCrossPromoData || !currentlyDisplayingCrossPromoData->isLast || !crossPromoData) return;
    for (const RemoteCrossPromoData& app : crossPromoData->crossPromoDataArray) {
        // Only shown marks are removed, so clicked GIFs stay out of the next round. Apps without
        // GIFs are skipped, as they are never chosen and so never marked.
        if (!app.GifURLs.empty()) Preferences().Remove(ShownKey(app));
    }
}

}  // namespace KestrelGames::GifCrossPromo
