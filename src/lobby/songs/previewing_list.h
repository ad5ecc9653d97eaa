// A recycling list whose rows can play their song's preview, one at a time.
#pragma once

#include "ui/lists/table_view_controller.h"

namespace SW {

class SongPreview {
public:
    // `playing` gets true as the preview starts and false once it has run out; both end with `owner`.
    void Play(Component& owner, int musicIndex, Callback<bool> playing);
    void Stop();

private:
    Routine CheckPrevMusic(Callback<bool> playing);

    RoutineHandle _prevMusicCheckCoroutine;
};

// A Row has a bool isPrevPlay. Its cell shows that when it is bound, and `index == _dataIndex` on SelectContent.
template <class Row>
class PreviewingList : public TableViewController<Row> {
public:
    void PlayPrevMusic(int dataIndex, int musicIndex) {
        _preview.Play(*this, musicIndex,
                      Tie(this, [this, dataIndex](bool playing) { MarkPreview(playing ? dataIndex : kNoRow); }));
    }

    void OnDisable() override { _preview.Stop(); }

protected:
    // Before the rows are rebuilt.
    void StopPreview() {
        _preview.Stop();
        MarkPreview(kNoRow);
    }

private:
    static constexpr int kNoRow = -1;

    void MarkPreview(int dataIndex) {
        for (int index = 0; Row & row : this->_tableData) row.isPrevPlay = index++ == dataIndex;
        this->SelectContent(dataIndex);
    }

    SongPreview _preview;
};

}  // namespace SW
