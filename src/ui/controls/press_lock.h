// Lets one press through and ignores the rest until its step has ended: `if (!_playLock.Take()) return;`
#pragma once

#include <utility>

namespace SW {

// Release it where the action fails or is declined; on the ways that leave the screen it stays taken.
class PressLock {
public:
    [[nodiscard]] bool Take() { return !std::exchange(_taken, true); }
    void Release() { _taken = false; }
    bool IsTaken() const { return _taken; }

private:
    bool _taken = false;
};

}  // namespace SW
