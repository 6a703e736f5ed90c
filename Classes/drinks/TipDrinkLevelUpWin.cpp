// The older level-up tip: a drink's recipe against the player's storage, paid in materials or in gold.
#include "drinks/TipDrinkLevelUpWin.h"

#include <string>

#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/Player.h"
#include "drinks/DrinkLogic.h"
#include "drinks/DrinkRules.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/NamedHandlers.h"
#include "shell/hub/RootWin.h"
#include "social/WineNeedFromFriendWin.h"

namespace {

// Compared with the type in the config row of the next level; a match rules out paying in gold.
constexpr int kRareType = 2;
const engine::Color3B kShortColour(225, 50, 150);
const engine::Color3B kHeldColour(0, 245, 0);

void setEnabled(engine::ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

// The layout's names of the members both level-up windows have.
constexpr DrinkLevelUpParts::Names kSharedMembers{
    "lab_WineName",     "lab_ExpandCostCashNumber",
    "lab_WineLevelup",  "btn_WineLevelup",
    "btn_CoinsLevelup", {"lay_Material_1", "lay_Material_2", "lay_Material_3", "lay_Material_4"}};
// The handlers both level-up windows have: level-up in materials, in gold, and the four ask buttons.
const char* const kSharedHandlers[] = {"on_btn_WineLevelup", "on_btn_CoinsLevelup", "on_btn_GetHelp_1",
                                       "on_btn_GetHelp_2",   "on_btn_GetHelp_3",    "on_btn_GetHelp_4"};

}  // namespace

TipDrinkLevelUpWin* TipDrinkLevelUpWin::create() { return engine::createAutoreleased<TipDrinkLevelUpWin>(); }

// The index counts from 0, whereas the layout's slots count from 1. The item belongs to the drink,
// so the pointer is good only as long as the drink is held.
const ItemObj* TipDrinkLevelUpWin::getDrinkMeterial(int index) const {
    return DrinkRules::recipeMaterial(m_drink.get(), index);
}

// The order matters: the tally is restarted first, even for a null drink, so nothing counted for
// an earlier one stays. Then every slot is filled, and only after that are the materials flag and
// the gold price read for the buttons.
void TipDrinkLevelUpWin::setDrink(Drink* drink) {
    m_drink = drink;
    m_parts.startTally();
    if (!m_drink) return;
    ConfigLogic* config = ConfigLogic::create();
    if (m_parts.name) m_parts.name->setString(config->getLangByCode(m_drink->code)->name);
    // Slot 1 shows index 0 and slot 4 shows index 3, the special material.
    for (int slot = 1; slot <= kSlots; ++slot) setMeterial(getDrinkMeterial(slot - 1), slot);
    const int coins = m_drink->nextLevelConfig.coins;
    if (m_parts.coins) m_parts.coins->setString(std::to_string(coins));
    const Player& own = GlobalPlayers::get()->ownPlayer;
    // Materials alone are not enough: the coins price must be covered too. With all materials and
    // a price of 500, 500 coins enable the button and 499 do not.
    setEnabled(m_parts.materialsButton.get(), m_parts.allMaterials && own.res.coins >= coins);
    // This button is only ever disabled here, never enabled again, so a tip reused for another
    // drink would keep it off.
    if (own.res.cash < m_parts.goldPrice) setEnabled(m_parts.goldButton.get(), false);
    // A null row means there is no level above the current one. Both buttons are then disabled and
    // the price label is left alone, since the lines below read from the row.
    const DrinkCf* next = config->getDrinkCf(m_drink->code, m_drink->level + 1);
    if (!next) {
        setEnabled(m_parts.materialsButton.get(), false);
        setEnabled(m_parts.goldButton.get(), false);
        return;
    }
    if (next->type == kRareType) setEnabled(m_parts.goldButton.get(), false);
    // Shows the selling price now and after the level-up, such as "120 >> 150".
    if (m_parts.prices)
        m_parts.prices->setString(std::to_string(m_drink->drinkCf.sellPrice) + " >> " +
                                  std::to_string(next->sellPrice));
}

// Fills one slot and adds its material to the tally. An empty slot is hidden and adds nothing, so
// a recipe with fewer materials is not held back by it.
void TipDrinkLevelUpWin::setMeterial(const ItemObj* material, int slot) {
    engine::Layer* layer = getMaterialSlot(slot);
    if (!material) {
        if (layer) layer->setVisible(false);
        return;
    }
    // Runs before the check for a missing layer, so a material the layout has no place for still
    // counts towards the totals that setDrink reads.
    const int held = m_parts.tally(*material);
    const bool shortOf = held < material->num;
    if (!layer) return;
    // The cast gives null both for a missing child and for one that is not a label, and the text
    // is then skipped.
    if (auto* count = dynamic_cast<engine::LabelTTF*>(layer->getChildByTag(kCountTag))) {
        // With 4 held and 5 needed this reads "（4 / 5）" in the short colour; 5 of 5 gets the held
        // colour.
        count->setString("（" + std::to_string(held) + " / " + std::to_string(material->num) + "）");
        count->setColor(shortOf ? kShortColour : kHeldColour);
    }
    if (auto* name = dynamic_cast<engine::LabelTTF*>(layer->getChildByTag(kNameTag)))
        name->setString("[ " + ConfigLogic::create()->getLangByCode(material->code)->name + " ]");
}

void TipDrinkLevelUpWin::on_btn_WineLevelup(engine::Ref*, engine::ControlEvent) {
    // Keeps the tip, and with it the drink, alive until the handler returns, whatever close()
    // releases.
    engine::RefPtr<TipDrinkLevelUpWin> self(this);
    if (m_drink) DrinkLogic::create()->drinkUp(m_drink->id, m_drink->code);
    close();
}

// Sends no request itself. It only opens the confirmation box, handing over the command name and
// the drink's code and id, and then closes the tip.
void TipDrinkLevelUpWin::on_btn_CoinsLevelup(engine::Ref*, engine::ControlEvent) {
    engine::RefPtr<TipDrinkLevelUpWin> self(this);
    if (m_drink) {
        // The drink's name goes in as an argument, never as the format.
        engine::String* text = engine::String::createWithFormat(
            kGoldFormat, m_parts.goldPrice, ConfigLogic::create()->getLangByCode(m_drink->code)->name.c_str());
        // The dictionary stores objects, so the numeric id goes in as text and whoever reads it
        // has to convert it back.
        auto* drink = engine::Dictionary::create();
        drink->setObject(engine::String::create(m_drink->code), "code");
        drink->setObject(engine::String::create(std::to_string(m_drink->id)), "id");
        GlobalWindows::showMessageBox(
            CommonMessage::createWithMessage(text->getString(), "MsgCommand_DRINK_UP", "", drink));
    }
    close();
}

// The ask buttons are numbered from 1 and the materials from 0, so button 4 asks for index 3.
void TipDrinkLevelUpWin::on_btn_GetHelp_1(engine::Ref*, engine::ControlEvent) { askForMeterial(getDrinkMeterial(0)); }
void TipDrinkLevelUpWin::on_btn_GetHelp_2(engine::Ref*, engine::ControlEvent) { askForMeterial(getDrinkMeterial(1)); }
void TipDrinkLevelUpWin::on_btn_GetHelp_3(engine::Ref*, engine::ControlEvent) { askForMeterial(getDrinkMeterial(2)); }
void TipDrinkLevelUpWin::on_btn_GetHelp_4(engine::Ref*, engine::ControlEvent) { askForMeterial(getDrinkMeterial(3)); }

// Both checks come before the window is opened, so none is created without a material to ask for
// or a frame to hold it. If the opened node is not of the expected class, the frame keeps its
// content but the tip still closes.
void TipDrinkLevelUpWin::askForMeterial(const ItemObj* material) {
    RootWin* frame = GlobalRegistry::get()->rootWin;
    if (!material || !frame) return;
    // The material pointer leads into the drink held by this tip; without this reference, losing
    // the tip midway could leave the pointer dangling.
    engine::RefPtr<TipDrinkLevelUpWin> self(this);
    auto* window = dynamic_cast<WineNeedFromFriendWin*>(
        GlobalWindows::openSubUI(kAskLayoutFile, kAskClassName, WineNeedFromFriendWinLoader::loader(), nullptr));
    if (window) {
        frame->changeContent(window);
        window->setItemObj(material);  // held by the drink, which this tip holds
    }
    close();
}

engine::SEL_CCControlHandler TipDrinkLevelUpWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    // Names and methods are paired by position, so this list must keep the order of
    // kSharedHandlers: its third entry answers to "on_btn_GetHelp_1".
    return NamedHandlers::resolve<TipDrinkLevelUpWin>(
        name, {}, kSharedHandlers,
        {&TipDrinkLevelUpWin::on_btn_WineLevelup, &TipDrinkLevelUpWin::on_btn_CoinsLevelup,
         &TipDrinkLevelUpWin::on_btn_GetHelp_1, &TipDrinkLevelUpWin::on_btn_GetHelp_2,
         &TipDrinkLevelUpWin::on_btn_GetHelp_3, &TipDrinkLevelUpWin::on_btn_GetHelp_4});
}

bool TipDrinkLevelUpWin::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    // The four material layers land in m_materials, which setMeterial reaches through
    // getMaterialSlot.
    return BIND_MEMBERS(m_parts.bind(kSharedMembers, m_materials).add("lay_Tips", m_tips), name, node);
}
