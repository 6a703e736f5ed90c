// The customer-service page of the options window.
#include "social/UISetCsLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/MemberBindings.h"

UISetCsLayer* UISetCsLayer::create() { return engine::createAutoreleased<UISetCsLayer>(); }

bool UISetCsLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UISetCsLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
}

bool UISetCsLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

bool UISetCsLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pQQLabel", m_qq)
                            .add("m_pPhoneLabel", m_phone)
                            .add("m_pInternetLabel", m_internet)
                            .add("m_pEmailLabel", m_email),
                        memberName, node);
}
