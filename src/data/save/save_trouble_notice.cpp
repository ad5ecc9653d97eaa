#include "data/save/save_trouble_notice.h"

#include <utility>

#include "data/language/language_utility.h"
#include "engine/core/service.h"
#include "frame/notices/notices.h"

namespace SW {
namespace {

// A file that the limit on file sizes cuts short reads as a full disk too.
bool IsDiskFull(std::error_code error) {
    return error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
           error == std::error_code(EDQUOT, std::generic_category());
}

}  // namespace

void SaveTroubleNotice::Hear(const SWUtility::OffLineDataUtility::WriteOutcome& outcome) {
    if (outcome) {
        _isTold = false;
        return;
    }
    if (std::exchange(_isTold, true)) return;
    engine::Service<NoticeBoard>().Toast(SWUtility::LanguageUtility::GetDescription(
        IsDiskFull(outcome.error) ? "SAVE_FAILED_DISK_FULL_MSG" : "SAVE_FAILED_NOT_WRITABLE_MSG"));
}

}  // namespace SW
