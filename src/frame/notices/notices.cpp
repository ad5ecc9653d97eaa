/*
 * Passes notices to the NoticeBoard if one can be found, looking it up anew on each call. Without
 * a board the notice is dropped.
 */
#include "frame/notices/notices.h"

#include <utility>

#include "engine/core/globals.h"

namespace SW::Notice {

void Toast(std::string text) {
    if (NoticeBoard* board = engine::FindGlobal<NoticeBoard>()) board->Toast(std::move(text));
}

void Confirm(std::string text, Action confirm, Action exit, SWUtility::BtnStringType captions) {
    // Without a board none of the actions run, so a caller must not rely on getting an answer.
    if (NoticeBoard* board = engine::FindGlobal<NoticeBoard>()) {
        board->Confirm(std::move(text), std::move(confirm), std::move(exit), captions);
    }
}

void ConfirmCancel(std::string text, Action confirm, Action cancel, Action exit, SWUtility::BtnStringType captions) {
    if (NoticeBoard* board = engine::FindGlobal<NoticeBoard>()) {
        board->ConfirmCancel(std::move(text), std::move(confirm), std::move(cancel), std::move(exit), captions);
    }
}

}  // namespace SW::Notice
