// One friend or assistant in the hire picker's friend tab.
#include "staff/HireFriendCell.h"

#include <string>

#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"

// Shows one person in the picker's grid and, on a tap, marks the cell and asks whether to hire
// that person. createFriendItem fills the bound labels and head picture and keeps the person, who
// later travels with the question. The hire itself is not started here: the message carries a
// notification name that the picker observes, and the picker adds the post.
HireFriendCell* HireFriendCell::create() { return engine::createAutoreleased<HireFriendCell>(); }

engine::SEL_CCControlHandler HireFriendCell::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_HireFriendCell", cccontrol_selector(HireFriendCell::on_btn_HireFriendCell)}});
}

bool HireFriendCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("img_ItemChoose", m_choose)
                            .add("img_FriendHeadPic", m_head)
                            .add("lab_FriendName", m_name)
                            .add("lab_FriendInfo", m_info)
                            .add("btn_HireFriendCell", m_button),
                        memberName, node);
}

void HireFriendCell::createFriendItem(Neighbor* person) {
    // A null person leaves the cell as it was, with its earlier friend and texts.
    if (!person) return;
    m_friend = person;
    if (m_name) m_name->setString(person->nickName);
    if (m_info) m_info->setString(std::to_string(person->level));
    GlobalDrawing::setHead(m_head.get(), person->headIcon, -1);
}

void HireFriendCell::on_btn_HireFriendCell(engine::Ref*, engine::ControlEvent event) {
    // Runs for each event the button delivers, so this test comes first and lets only a real click
    // reach the marking and the question.
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    // The cell sits in the list's container, in the scroll view, in the picker.
    engine::Node* container = getParent();
    // Each step up the tree is checked, so a cell outside a picker skips the arrow removal and can
    // still ask.
    engine::Node* view = container ? container->getParent() : nullptr;
    if (engine::Node* picker = view ? view->getParent() : nullptr) GlobalWindows::removeArrow(picker);
    if (container)
        for (engine::Node* sibling : container->getChildren())
            if (auto* cell = dynamic_cast<HireFriendCell*>(sibling); cell && cell->m_choose)
                cell->m_choose->setVisible(false);
    // Has to follow the loop, which also hides this cell's own mark; the order leaves exactly this
    // one marked among its siblings.
    if (m_choose) m_choose->setVisible(true);
    const RootWin* frame = GlobalRegistry::get()->rootWin;
    const std::string name = m_name ? m_name->getString() : std::string();
    const std::string post = frame ? frame->getPostName() : std::string();
    // The friend's name fills the brackets and the post name follows; either is empty when its
    // label or the root window is absent.
    engine::String* text = engine::String::createWithFormat(kHireFormat, name.c_str(), post.c_str());
    GlobalWindows::showMessageBox(
        CommonMessage::createWithMessage(text->getString(), kHireNotification, "", m_friend.get()));
}
