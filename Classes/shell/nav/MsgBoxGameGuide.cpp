// The secretary's locked-feature explanation.
#include "shell/nav/MsgBoxGameGuide.h"

#include "club/GameScene.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/UIFriendsLayer.h"

// Explains a locked feature and, once closed, may lead on to a further guide step. initInfo stores
// the text and a guide number; the OK button runs removeSelf, which closes the box and then acts
// on that number. Numbers other than 1 and 8 just close it.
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
    // The layout's onOkBtnClicked is answered by removeSelf, so renaming either side must keep
    // this pair matched.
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
        GlobalWindows::showGameGuide(2, nullptr);
    } else if (number == 8) {
        // Set before the friends window is looked up, so the flag stays on even when that window
        // is not open.
        GlobalGuideState::addFriendHand = true;
        GameScene* club = GlobalRegistry::get()->gameScene;
        engine::Node* friends = club ? club->getChildByTag(kFriendsWindowTag) : nullptr;
        auto* hub = friends ? dynamic_cast<UIFriendsLayer*>(friends->getChildByTag(UIFriendsLayer::kTag)) : nullptr;
        // Step 18 needs the club, the window with tag 333021 and the friends layer inside it; if
        // one is missing, no guide is shown.
        if (hub) GlobalWindows::showGameGuide(18, hub->getChildByTag(kRecommendedListTag));
    }
}
