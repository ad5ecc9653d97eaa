// Tells the player once that progress cannot be saved, and why; after a save that succeeds, a new failure tells again.
#pragma once

#include "data/save/off_line_data_utility.h"

namespace SW {

class SaveTroubleNotice {
public:
    // After each write of the save.
    void Hear(const SWUtility::OffLineDataUtility::WriteOutcome& outcome);

private:
    bool _isTold = false;
};

}  // namespace SW
