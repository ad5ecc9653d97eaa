// A table of points by judgement.
#pragma once

#include <vector>

#include "frame/behaviour/common_behaviour.h"
#include "play/notes/note_records.h"

namespace SW {

class ScoreInfo : public CommonBehaviour {
public:
    float GetDefaultScore() const { return _defaultScore; }
    // 0 for a judgement that the table does not hold.
    int GetScore(Mode::Guitar::GuitarNoteType /*type*/, SWUtility::JudgeMent judgement) const {
        const auto index = static_cast<std::size_t>(judgement);
        return index < _scoreTable.size() ? _scoreTable[index] : 0;
    }

    float _defaultScore = 100000;
    std::vector<int> _scoreTable;
};

}  // namespace SW
