// The visiting overlay: the visited player's figures and the broken markers of the visit.
#include "social/ViewFriendHome.h"

#include <string>

#include "club/Building.h"
#include "club/DestroyObject.h"
#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

ViewFriendHome::ViewFriendHome() {
    setTag(kTag);
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(ViewFriendHome::destoryBuildSuccessedCallBack), "DESTROY_BUILD_SUCCESS", nullptr);
}

ViewFriendHome::~ViewFriendHome() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

ViewFriendHome* ViewFriendHome::create() { return engine::createAutoreleased<ViewFriendHome>(); }

bool ViewFriendHome::init() {
    if (!engine::Layer::init()) return false;
    setTouchSwallow(false);
    setTouchEnabled(true);
    return true;
}

void ViewFriendHome::onEnter() {
    engine::Layer::onEnter();
    setInfo();
    // The strip of the player's friends waits for the visiting logic's head cells.
}

void ViewFriendHome::setInfo() {
    const Player& shown = Global::instance()->shownPlayer;
    m_levelValue = shown.res.level;
    m_degree = shown.res.degree;
    if (m_level) m_level->setString(std::to_string(m_levelValue));
    if (m_name) m_name->setString(shown.nickname);
    if (m_head && !shown.icon.empty()) Global::setHead(m_head.get(), shown.icon, m_head->getScale());
    if (m_luxury) m_luxury->setString(std::to_string(m_degree));
}

void ViewFriendHome::destoryBuildSuccessedCallBack(engine::Ref* object) {
    DestroyObject::make(dynamic_cast<Building*>(object));
}

void ViewFriendHome::onGoHomeBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    // One press only: the own club's load replaces this scene.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    PlayerLogic::create()->load(Global::instance()->ownUserId);
}

engine::SEL_CCControlHandler ViewFriendHome::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    if (target != this) return nullptr;
    // "on_btn_DropTrash", "on_btn_Broken" and "on_btn_SayGood" wait for the visiting actions.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_GoHome", cccontrol_selector(ViewFriendHome::onGoHomeBtnClicked)}});
}

bool ViewFriendHome::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_FriendLevel", m_level)
                            .add("lab_FriendName", m_name)
                            .add("img_FriendHeadPic", m_head)
                            .add("lab_Luxirous", m_luxury),
                        memberName, node);
}
