// Chooses the app to promote, shows its popup, and remembers what the player has seen and clicked.
// The lobby places it; Instance() is absent before that.
#pragma once

#include <optional>
#include <string>

#include "engine/draw/canvas/canvas.h"
#include "frame/behaviour/dont_destroy_on_load_object.h"
#include "services/promotion/cross_promo_data.h"

namespace KestrelGames::GifCrossPromo {

class CrossPromoView;

class CrossPromoManager : public SW::DontDestroyOnLoadObject<CrossPromoManager> {
public:
    static constexpr const char* SHOWN = "Shown";
    static constexpr const char* CLICKED = "ClickedCrossPromo";
    static constexpr const char* FIRST_OPEN = "FirstOpenCrossPromo";

    using AnswerCallback = Callback<const std::string& /*bundleId*/>;

    // Only the first call of a run counts. The downloads start a second later.
    void Initialize(bool isEnabled, const std::optional<RemoteCrossPromoDataRoot>& data);
    bool Initialized() const { return _isInitialized; }
    // True when the popup is shown; one of the two then hears the answer. An install's first request never shows.
    bool ShowRequest(AnswerCallback onPositiveButtonClicked, AnswerCallback onNegativeButtonClicked);
    void Disable();

    void OnPositiveButtonClicked();
    void OnNegativeButtonClicked();

    void OnWake() override;

    Ref<engine::CanvasGroup> canvasGroup;
    Ref<CrossPromoView> view;
    // Ignores the shown and clicked marks.
    bool ForceShow = false;
    // The chosen app's GIF is at hand.
    bool IsReady = false;

private:
    Routine Prepare();
    void RefreshView();
    std::optional<RemoteCrossPromoData> GetCrossPromoToShow() const;
    void ResetViewedCrossPromos() const;

    bool _isInitialized = false;
    bool isCrossPromoEnabled = false;
    std::optional<RemoteCrossPromoDataRoot> crossPromoData;
    std::optional<RemoteCrossPromoData> currentlyDisplayingCrossPromoData;
    AnswerCallback _onPositiveButtonClicked;
    AnswerCallback _onNegativeButtonClicked;
};

// The manager with its view, for the lobby's builder.
void BuildCrossPromo();

}  // namespace KestrelGames::GifCrossPromo
