// The second design of the premises browser.
#include "club/UIMovingHouseLayer.h"

#include <cstdio>

#include "club/MapLogic.h"
#include "club/MapRootLayer.h"
#include "data/SceneConfig.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"

// Lets the player page through the club premises and move to another one. Entering the scene reads
// the figures into m_premises and draws the premises whose number is in m_premises.shown; the left
// and right buttons change that number and draw again. Moving hands over to MapLogic, while
// closing removes the layer. Both switch the map root's replace-house button back on.
UIMovingHouseLayer* UIMovingHouseLayer::create() { return engine::createAutoreleased<UIMovingHouseLayer>(); }

bool UIMovingHouseLayer::init() {
    if (!engine::Layer::init()) return false;
    // Must be set before onEnter, whose setInfo draws the premises with this number.
    m_premises.shown = 1;
    setTouchEnabled(true);
    return true;
}

void UIMovingHouseLayer::onEnter() {
    engine::Layer::onEnter();
    setInfo();
}

void UIMovingHouseLayer::registerWithTouchDispatcher() { PremisesBrowser::swallowTouches(this); }

// Claiming the touch is what makes the swallowing registration hold it back from the map.
bool UIMovingHouseLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIMovingHouseLayer::setInfo() {
    m_premises.read(kSceneCount);
    switchScene();
}

// Draws what m_premises.shown names: number 3 loads "i_scene3.png". Without a row the old picture
// and name stay.
void UIMovingHouseLayer::switchScene() {
    const SceneConfig* row = m_premises.show(m_premises.shown);
    if (!row) return;
    char picture[32];
    std::snprintf(picture, sizeof picture, "i_scene%d.png", m_premises.shown);
    GlobalDrawing::changeSpriteWithPlist(picture, m_icon.get());
    if (m_name) m_name->setString(row->name);
}

void UIMovingHouseLayer::onLeftBtnClicked(engine::Ref*, engine::ControlEvent) {
    // A page call that gives false leaves the view as it is, with no redraw.
    if (m_premises.page(-1)) switchScene();
}

void UIMovingHouseLayer::onRightBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_premises.page(1)) switchScene();
}

void UIMovingHouseLayer::onMovingHouseBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (MapRootLayer* root = GlobalRegistry::get()->mapRootLayer) root->enableReplaceHouseButton();
    // The layer stays open; the club is rebuilt on the new premises.
    MapLogic::create()->sceneLevelUp();
}

void UIMovingHouseLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) {
    engine::RefPtr<UIMovingHouseLayer> keep(this);  // removing may release this
    removeFromParentAndCleanup(true);
    if (MapRootLayer* root = GlobalRegistry::get()->mapRootLayer) root->enableReplaceHouseButton();
}

engine::SEL_CCControlHandler UIMovingHouseLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    // The names and the method pointers run in the same order, left, right, move, close; keep them
    // in step when adding a button.
    return PremisesBrowser::resolve<UIMovingHouseLayer>(
        selectorName, {"onLeftBtnClicked", "onRightBtnClicked", "onMovingHouseBtnClicked", "onCloseBtnClicked"},
        &UIMovingHouseLayer::onLeftBtnClicked, &UIMovingHouseLayer::onRightBtnClicked,
        &UIMovingHouseLayer::onMovingHouseBtnClicked, &UIMovingHouseLayer::onCloseBtnClicked);
}

bool UIMovingHouseLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // The shared panel takes the seven figures and the move button; the picture and name are added
    // here because switchScene fills them itself.
    MemberBindings table =
        m_premises.bind({"m_movingHouseBtn", "m_maxHouseSizeLabel", "m_drinksIncomeLabel", "m_guestLabel",
                         "m_houseLevelLabel", "m_costlyDegreeLabel", "m_moneyLabel"});
    return BIND_MEMBERS(table.add("m_houseIconSprite", m_icon).add("m_houseNameLabel", m_name), memberName, node);
}
