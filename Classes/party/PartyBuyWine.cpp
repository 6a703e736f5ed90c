// The party drink box: the prices, what the own player may buy, and the purchase notice.
#include "party/PartyBuyWine.h"

#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/Player.h"
#include "data/VipConfig.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "mail/SecretaryLogic.h"
#include "party/PartyNotifications.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Offers one drink singly or as a pack and announces the choice, leaving the request to whoever
// observes the notification. show() opens the layout, which binds the labels and buttons, and then
// initInfo fills them and disables what the own player cannot buy. Both purchase buttons end in
// buy(), which posts the drink's code with the pack and closes the box.
PartyBuyWine* PartyBuyWine::create() { return engine::createAutoreleased<PartyBuyWine>(); }

PartyBuyWine* PartyBuyWine::show(engine::Node* parent, const std::string& code, const std::string& name, int oncePrice,
                                 int tenPrice, const std::string& recipe, const std::string& purchases) {
    // The cast also turns a failed opening into null, so the box is filled only when it exists and
    // its controls are bound.
    auto* box = dynamic_cast<PartyBuyWine*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, PartyBuyWineLoader::loader(), parent));
    if (box) box->initInfo(code, name, oncePrice, tenPrice, recipe, purchases);
    return box;
}

engine::SEL_MenuHandler PartyBuyWine::onResolveCCBCCMenuItemSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_MenuHandler>(selectorName, {});
}

engine::SEL_CCControlHandler PartyBuyWine::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_PartyDrink10", cccontrol_selector(PartyBuyWine::on_btn_PartyDrink10)},
                       {"on_btn_PartyDrink1", cccontrol_selector(PartyBuyWine::on_btn_PartyDrink1)},
                       {"on_btn_Close", cccontrol_selector(PartyBuyWine::on_btn_Close)}});
}

bool PartyBuyWine::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_WineName", m_name)
                            .add("lab_CostOnce", m_costOnce)
                            .add("lab_CostTen", m_costTen)
                            .add("lab_DropItem", m_recipe)
                            .add("lab_DrinkCount", m_count)
                            .add("btn_PartyDrink10", m_ten)
                            .add("btn_PartyDrink1", m_once)
                            .add("btn_Close", m_close)
                            .add("img_Secretary", m_secretary),
                        memberName, node);
}

void PartyBuyWine::initInfo(const std::string& code, const std::string& name, int oncePrice, int tenPrice,
                            const std::string& recipe, const std::string& purchases) {
    m_code = code;
    // 32 bytes hold the longest text written here: "img_Secretary_" (14), an int of up to 11
    // characters, ".png" (4) and the closing zero make 30.
    char text[32];
    if (m_name) m_name->setString(name);
    std::snprintf(text, sizeof text, "%d", oncePrice);
    if (m_costOnce) m_costOnce->setString(text);
    std::snprintf(text, sizeof text, "%d", tenPrice);
    if (m_costTen) m_costTen->setString(text);
    if (m_recipe) m_recipe->setString(recipe);
    if (m_count) m_count->setString(purchases);

    const Player& own = GlobalPlayers::get()->ownPlayer;
    // The single drink is paid in coins and the pack in cash; holding exactly the price is enough.
    // Buttons are only ever switched off here, so initInfo expects a newly opened box: a second
    // call would not enable them again.
    if (m_once && own.res.coins < oncePrice) m_once->setEnabled(false);
    if (m_ten && own.res.cash < tenPrice) m_ten->setEnabled(false);
    const VipConfig* vip = ConfigLogic::create()->getVipConfig(own.vip);
    // With a VIP allowance of 5 and 2 extra purchases the limit is 7: after 6 purchases the single
    // button stays on, after 7 it goes off. Without a VIP entry only the extra purchases count.
    // The pack is not held to this limit.
    const int allowance = (vip ? vip->partyDrink : 0) + own.res.addBuyTimes;
    if (m_once && own.res.buyTimes >= allowance) m_once->setEnabled(false);

    std::snprintf(text, sizeof text, "img_Secretary_%d.png", SecretaryLogic::create()->getSecretaryKey());
    if (m_secretary) GlobalDrawing::changeSpriteWithPlist(text, m_secretary.get());
}

void PartyBuyWine::buy(const char* pack) {
    engine::Dictionary* purchase = engine::Dictionary::create();
    purchase->setObject(engine::String::create(m_code), "c");
    purchase->setObject(engine::String::create(pack), "t");
    // Observers run inside postNotification and may remove the box, so this reference keeps it
    // valid for the removal that follows.
    engine::RefPtr<PartyBuyWine> keep(this);
    // The dictionary is autoreleased, so an observer that needs it after the current frame must
    // retain it.
    engine::NotificationCenter::getInstance()->postNotification(PartyNotifications::kPartyBuyDrink, purchase);
    removeFromParentAndCleanup(true);
}

// The argument is the pack's code and not a quantity: "1" stands for the ten drinks, "0" for the
// single one.
void PartyBuyWine::on_btn_PartyDrink10(engine::Ref*, engine::ControlEvent) { buy("1"); }

void PartyBuyWine::on_btn_PartyDrink1(engine::Ref*, engine::ControlEvent) { buy("0"); }

void PartyBuyWine::on_btn_Close(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }
