// The AP widget. It runs the refill count-down, and takes the player into the song once its AP has been spent.
#pragma once

#include <optional>

#include "engine/animation/skeleton.h"
#include "lobby/wallet/wallet_widget.h"

namespace SW {

// A widget at LevelUpPop is silent and changes no scene.
enum class MyApLocation : int { None, Lobby, IngameResult, LevelUpPop };

class MyAP : public WalletWidget {
public:
    MyAP() : WalletWidget(Currency::Ap) {}

    void SetUI(int value, bool isAnimation) override;
    // Shows a gain that has been granted.
    void AddAp(int addValue, bool isAnimation);
    // Shows the maximum of that level rather than the player's own, until a level-up that has been granted is told.
    void ShowMaximumOf(std::optional<int> level);
    // Writes the text alone.
    void ForceSetUI(int value);
    // Applies the charges that fell due while nothing counted.
    static void UpdateChargedAP();
    static void SaveAPData();
    void OnClickPlus();

    PlayDataBindings BindPlayData() override;
    void PlayDataResultCallback(PlayDataCode code, short result) override;

    void OnFirstFrame() override;
    void OnBackground() override { _countDown.Stop(); }
    void OnForeground() override;

    MyApLocation _myApLocation = MyApLocation::None;
    Ref<engine::Text> _maxApTxt;
    Ref<Object> _remainTimeGroup;
    Ref<engine::Text> _remainTimeTxt;
    // With the animations "idle" and "burst".
    Ref<engine::Skeleton> _heartSkeleton;

private:
    std::string TextAtRest(int value) const override { return std::to_string(value); }
    bool IsSilent() const { return _myApLocation == MyApLocation::LevelUpPop; }
    void OnApSpent();
    void DrawMaximum();
    Routine CountDown();

    RoutineHandle _countDown;
    std::optional<int> _shownLevel;
    // The first frame has applied the catch-up, after which the count-down may run.
    bool _isAwake = false;
};

}  // namespace SW
