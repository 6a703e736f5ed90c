// The money toast over the club.
#include "shell/nav/MsgBoxAddMoney.h"

#include "club/ItemObjectLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"

// Shows an amount of money for a few seconds, then shrinks away, or ends early on a touch.
// initInfo keeps the amount and fills the label, and onEnter starts the timed run that finishes in
// clear. A touch leaves through clear too, but also starts the coin shower.
MsgBoxAddMoney* MsgBoxAddMoney::create() { return engine::createAutoreleased<MsgBoxAddMoney>(); }

void MsgBoxAddMoney::onEnter() {
    showSecretary(m_secretary.get());
    FeatureBox::onEnter();
    // An untouched toast rests 3.5 seconds and shrinks for 0.3, so it closes after 3.8 seconds
    // without a coin shower.
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds),
                                       engine::ScaleTo::create(kShrinkSeconds, 0.0f),
                                       engine::CallFunc::create(this, callfunc_selector(MsgBoxAddMoney::clear))));
}

bool MsgBoxAddMoney::ccTouchBegan(engine::Touch*, engine::Event*) {
    // A closed toast still claims the touch, but starts no second shower.
    if (isClosed()) return true;
    int amount = m_amount;
    clear();  // may release this; only the local amount is used after
    if (ItemObjectLayer* items = GlobalRegistry::get()->itemObjectLayer) items->startCreatMoneySprite(amount);
    return true;
}

bool MsgBoxAddMoney::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("lab_MoneyCount", m_money).add("img_Secretary", m_secretary), memberName,
                        node);
}

void MsgBoxAddMoney::initInfo(int amount) {
    m_amount = amount;
    if (m_money) m_money->setString("+" + std::to_string(amount));
}

void MsgBoxAddMoney::clear() { close(); }
