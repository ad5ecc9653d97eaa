// The few values that one scene leaves for the next. They are never saved.
#pragma once

#include "frame/vocabulary.h"

namespace SW {

enum class BottomMenuType : int { BM_Home, BM_Music, BM_Shop, BM_Option, BM_Max };
// The tabs of the song page.
enum class TabMenuType : int { None, Stage, Special, Like };

namespace Mode::Guitar {
enum class GameModeType : int { None, Practice, SpeedUpChallengeMode, ClearMode, EndlessTileMode };
}

}  // namespace SW

namespace SWUtility {

enum class MusicSortType : int { StageNumberAsc, StageNumberDesc, PointAsc, PointDesc, Max };

// Each accessor gives the value itself: `GlobalValueUtility::PlayMusicIndex() = 3`.
class GlobalValueUtility {
public:
    static int& PlayMusicIndex() { return Values()._playMusicIndex; }
    static SW::Mode::Guitar::GameModeType& GameMode() { return Values()._gameMode; }
    static bool& IsIngameTutorial() { return Values()._isIngameTutorial; }
    static SW::BottomMenuType& gSelectedBottomMenu() { return Values()._bottomMenu; }
    static SW::TabMenuType& gSelectedLobyTabMenu() { return Values()._tabMenu; }
    static MusicSortType& LobbyMusicLikeTabSortType() { return Values()._likeSort; }
    // -1 while none is chosen.
    static int& HomeFeturedMusicIndex() { return Values()._featuredMusicIndex; }
    static bool& IsHighLightPlay() { return Values()._isHighLightPlay; }
    // From the spending of an AP until the in-game scene that it paid for has loaded.
    static bool& IsApSpentForNextPlay() { return Values()._isApSpentForNextPlay; }
    static bool& IsLevelUp() { return Values()._isLevelUp; }
    static bool& UseFPS() { return Values()._useFps; }

private:
    static GlobalValueUtility& Values() { return Global<GlobalValueUtility>(); }

    int _playMusicIndex = 1;
    SW::Mode::Guitar::GameModeType _gameMode = SW::Mode::Guitar::GameModeType::EndlessTileMode;
    bool _isIngameTutorial = false;
    SW::BottomMenuType _bottomMenu = SW::BottomMenuType::BM_Home;
    SW::TabMenuType _tabMenu = SW::TabMenuType::Stage;
    MusicSortType _likeSort = MusicSortType::StageNumberAsc;
    int _featuredMusicIndex = -1;
    bool _isHighLightPlay = false;
    bool _isApSpentForNextPlay = false;
    bool _isLevelUp = false;
    bool _useFps = false;
};

}  // namespace SWUtility
