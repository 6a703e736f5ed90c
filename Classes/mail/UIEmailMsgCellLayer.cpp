// One row of the newer mailbox's messages tab: a friend who left the player a message.
#include "mail/UIEmailMsgCellLayer.h"

#include "club/ClubStage.h"
#include "mail/UIEmailMsgTextLayer.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"

// Shows one friend who left a message and opens the conversation with that friend. initInfo fills
// the row, and the button's handler later passes the friend it holds to the new window.
UIEmailMsgCellLayer* UIEmailMsgCellLayer::create() { return engine::createAutoreleased<UIEmailMsgCellLayer>(); }

UIEmailMsgCellLayer::UIEmailMsgCellLayer()
    : FriendMessageRow({"onLookBtnClicked", "m_pIndexLabel", "m_pTextLabel", "m_pPlayerIconSprite"}) {}

void UIEmailMsgCellLayer::initInfo(int index, Neighbor* person) {
    // The icon is read straight through person, so show must return false for a null one.
    if (show(index, person) && m_head) GlobalDrawing::changeSpriteWithPlist(person->icon, m_head.get());
}

void UIEmailMsgCellLayer::onLookBtnClicked(engine::Ref*, engine::ControlEvent) {
    engine::Node* parent = GlobalRegistry::get()->clubStage;
    if (!parent) return;
    auto* view = dynamic_cast<UIEmailMsgTextLayer*>(
        GlobalWindows::openSubUI(UIEmailMsgTextLayer::kLayoutFile, UIEmailMsgTextLayer::kClassName,
                                 UIEmailMsgTextLayerLoader::loader(), parent));
    if (!view) return;
    // The friend is set before the messages are asked for, because the window hands its friend to
    // each bubble it builds.
    view->initInfo(m_person.get());
    view->requstCreateContent();
}
