// The drink button on party furniture.
#include "drinks/DrinkButton.h"

#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "data/VipConfig.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyBuyWine.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"

// Runs a button that shows a drink's picture and level, opens the purchase window when tapped and
// can be locked for a cool-down. setDrinkName() and setLevel() fill in the state that a tap reads
// later: the code picks the drink, the level scales the price. startCoolDown() hangs a timer on
// the parent node, next to the button, and coolDownCallBack() takes it away when the delay ends.
// Call setLevel() before startCoolDown(), whose grey copy is made from the picture name stored
// there.
DrinkButton* DrinkButton::create() { return engine::createAutoreleased<DrinkButton>(); }

engine::SEL_MenuHandler DrinkButton::onResolveCCBCCMenuItemSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_MenuHandler>(selectorName, {});
}

engine::SEL_CCControlHandler DrinkButton::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_WineButton", cccontrol_selector(DrinkButton::onDrinkButtonClicked)}});
}

bool DrinkButton::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("btn_WineButton", m_button).add("img_WineIcon", m_icon), memberName, node);
}

void DrinkButton::setDrinkName(const std::string& picture, const std::string& code) {
    drinkCode = code;
    GlobalDrawing::changeSpriteWithPlist(picture + ".png", m_icon.get());
    // Only direct children are searched; Grouped ties particles already emitted to the movement of
    // their node.
    for (engine::Node* child : getChildren())
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child))
            particles->setPositionType(engine::ParticlePositionType::Grouped);
}

void DrinkButton::setLevel(int buttonLevel) {
    level = buttonLevel;
    char name[48];
    std::snprintf(name, sizeof name, "btn_WineButton_%d.png", buttonLevel);
    buttonImage = name;
    // The control states are bit values, hence 1, 2 and 4 and not a running count.
    for (int state : {1, 2, 4}) GlobalDrawing::changeButtonWithPlist(buttonImage, m_button.get(), state);
}

// Looked up by tag at each call, so there is no pointer to keep in step when the timer is removed.
engine::ProgressTimer* DrinkButton::getTimer() const {
    return getParent() ? dynamic_cast<engine::ProgressTimer*>(getParent()->getChildByTag(kTimerTag)) : nullptr;
}

void DrinkButton::startCoolDown(float seconds) {
    coolingDown = true;
    engine::Node* parent = getParent();
    engine::ProgressTimer* timer = getTimer();
    // A timer already there is reused, so the tag names one node.
    if (parent && !timer) {
        engine::Sprite* grey = engine::Sprite::createWithSpriteFrameName(buttonImage);
        if (!grey) grey = engine::Sprite::create();  // no such frame: an empty grey copy
        grey->setColor(engine::Color3B(127, 127, 127));
        timer = engine::ProgressTimer::create(grey);
        timer->setTag(kTimerTag);
        timer->setPosition(engine::Point(0, 0));
        parent->addChild(timer, kTimerZOrder);
    }
    if (m_button) m_button->setEnabled(false);
    if (timer) timer->runAction(engine::ProgressFromTo::create(seconds, 100, 0));
    // The wait runs on the button itself, so the cool-down can end even when no timer was made.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds),
                                 engine::CallFunc::create(this, callfunc_selector(DrinkButton::coolDownCallBack))));
}

void DrinkButton::coolDownCallBack() {
    if (getParent()) getParent()->removeChildByTag(kTimerTag, true);
    coolingDown = false;
    if (m_button) m_button->setEnabled(true);
}

void DrinkButton::onDrinkButtonClicked(engine::Ref*, engine::ControlEvent) {
    ConfigLogic* config = ConfigLogic::create();
    // Level 0 pays the table price once, level 2 three times: a pay of 50 then gives 150.
    const int price = config->getPartyDrinkPay(drinkCode) * (level + 1);
    const Lang* lang = config->getLangByCode(drinkCode);
    const std::string name = lang ? lang->name : drinkCode;
    const std::string title = name + "饮品配方";
    const PlayerRes& own = GlobalPlayers::get()->ownPlayer.res;
    const VipConfig* vip = config->getVipConfig(GlobalPlayers::get()->ownPlayer.vip);
    char purchases[32];
    // With buyTimes 3, addBuyTimes 5 and partyDrink 2 the text is "3/7"; a VIP level without a row
    // adds nothing.
    std::snprintf(purchases, sizeof purchases, "%d/%d", own.buyTimes, own.addBuyTimes + (vip ? vip->partyDrink : 0));
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    PartyBuyWine::show(scene, drinkCode, name, price, PartyBuyWine::kTenPrice, title, purchases);
}
