// The older drinks window's info tip: one drink's stock, profit, stars, and the way to its three actions.
#include "drinks/TipDrinkWin.h"

#include <string>

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "drinks/DrinkRules.h"
#include "drinks/TipDrinkExtendWin.h"
#include "drinks/TipDrinkLevelUpWin.h"
#include "drinks/TipDrinkPurchaseWin.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RetinaTools.h"

namespace {

// Tag under which purchaseDrink looks for the arrow after GlobalWindows::addArrow; the two must
// agree.
constexpr int kArrowTag = 1000;

void setEnabled(engine::ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

}  // namespace

TipDrinkWin* TipDrinkWin::create() { return engine::createAutoreleased<TipDrinkWin>(); }

// Darkens every star, found by tags 1 to kStarCount. Because setDrink lights them, it has to come
// after this, or its stars would be dark again.
void TipDrinkWin::onEnter() {
    if (m_tips)
        for (int tag = 1; tag <= kStarCount; ++tag)
            GlobalDrawing::changeSpriteWithPlist(kDarkStar, dynamic_cast<engine::Sprite*>(m_tips->getChildByTag(tag)));
    DrinkTipWin::onEnter();
}

// Shows the drink and disables the actions it does not allow. Buttons are only disabled and stars
// only lit, so it relies on a fresh tip rather than one that has shown another drink.
void TipDrinkWin::setDrink(Drink* drink) {
    m_drink = drink;
    if (!m_drink) return;
    const Lang* lang = ConfigLogic::create()->getLangByCode(m_drink->code);
    if (m_name) m_name->setString(lang->name);
    if (m_info) m_info->setString(lang->desc);
    if (m_stock) m_stock->setString(std::to_string(m_drink->num) + "/" + std::to_string(m_drink->capacity));
    if (m_tips)
        for (int tag = 1; tag <= m_drink->level && tag <= kStarCount; ++tag)
            GlobalDrawing::changeSpriteWithPlist(kLitStar, dynamic_cast<engine::Sprite*>(m_tips->getChildByTag(tag)));
    if (m_drink->open) {
        // A running extension blocks only another extension; levelling up and restocking stay
        // open. A drink that is not open loses all three.
        if (m_drink->upgradeTime > 0) setEnabled(m_expand.get(), false);
        levelUpLimit();
    } else {
        setEnabled(m_expand.get(), false);
        setEnabled(m_levelUp.get(), false);
        setEnabled(m_purchase.get(), false);
    }
    // The profit of a single unit: sold at 30 and bought at 18 it shows 12, and it can go
    // negative.
    if (m_profit) m_profit->setString(std::to_string(m_drink->drinkCf.sellPrice - m_drink->drinkCf.buyPrice));
}

// Disables the level-up button at the top level, where no label is added, or when a requirement is
// unmet, where a label above the button names it.
void TipDrinkWin::levelUpLimit() {
    if (!m_drink) return;
    if (m_drink->level >= kTopLevel) {
        setEnabled(m_levelUp.get(), false);
        return;
    }
    bool vip = false;
    // A result of 0 means nothing stands in the way. Otherwise it is the level to reach, and the
    // flag tells a VIP level from an ordinary one.
    const int unlock = DrinkRules::levelUpRequirement(m_drink.get(), &vip);
    if (unlock == 0) return;
    setEnabled(m_levelUp.get(), false);
    // The button is already disabled by now, so only the label depends on this. An existing label
    // stops a second call from stacking another on top.
    if (!m_levelUp || !m_levelUp->getParent() || getRequirementLabel()) return;
    // A result of 3 with the flag set reads "需求VIP等级：3".
    const std::string text = (vip ? "需求VIP等级：" : "需求等级：") + std::to_string(unlock);
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Helvetica", RetinaTools::RetinaScale(15));
    label->setColor(engine::Color3B(255, 81, 100));
    label->setPosition(m_levelUp->getPositionX(), m_levelUp->getPositionY() + RetinaTools::RetinaScale(30));
    // The label joins the button's parent because its position was taken from the button's, which
    // is in the parent's coordinates. The tag lets getRequirementLabel find it again.
    m_levelUp->getParent()->addChild(label, 0, kRequirementTag);
}

// The label is not kept in a member but looked up by tag, so the result is null until levelUpLimit
// has added it.
engine::LabelTTF* TipDrinkWin::getRequirementLabel() const {
    engine::Node* parent = m_levelUp ? m_levelUp->getParent() : nullptr;
    return parent ? dynamic_cast<engine::LabelTTF*>(parent->getChildByTag(kRequirementTag)) : nullptr;
}

void TipDrinkWin::extendDrink(engine::Ref*, engine::ControlEvent) {
    // Holds the tip while another takes its place, since m_drink is still read after openInPlace.
    engine::RefPtr<TipDrinkWin> self(this);
    if (auto* tip = dynamic_cast<TipDrinkExtendWin*>(openInPlace(
            TipDrinkExtendWin::kLayoutFile, TipDrinkExtendWin::kClassName, TipDrinkExtendWinLoader::loader())))
        tip->setDrink(m_drink.get());
    // Runs even if the new tip could not be opened or has another class.
    close();
}

void TipDrinkWin::levelUpDrink(engine::Ref*, engine::ControlEvent) {
    engine::RefPtr<TipDrinkWin> self(this);
    if (auto* tip = dynamic_cast<TipDrinkLevelUpWin*>(openInPlace(
            TipDrinkLevelUpWin::kLayoutFile, TipDrinkLevelUpWin::kClassName, TipDrinkLevelUpWinLoader::loader())))
        tip->setDrink(m_drink.get());
    close();
}

void TipDrinkWin::purchaseDrink(engine::Ref*, engine::ControlEvent) {
    engine::RefPtr<TipDrinkWin> self(this);
    auto* tip = dynamic_cast<TipDrinkPurchaseWin*>(openInPlace(
        TipDrinkPurchaseWin::kLayoutFile, TipDrinkPurchaseWin::kClassName, TipDrinkPurchaseWinLoader::loader()));
    if (tip) {
        tip->setDrink(m_drink.get());
        // Task type 1 adds an arrow to the restock tip; with other values the tip opens without
        // one.
        if (m_taskType == 1) {
            GlobalWindows::addArrow(tip);
            if (engine::Node* arrow = tip->getChildByTag(kArrowTag)) {
                const engine::Size& size = tip->getContentSize();
                // Placed in proportion to the tip: at 400 by 200 the arrow stands at 344, 150,
                // drawn at half size.
                arrow->setPosition(0.86f * size.width, 0.75f * size.height);
                arrow->setScale(0.5f);
            }
        }
    }
    close();
}

engine::SEL_CCControlHandler TipDrinkWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    // The layout's names differ from the methods': "on_btn_WineExpand" leads to extendDrink, and
    // so on. Renaming a method is harmless, but changing a string breaks the link to the layout.
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"on_btn_WineExpand", cccontrol_selector(TipDrinkWin::extendDrink)},
               {"on_btn_WineLevelup", cccontrol_selector(TipDrinkWin::levelUpDrink)},
               {"on_btn_WinePurchase", cccontrol_selector(TipDrinkWin::purchaseDrink)}});
}

bool TipDrinkWin::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lay_Tips", m_tips)
                            .add("lab_WineName", m_name)
                            .add("lab_WineStock", m_stock)
                            .add("lab_WineProfit", m_profit)
                            .add("lab_WineInfo", m_info)
                            .add("btn_WineExpand", m_expand)
                            .add("btn_WineLevelup", m_levelUp)
                            .add("btn_WinePurchase", m_purchase),
                        name, node);
}
