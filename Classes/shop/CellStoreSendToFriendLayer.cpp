// One friend cell of the store's and the depot's gift windows.
#include "shop/CellStoreSendToFriendLayer.h"

#include <cstdio>

#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

namespace {
CellStoreSendToFriendLayer* s_lastCellStoreSendToFriendLayer = nullptr;
}

CellStoreSendToFriendLayer::~CellStoreSendToFriendLayer() { s_lastCellStoreSendToFriendLayer = nullptr; }

CellStoreSendToFriendLayer* CellStoreSendToFriendLayer::create() {
    return engine::createAutoreleased<CellStoreSendToFriendLayer>();
}

CellStoreSendToFriendLayer* CellStoreSendToFriendLayer::curCellStoreSendToFriendLayer() {
    return s_lastCellStoreSendToFriendLayer;
}

void CellStoreSendToFriendLayer::UpdateInfo(int level, const std::string& head, const std::string& nickName) {
    if (m_choose) m_choose->setVisible(false);
    char text[32];
    std::snprintf(text, sizeof text, "LV:%d", level);
    if (m_level) m_level->setString(text);
    if (m_name) m_name->setString(nickName);
    if (m_head && !head.empty()) Global::setHead(m_head.get(), head, -1);
}

void CellStoreSendToFriendLayer::on_btn_FriendCell(engine::Ref*, engine::ControlEvent event) {
    if (!Global::instance()->isButtonClick(this, static_cast<int>(event)) || !m_choose) return;
    CellStoreSendToFriendLayer* last = s_lastCellStoreSendToFriendLayer;
    if (last && last != this && last->m_choose) last->m_choose->setVisible(false);
    m_choose->setVisible(true);
    s_lastCellStoreSendToFriendLayer = this;
    engine::NotificationCenter::getInstance()->postNotification(kSelectNotification, nullptr);
}

engine::SEL_MenuHandler CellStoreSendToFriendLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler CellStoreSendToFriendLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_FriendCell", cccontrol_selector(CellStoreSendToFriendLayer::on_btn_FriendCell)}});
}

bool CellStoreSendToFriendLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                           engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_FriendInfo", m_level)
                            .add("lab_FriendName", m_name)
                            .add("img_FriendHeadPic", m_head)
                            .add("img_ItemChoose", m_choose),
                        memberName, node);
}
