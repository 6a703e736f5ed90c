// The OK box with a delegate.
#include "shell/boxes/MsgBoxForHelper.h"

#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "shell/boxes/MsgBoxDelegate.h"
#include "shell/hub/MemberBindings.h"

// Shows a text and, on OK, reports to notification observers and then to one delegate before it
// closes. Name, data and delegate are each optional, and without them OK merely closes the box.
MsgBoxForHelper* MsgBoxForHelper::create() { return engine::createAutoreleased<MsgBoxForHelper>(); }

bool MsgBoxForHelper::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("textLabel", m_text).add("m_pOkBtn", m_ok), memberName, node);
}

engine::SEL_CCControlHandler MsgBoxForHelper::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onOkBtnClicked", cccontrol_selector(MsgBoxForHelper::onOkBtnClicked)}});
}

void MsgBoxForHelper::setTextLabelString(const std::string& text) {
    if (!m_text) return;
    m_text->setColor(engine::Color3B(255, 255, 255));
    m_text->setString(text);
    m_text->setTag(kTextTag);
}

void MsgBoxForHelper::onOkBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (isClosed()) return;
    // An observer or the delegate may remove the box from its parent. This reference keeps it
    // alive until close has run.
    engine::RefPtr<MsgBoxForHelper> protector(this);
    engine::RefPtr<engine::Ref> data = m_data;  // the same object for the observers and the delegate
    // Copied so that an observer that sets another name does not change the one being posted.
    const std::string name = m_name;
    if (!name.empty()) engine::NotificationCenter::getInstance()->postNotification(name, data.get());
    // The delegate is read after the posting, so an observer that clears it in time prevents this
    // call.
    if (m_delegate) m_delegate->msgBoxOkCallBack(this, data.get());
    close();
}
