// The premises browser: one premises level at a time, compared with the player's own resources.
#include "club/ViewMovingHouse.h"

#include <cstdio>

#include "club/MapLogic.h"
#include "club/MapRoot.h"
#include "data/SceneConfig.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"

// Shows one premises level at a time and lets the player page through them, ask for the move or
// close the window. On entering, the premises data is read up to kHighestLevel and showLevel draws
// the level that m_premises marks as shown. The labels and the go button are held by m_premises,
// while the two pictures are bound and exchanged here. The arrows change the shown level first and
// redraw only when that succeeded.
ViewMovingHouse* ViewMovingHouse::create() { return engine::createAutoreleased<ViewMovingHouse>(); }

bool ViewMovingHouse::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void ViewMovingHouse::registerWithTouchDispatcher() { PremisesBrowser::swallowTouches(this); }

bool ViewMovingHouse::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void ViewMovingHouse::onEnter() {
    engine::Layer::onEnter();
    // Has to come before showLevel, which draws from what is read here.
    m_premises.read(kHighestLevel);
    showLevel(m_premises.shown);
}

bool ViewMovingHouse::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    MemberBindings table = m_premises.bind({"btn_GotoThisMap", "lab_MaxExpandHome", "lab_AddWineReward", "m_guestLabel",
                                            "lab_LV", "lab_Luxious", "lab_CoinsNeed"});
    return BIND_MEMBERS(table.add("img_MapView", m_mapView).add("img_MapName", m_mapName), memberName, node);
}

engine::SEL_CCControlHandler ViewMovingHouse::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return PremisesBrowser::resolve<ViewMovingHouse>(
        selectorName, {"on_btn_MapMoveLeft", "on_btn_MapMoveRight", "on_btn_GotoThisMap", "on_btn_Close"},
        &ViewMovingHouse::on_btn_MapMoveLeft, &ViewMovingHouse::on_btn_MapMoveRight,
        &ViewMovingHouse::on_btn_GotoThisMap, &ViewMovingHouse::on_btn_Close);
}

void ViewMovingHouse::showLevel(int level) {
    // When the level cannot be shown, both pictures stay as they were.
    if (!m_premises.show(level)) return;
    char picture[32];
    // The buffer is reused for both names. The longer pattern has 17 fixed characters, so even an
    // 11-character int and the closing zero make 29 of the 32 bytes.
    std::snprintf(picture, sizeof picture, "img_Scene_%d.png", level);
    GlobalDrawing::changeSpriteWithPlist(picture, m_mapView.get());
    std::snprintf(picture, sizeof picture, "img_Map_Name_%d.png", level);
    GlobalDrawing::changeSpriteWithPlist(picture, m_mapName.get());
}

void ViewMovingHouse::on_btn_MapMoveLeft(engine::Ref*, engine::ControlEvent) {
    // A refused step leaves the current level on display without a redraw.
    if (m_premises.page(-1)) showLevel(m_premises.shown);
}

void ViewMovingHouse::on_btn_MapMoveRight(engine::Ref*, engine::ControlEvent) {
    if (m_premises.page(1)) showLevel(m_premises.shown);
}

void ViewMovingHouse::on_btn_GotoThisMap(engine::Ref*, engine::ControlEvent) {
    if (MapRoot* root = GlobalRegistry::get()->mapRoot) root->enableReplaceHouseButton();
    // The browser stays until the club is rebuilt on the new premises.
    MapLogic::create()->sceneLevelUp();
}

void ViewMovingHouse::on_btn_Close(engine::Ref*, engine::ControlEvent) {
    if (MapRoot* root = GlobalRegistry::get()->mapRoot) root->enableReplaceHouseButton();
    // May release this; nothing of it is touched after.
    removeFromParentAndCleanup(true);
}
