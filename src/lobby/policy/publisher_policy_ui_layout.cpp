#include "lobby/policy/publisher_policy_ui.h"
#include "ui/layout/layout.h"

namespace SW {

Ref<PublisherPolicyUI> BuildPublisherPolicyUI() {
    using namespace ui;
    const auto [popup, panel] = PopupFrame<PublisherPolicyUI>({.title = "POLICY_CONSENT_TITLE"});
    const Column body(panel, {});
    popup->_privacySummaryToggle =
        body.Add(CheckBox("POLICY_CONSENT_PRIVACY", BIND(popup, PublisherPolicyUI::OnClickPrivacySummary)));
    return popup;
}

}  // namespace SW
