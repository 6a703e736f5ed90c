// One friend's cell of the ask-for-a-drink-material window.
#include "social/CellNeedFromFriendWin.h"

#include <cstdio>
#include <string>

#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "social/SocialNotifications.h"

// Shows one friend and keeps a single choice among the cells without any cell knowing the others.
// A tap posts kDiscardSelect with the cell's tag, on which the other cells on screen hide their
// marks, and then kCellFriendSelect with the friend's record for whoever listens. Cells observe
// from onEnter on, and the destructor ends that, so no later post reaches a destroyed cell.
CellNeedFromFriendWin::~CellNeedFromFriendWin() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

CellNeedFromFriendWin* CellNeedFromFriendWin::create() { return engine::createAutoreleased<CellNeedFromFriendWin>(); }

void CellNeedFromFriendWin::onEnter() {
    engine::Layer::onEnter();
    auto* center = engine::NotificationCenter::getInstance();
    // Entering again does not add a second observer.
    center->removeObserver(this, SocialNotifications::kDiscardSelect);
    center->addObserver(this, callfuncO_selector(CellNeedFromFriendWin::discardSelect),
                        SocialNotifications::kDiscardSelect, nullptr);
    if (m_choose) m_choose->setVisible(false);
}

void CellNeedFromFriendWin::setNeighbor(Neighbor* neighbor) {
    // A null friend only drops the record; tag, texts and head stay as they were.
    m_neighbor = neighbor;
    if (!neighbor) return;
    setTag(neighbor->id);
    // The longest level text is "LV:-2147483648", 14 characters and the closing zero, so 24 bytes
    // hold any 32-bit level.
    char level[24];
    std::snprintf(level, sizeof level, "LV:%d", neighbor->level);
    if (m_level) m_level->setString(level);
    if (m_name) m_name->setString(neighbor->nickName);
    if (m_head) GlobalDrawing::setHead(m_head.get(), neighbor->headIcon, -1);
}

void CellNeedFromFriendWin::on_btn_FriendCell(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    // Observers run inside the post and could release this cell, so the reference keeps it alive
    // until select() is done.
    engine::RefPtr<CellNeedFromFriendWin> keep(this);
    // The old choice is cleared before the new one is announced. The id travels as text because a
    // notification carries an object, not a plain number.
    engine::NotificationCenter::getInstance()->postNotification(SocialNotifications::kDiscardSelect,
                                                                engine::String::create(std::to_string(getTag())));
    select();
}

void CellNeedFromFriendWin::select() {
    if (m_choose) m_choose->setVisible(true);
    // The record itself is the message, so a cell without a friend posts null and listeners have
    // to expect that.
    engine::NotificationCenter::getInstance()->postNotification(SocialNotifications::kCellFriendSelect,
                                                                m_neighbor.get());
}

void CellNeedFromFriendWin::discardSelect(engine::Ref* idText) {
    auto* text = dynamic_cast<engine::String*>(idText);
    // The tapped cell receives its own post too and is spared by its tag: after a post of "7",
    // cell 7 keeps its mark and cell 8 loses it. A post without a text object clears every cell,
    // which allows the whole choice to be dropped.
    if (m_choose && (!text || text->intValue() != getTag())) m_choose->setVisible(false);
}

engine::SEL_CCControlHandler CellNeedFromFriendWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_FriendCell", cccontrol_selector(CellNeedFromFriendWin::on_btn_FriendCell)}});
}

bool CellNeedFromFriendWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_FriendInfo", m_level)
                            .add("lab_FriendName", m_name)
                            .add("img_FriendHeadPic", m_head)
                            .add("img_ItemChoose", m_choose),
                        memberName, node);
}
