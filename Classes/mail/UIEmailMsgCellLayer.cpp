// One row of the newer mailbox's messages tab: a friend who left the player a message.
#include "mail/UIEmailMsgCellLayer.h"

#include "club/ClubStage.h"
#include "mail/UIEmailMsgTextLayer.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

UIEmailMsgCellLayer* UIEmailMsgCellLayer::create() { return engine::createAutoreleased<UIEmailMsgCellLayer>(); }

engine::SEL_CCControlHandler UIEmailMsgCellLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onLookBtnClicked", cccontrol_selector(UIEmailMsgCellLayer::onLookBtnClicked)}});
}

bool UIEmailMsgCellLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        MemberBindings().add("m_pIndexLabel", m_index).add("m_pTextLabel", m_text).add("m_pPlayerIconSprite", m_head),
        memberName, node);
}

void UIEmailMsgCellLayer::initInfo(int index, Neighbor* person) {
    m_look.restore({m_index.get(), m_text.get(), m_head.get()});
    m_friend = person;
    if (m_index) m_index->setString(std::to_string(index));
    if (!person) return;
    if (m_head) GlobalDrawing::changeSpriteWithPlist(person->icon, m_head.get());
    if (m_text) m_text->setString(person->nickName);
}

void UIEmailMsgCellLayer::onLookBtnClicked(engine::Ref*, engine::ControlEvent) {
    engine::Node* parent = GlobalRegistry::get()->clubStage;
    if (!parent) return;
    auto* view = dynamic_cast<UIEmailMsgTextLayer*>(
        GlobalWindows::openSubUI(UIEmailMsgTextLayer::kLayoutFile, UIEmailMsgTextLayer::kClassName,
                                 UIEmailMsgTextLayerLoader::loader(), parent));
    if (!view) return;
    view->initInfo(m_friend.get());
    view->requstCreateContent();
}
