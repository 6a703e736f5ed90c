// The visit-reward toast.
#include "shell/boxes/MsgBoxGoFriendHomeRewards.h"

#include "engine/actions/Actions.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Shows an item's picture and count for a short time, then shrinks and removes itself. Entering
// starts the timed sequence, and both its last step and a touch end in clear, which closes the
// box. initInfo reads the reward from a dictionary, where a value that is absent or not a string
// counts as empty text or zero.
std::string textAt(const engine::Dictionary* dict, const char* key) {
    auto* value = dynamic_cast<engine::String*>(dict->objectForKey(key));
    return value ? value->getString() : std::string();
}

}  // namespace

MsgBoxGoFriendHomeRewards* MsgBoxGoFriendHomeRewards::create() {
    return engine::createAutoreleased<MsgBoxGoFriendHomeRewards>();
}

void MsgBoxGoFriendHomeRewards::onEnter() {
    FeatureBox::onEnter();
    // The toast is gone after 2.8 seconds: 2.5 at full size and 0.3 shrinking. Removal with
    // cleanup stops the sequence, so an early touch leaves no later call to clear.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kShowSeconds), engine::ScaleTo::create(kShrinkSeconds, 0.0f),
                                 engine::CallFunc::create(this, callfunc_selector(MsgBoxGoFriendHomeRewards::clear))));
}

bool MsgBoxGoFriendHomeRewards::ccTouchBegan(engine::Touch*, engine::Event*) {
    clear();  // may release this
    // Claiming the touch keeps the tap that removes the toast from also reaching the club below.
    return true;
}

bool MsgBoxGoFriendHomeRewards::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                          engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("img_ItemIcon", m_icon).add("lab_ItemCount", m_count), memberName, node);
}

void MsgBoxGoFriendHomeRewards::initInfo(const engine::Dictionary* reward) {
    // Visibility is set both ways, so a later call with a reward shows again what an earlier null
    // had hidden.
    if (m_icon) m_icon->setVisible(reward != nullptr);
    if (m_count) m_count->setVisible(reward != nullptr);
    if (!reward) return;
    GlobalDrawing::changeSpriteWithPlist(textAt(reward, "path") + ".png", m_icon.get());
    auto* count = dynamic_cast<engine::String*>(reward->objectForKey("count"));
    // A count of "3" is shown as "x3", and a missing one as "x0".
    if (m_count) m_count->setString("x" + std::to_string(count ? count->intValue() : 0));
}

void MsgBoxGoFriendHomeRewards::clear() { close(); }
