// The customer-service page of the options window.
#include "social/UISetCsLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/MemberBindings.h"

// Fills the four service lines each time the page enters: telephone and chat group from the user
// defaults, web and mail with nothing. The labels have to be bound through
// onAssignCCBMemberVariable before that; a label still unbound is passed over.
UISetCsLayer* UISetCsLayer::create() { return engine::createAutoreleased<UISetCsLayer>(); }

bool UISetCsLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UISetCsLayer::onEnter() {
    engine::Layer::onEnter();
    // Joins prefix and number, so a setting of "123" gives "QQ群：123". An empty setting gives an
    // empty line, which keeps a prefix from standing without its number.
    auto line = [](const char* prefix, const char* setting) {
        const std::string number = engine::UserDefault::getInstance()->getStringForKey(setting);
        return number.empty() ? std::string() : prefix + number;
    };
    if (m_email) m_email->setString("");
    if (m_internet) m_internet->setString("");
    if (m_phone) m_phone->setString(line("电话：", kPhoneSetting));
    if (m_qq) m_qq->setString(line("QQ群：", kQQGroupSetting));
}

void UISetCsLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
}

bool UISetCsLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

bool UISetCsLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Names are bound for this page alone; with another target the labels stay as they are.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pQQLabel", m_qq)
                            .add("m_pPhoneLabel", m_phone)
                            .add("m_pInternetLabel", m_internet)
                            .add("m_pEmailLabel", m_email),
                        memberName, node);
}
