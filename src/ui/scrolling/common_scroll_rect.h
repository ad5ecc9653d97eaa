// Scroll views that tell of their drags, and one that can sit inside a scroll view of the other axis.
#pragma once

#include "engine/ui/scroll_view.h"
#include "frame/callbacks/event_delegate_list.h"
#include "frame/vocabulary.h"

class CommonScrollRect : public engine::ScrollView {
public:
    EventDelegateList _onBeginDragCallback, _onDragCallback, _onEndDragCallback;
    Callback<engine::Pointer&> _onBeginDragAction, _onDragAction, _onEndDragAction;

    void OnDragBegin(engine::Pointer& pointer) override;
    void OnDrag(engine::Pointer& pointer) override;
    void OnDragEnd(engine::Pointer& pointer) override;
};

// A drag that begins along an axis which this view does not scroll goes, whole, to every drag handler above it.
class CommonScrollRectEx : public engine::ScrollView {
public:
    Callback<engine::Pointer&> _onBeginDragAction, _onDragAction, _onEndDragAction;

    // Nearest ancestor first.
    template <class T, class Visit>
    void DoForParents(Visit action) const {
        for (Ref<Object> ancestor = Owner().Parent(); ancestor; ancestor = ancestor->Parent()) {
            for (std::size_t i = 0; i < ancestor->Components().size(); ++i) {
                if (auto* handler = dynamic_cast<T*>(ancestor->Components()[i].get())) action(*handler);
            }
        }
    }

    void OnDragPossible(engine::Pointer& pointer) override;
    void OnDragBegin(engine::Pointer& pointer) override;
    void OnDrag(engine::Pointer& pointer) override;
    void OnDragEnd(engine::Pointer& pointer) override;

private:
    void TellParents(void (engine::DragHandler::*event)(engine::Pointer&), engine::Pointer& pointer) const;

    bool routeToParent = false;
};
