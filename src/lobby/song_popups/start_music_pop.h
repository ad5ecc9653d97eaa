// The lobby's welcome to a new player. Its only way on is to play the first song.
#pragma once

#include "ui/popup/popup.h"

namespace SW {

class StartMusicPop : public Popup {
public:
    void OpenPop();
    void Init();
    void Close() { Hide(); }
    void OnClickPlay();
    void ClosePopUp(bool isUnconditional) override;

    Ref<UI::CommonText> _musicTitle;
};

// Places it, closed, in the scene being built.
Ref<StartMusicPop> BuildStartMusicPop();

}  // namespace SW
