// The newer level-up dialog: a drink's recipe against the player's storage, the gold option and the level-up.
#include "drinks/UILevelUpDrinkLayer.h"

#include <string>

#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "data/ItemConfig.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "drinks/DrinkRules.h"
#include "drinks/UIDrinkItemBar.h"
#include "drinks/UIDrinksLayer.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "net/NetNotifications.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/NamedHandlers.h"
#include "shop/UIMallSLLayer.h"

namespace {

// Compares a drink's recipe with what the player holds, lets gold stand in for missing materials
// and sends the level-up. init walks the four slots through setMeterial, which draws each one and
// feeds the tally in m_parts; the gold price and the all-materials flag are read only after that
// walk. setBuyState turns those results and the gold mode into the state of the OK button, so it
// has to run again after either changes. The closing handlers and onExit share restoreScrolling,
// which acts once per dialog.
constexpr int kRareType = 2;
// Children of a material slot.
constexpr int kCountTag = 1;
constexpr int kIconTag = 2;
constexpr int kNameTag = 3;
constexpr int kAskTag = 4;
// The tick of the gold mode, a child of the gold icon.
constexpr int kTickTag = 1;
// Colour of a slot's count while the player holds less than the recipe needs.
const engine::Color3B kShortColour(255, 50, 50);

// The layout's names of the members both level-up windows have.
constexpr DrinkLevelUpParts::Names kSharedMembers{
    "message", "levUpMoney", "toMoney", "okButton", "cashButton", {"meterial1", "meterial2", "meterial3", "meterial4"}};
// The handlers both level-up windows have: level-up in materials, in gold, and the four ask buttons.
const char* const kSharedHandlers[] = {"onControlOkClicked",     "onCashClicked",          "onAskForButton1Clicked",
                                       "onAskForButton2Clicked", "onAskForButton3Clicked", "onAskForButton4Clicked"};

}  // namespace

UILevelUpDrinkLayer::UILevelUpDrinkLayer() {
    setTag(kTag);
    setTouchEnabled(true);
}

UILevelUpDrinkLayer* UILevelUpDrinkLayer::create() { return engine::createAutoreleased<UILevelUpDrinkLayer>(); }

// Counts from 0 while the slots count from 1. The range check here also covers openAskLayer, which
// passes its index on unchecked.
const ItemObj* UILevelUpDrinkLayer::getMaterial(int index) const {
    if (index < 0 || index >= kSlots) return nullptr;
    return DrinkRules::recipeMaterial(m_row ? m_row->getDrink() : nullptr, index);
}

// Runs after the layout has bound the members, since unbound ones are skipped. The row is stored
// first because getMaterial reads the drink through it.
void UILevelUpDrinkLayer::init(UIDrinkItemBar* row) {
    m_row = row;
    const Drink* drink = row ? row->getDrink() : nullptr;
    if (m_parts.name) m_parts.name->setString(row ? row->getDrinkName() : std::string());
    if (!drink) return;
    if (m_parts.coins) m_parts.coins->setString(std::to_string(drink->nextLevelConfig.coins));
    // A drink at level 4 looks up the row for level 5. Without such a row there is no recipe to
    // draw, and the slots and the tally are left untouched.
    const DrinkCf* next = ConfigLogic::create()->getDrinkCf(drink->code, drink->level + 1);
    if (!next) return;
    // A rare drink's level-up cannot be paid in gold.
    if (next->type == kRareType) {
        // With its button disabled the player cannot switch gold mode on, so OK depends on the
        // materials alone.
        if (m_cashIcon) m_cashIcon->setVisible(false);
        if (m_parts.goldButton) m_parts.goldButton->setEnabled(false);
    }
    if (m_parts.prices) m_parts.prices->setString(std::to_string(next->sellPrice));
    // Has to come before the loop, as each filled slot adds to the tally started here.
    m_parts.startTally();
    for (int slot = 1; slot <= kSlots; ++slot) {
        const ItemObj* material = getMaterial(slot - 1);
        setMeterial(material, slot, material != nullptr);
    }
    if (m_cashTTF) m_cashTTF->setString(std::to_string(m_parts.goldPrice));
    // Holding exactly the price is enough here: 30 gold meets a price of 30. The result is kept
    // for setBuyState and is not refreshed while the dialog is open.
    m_cashMet = GlobalPlayers::get()->ownPlayer.res.cash >= m_parts.goldPrice;
    setBuyState();
}

// An empty slot is hidden, its ask button is disabled, and it leaves the tally alone, so a short
// recipe does not count as a missing material.
void UILevelUpDrinkLayer::setMeterial(const ItemObj* material, int slot, bool show) {
    engine::Sprite* sprite = getMaterialSlot(slot);
    if (!show || !material) {
        if (!sprite) return;
        sprite->setVisible(false);
        if (auto* ask = dynamic_cast<engine::ControlButton*>(sprite->getChildByTag(kAskTag))) ask->setEnabled(false);
        return;
    }
    // Tallied before the sprite is checked: a material whose slot is absent from the layout still
    // counts towards the price and the all-materials flag.
    const int held = m_parts.tally(*material);
    const int needed = material->num;
    if (!sprite) return;
    auto* count = dynamic_cast<engine::LabelTTF*>(sprite->getChildByTag(kCountTag));
    if (count) count->setString(std::to_string(held) + "/" + std::to_string(needed));
    // Holding 3 of 5 shows "3/5" in the short colour; 5 of 5 keeps the layout's colour.
    if (count && held < needed) count->setColor(kShortColour);
    if (auto* name = dynamic_cast<engine::LabelTTF*>(sprite->getChildByTag(kNameTag)))
        name->setString(ConfigLogic::create()->getLangByCode(material->code)->name);
    GlobalDrawing::changeSpriteWithPlist(material->config.icon + ".png",
                                         dynamic_cast<engine::Sprite*>(sprite->getChildByTag(kIconTag)));
}

// With a material missing, OK is enabled only while gold mode is on and the gold was enough at
// init; switching the mode off disables it again. With all materials held the mode makes no
// difference here.
void UILevelUpDrinkLayer::setBuyState() {
    if (m_parts.materialsButton) m_parts.materialsButton->setEnabled(m_parts.allMaterials || (m_cashMode && m_cashMet));
}

// Each call flips the mode. The flip comes first because the tick and the OK button are both set
// from the new value.
void UILevelUpDrinkLayer::selectCashMode() {
    m_cashMode = !m_cashMode;
    // Tag 1 is the tick under the gold icon; under a material slot the same number is the count
    // label.
    if (engine::Node* tick = m_cashIcon ? m_cashIcon->getChildByTag(kTickTag) : nullptr) tick->setVisible(m_cashMode);
    setBuyState();
}

void UILevelUpDrinkLayer::onEnter() {
    engine::Layer::onEnter();
    // The guide finds the dialog by the tag set in the constructor, and the base call has already
    // entered the layer at this point.
    GlobalWindows::showGameGuide(15, nullptr);
}

void UILevelUpDrinkLayer::onExit() {
    restoreScrolling();
    engine::Layer::onExit();
}

// Reached from the closing handlers and again from onExit, which also covers a removal that no
// button started.
void UILevelUpDrinkLayer::restoreScrolling() {
    if (m_scrollRestored) return;
    m_scrollRestored = true;
    UIDrinksLayer::resumeScrolling();
}

void UILevelUpDrinkLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool UILevelUpDrinkLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

// The gold is read afresh because OK can be enabled with too little of it: with all materials
// held, gold mode on, a price of 30 and 10 gold, the press posts the notice and returns with the
// dialog open and the list still.
void UILevelUpDrinkLayer::onControlOkClicked(engine::Ref*, engine::ControlEvent) {
    // The dialog stays over the list: the list stays still until it closes.
    if (m_cashMode && GlobalPlayers::get()->ownPlayer.res.cash < m_parts.goldPrice) {
        engine::NotificationCenter::getInstance()->postNotification(NetNotifications::kMsgCommandCashNotenough);
        return;
    }
    // Keeps the dialog alive through its own removal below, which may release the last other
    // reference.
    engine::RefPtr<UILevelUpDrinkLayer> self(this);
    restoreScrolling();
    if (const Drink* drink = m_row ? m_row->getDrink() : nullptr) DrinkLogic::create()->drinkUp(drink->id, drink->code);
    removeFromParentAndCleanup(true);
}

void UILevelUpDrinkLayer::onControlCancelClicked(engine::Ref*, engine::ControlEvent) {
    engine::RefPtr<UILevelUpDrinkLayer> self(this);
    restoreScrolling();
    removeFromParentAndCleanup(true);
}

void UILevelUpDrinkLayer::onCashClicked(engine::Ref*, engine::ControlEvent) { selectCashMode(); }

void UILevelUpDrinkLayer::onAskForButton1Clicked(engine::Ref*, engine::ControlEvent) { openAskLayer(0); }

void UILevelUpDrinkLayer::onAskForButton2Clicked(engine::Ref*, engine::ControlEvent) { openAskLayer(1); }

void UILevelUpDrinkLayer::onAskForButton3Clicked(engine::Ref*, engine::ControlEvent) { openAskLayer(2); }

void UILevelUpDrinkLayer::onAskForButton4Clicked(engine::Ref*, engine::ControlEvent) { openAskLayer(3); }

// An empty slot or a material without an item row ends here, before any window is opened.
void UILevelUpDrinkLayer::openAskLayer(int index) {
    const ItemObj* material = getMaterial(index);
    ItemConfig* row = material ? ConfigLogic::create()->getItemConfig(material->code) : nullptr;
    if (!row) return;
    // The picker is placed under the shared UI root and not under this dialog, so closing the
    // dialog does not take the picker with it.
    auto* picker = dynamic_cast<UIMallSLLayer*>(GlobalWindows::openSubUI(
        "shangcheng_sl.ccbi", "UIMallSLLayer", UIMallSLLayerLoader::loader(), UIDrinksLayer::uiRoot()));
    if (picker) picker->init(row, 1, 1);
}

engine::SEL_CCControlHandler UILevelUpDrinkLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    // The shared names and the handlers below are paired by position: the third name,
    // onAskForButton1Clicked, gets the third pointer. A change to the order of one list needs the
    // same change in the other.
    return NamedHandlers::resolve<UILevelUpDrinkLayer>(
        name, {{"onControlCancelClicked", cccontrol_selector(UILevelUpDrinkLayer::onControlCancelClicked)}},
        kSharedHandlers,
        {&UILevelUpDrinkLayer::onControlOkClicked, &UILevelUpDrinkLayer::onCashClicked,
         &UILevelUpDrinkLayer::onAskForButton1Clicked, &UILevelUpDrinkLayer::onAskForButton2Clicked,
         &UILevelUpDrinkLayer::onAskForButton3Clicked, &UILevelUpDrinkLayer::onAskForButton4Clicked});
}

bool UILevelUpDrinkLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    // The shared names include the four slot sprites, which are bound into m_meterials; the three
    // members added here belong to this dialog alone.
    return BIND_MEMBERS(m_parts.bind(kSharedMembers, m_meterials)
                            .add("cancelButton", m_cancelButton)
                            .add("cashTTF", m_cashTTF)
                            .add("cashIcon", m_cashIcon),
                        name, node);
}
