// One row of the newer mailbox's messages tab: a friend who left the player a message.
#include "mail/UIEmailMsgCellLayer.h"

#include "club/ClubStage.h"
#include "mail/UIEmailMsgTextLayer.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

UIEmailMsgCellLayer* UIEmailMsgCellLayer::create() { return engine::createAutoreleased<UIEmailMsgCellLayer>(); }

engine::SEL_CCControlHandler UIEmailMsgCellLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onLookBtnClicked", cccontrol_selector(UIEmailMsgCellLayer::onLookBtnClicked)}});
}

bool UIEmailMsgCellLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pIndexLabel", m_row.index)
                            .add("m_pTextLabel", m_row.name)
                            .add("m_pPlayerIconSprite", m_row.head),
                        memberName, node);
}

void UIEmailMsgCellLayer::initInfo(int index, Neighbor* person) {
    if (m_row.show(index, person) && m_row.head) GlobalDrawing::changeSpriteWithPlist(person->icon, m_row.head.get());
}

void UIEmailMsgCellLayer::onLookBtnClicked(engine::Ref*, engine::ControlEvent) {
    engine::Node* parent = GlobalRegistry::get()->clubStage;
    if (!parent) return;
    auto* view = dynamic_cast<UIEmailMsgTextLayer*>(
        GlobalWindows::openSubUI(UIEmailMsgTextLayer::kLayoutFile, UIEmailMsgTextLayer::kClassName,
                                 UIEmailMsgTextLayerLoader::loader(), parent));
    if (!view) return;
    view->initInfo(m_row.person.get());
    view->requstCreateContent();
}
