#include "sdk/common/service.h"

#include <deque>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace sdk {
namespace {

class NoticeQueue : public engine::Component {
public:
    void Push(base::Action notice) { _waiting.push_back({engine::time::Frame(), std::move(notice)}); }

    void OnFrame() override {
        while (!_waiting.empty() && _waiting.front().frame < engine::time::Frame()) {
            const base::Action notice = _waiting.front().notice;
            _waiting.pop_front();
            engine::Guarded(notice);
        }
    }

private:
    struct Waiting {
        std::int64_t frame;
        base::Action notice;
    };
    std::deque<Waiting> _waiting;
};

}  // namespace

void NotifyLater(base::Action notice) {
    if (engine::IsTearingDown()) return;
    auto& queue = engine::Global<base::Ref<NoticeQueue>>();
    if (!queue) {
        engine::Object& holder = engine::NewObject("ServiceNotices");
        holder.KeepAcrossScenes();
        queue = holder.Add<NoticeQueue>();
    }
    queue->Push(std::move(notice));
}

}  // namespace sdk
