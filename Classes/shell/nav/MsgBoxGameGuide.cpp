// The secretary's locked-feature explanation.
#include "shell/nav/MsgBoxGameGuide.h"

#include "club/GameScene.h"
#include "engine/ui/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "social/UIFriendsLayer.h"

MsgBoxGameGuide* MsgBoxGameGuide::create() { return engine::createAutoreleased<MsgBoxGameGuide>(); }

bool MsgBoxGameGuide::init() {
    if (!FeatureBox::init()) return false;
    m_guideNumber = 0;
    return true;
}

bool MsgBoxGameGuide::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pOkButton", m_ok).add("m_pContentLabel", m_content), memberName, node);
}

engine::SEL_CCControlHandler MsgBoxGameGuide::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onOkBtnClicked", cccontrol_selector(MsgBoxGameGuide::removeSelf)}});
}

void MsgBoxGameGuide::initInfo(const std::string& text, int guideNumber) {
    if (m_content) m_content->setString(text);
    m_guideNumber = guideNumber;
}

void MsgBoxGameGuide::removeSelf(engine::Ref*, engine::ControlEvent) {
    if (isClosed()) return;
    int number = m_guideNumber;
    close();  // may release this; only the local number is used after
    if (number == 1) {
        Global::showGameGuide(2, nullptr);
    } else if (number == 8) {
        Global::addFriendHand = true;
        GameScene* club = Global::instance()->gameScene;
        engine::Node* friends = club ? club->getChildByTag(kFriendsWindowTag) : nullptr;
        auto* hub = friends ? dynamic_cast<UIFriendsLayer*>(friends->getChildByTag(UIFriendsLayer::kTag)) : nullptr;
        if (hub) Global::showGameGuide(18, hub->getChildByTag(kRecommendedListTag));
    }
}

