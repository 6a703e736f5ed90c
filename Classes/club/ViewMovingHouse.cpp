// The premises browser: one premises level at a time, compared with the player's own resources.
#include "club/ViewMovingHouse.h"

#include <algorithm>
#include <cstdio>

#include "club/Bar.h"
#include "club/MapLogic.h"
#include "club/MapRoot.h"
#include "data/ConfigLogic.h"
#include "data/SceneConfig.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"

namespace {

const engine::Color3B kShort(255, 0, 0);
const engine::Color3B kEnough(0, 255, 0);

}  // namespace

ViewMovingHouse* ViewMovingHouse::create() { return engine::createAutoreleased<ViewMovingHouse>(); }

bool ViewMovingHouse::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void ViewMovingHouse::onEnter() {
    engine::Layer::onEnter();
    m_rows = ConfigLogic::create()->getAllScene();
    const int rows = m_rows ? static_cast<int>(m_rows->count()) : 0;
    m_highest = std::max(1, std::min(kHighestLevel, rows));
    const Bar* bar = MapLogic::create()->getMyBar();
    m_current = bar ? bar->sceneLevel : 0;
    m_shown = std::clamp(m_current + 1, 1, m_highest);
    showLevel(m_shown);
}

void ViewMovingHouse::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool ViewMovingHouse::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::SEL_CCControlHandler ViewMovingHouse::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_MapMoveLeft", cccontrol_selector(ViewMovingHouse::on_btn_MapMoveLeft)},
                       {"on_btn_MapMoveRight", cccontrol_selector(ViewMovingHouse::on_btn_MapMoveRight)},
                       {"on_btn_GotoThisMap", cccontrol_selector(ViewMovingHouse::on_btn_GotoThisMap)},
                       {"on_btn_Close", cccontrol_selector(ViewMovingHouse::on_btn_Close)}});
}

bool ViewMovingHouse::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("btn_GotoThisMap", m_go)
                            .add("img_MapView", m_mapView)
                            .add("lab_MaxExpandHome", m_maxSize)
                            .add("lab_AddWineReward", m_reward)
                            .add("m_guestLabel", m_guests)
                            .add("lab_LV", m_level)
                            .add("lab_Luxious", m_luxury)
                            .add("lab_CoinsNeed", m_coins)
                            .add("img_MapName", m_mapName),
                        memberName, node);
}

void ViewMovingHouse::showLevel(int level) {
    const SceneConfig* row = nullptr;
    if (m_rows && level >= 1 && static_cast<unsigned int>(level) <= m_rows->count())
        row = dynamic_cast<SceneConfig*>(m_rows->objectAtIndex(static_cast<unsigned int>(level - 1)));
    bool canGo = row && level == m_current + 1;
    if (row) {
        const PlayerRes& own = GlobalPlayers::get()->ownPlayer.res;
        const struct {
            engine::LabelTTF* label;
            int have, need;
        } needs[] = {{m_level.get(), own.level, row->unlock},
                     {m_luxury.get(), own.degree, row->degree},
                     {m_coins.get(), own.coins, row->coins}};
        for (const auto& n : needs) {
            if (n.have < n.need) canGo = false;
            if (!n.label) continue;
            n.label->setString(std::to_string(n.need));
            n.label->setColor(n.have < n.need ? kShort : kEnough);
        }
        char text[64];
        std::snprintf(text, sizeof text, "img_Scene_%d.png", level);
        GlobalDrawing::changeSpriteWithPlist(text, m_mapView.get());
        std::snprintf(text, sizeof text, "img_Map_Name_%d.png", level);
        GlobalDrawing::changeSpriteWithPlist(text, m_mapName.get());
        std::snprintf(text, sizeof text, "%dx%d", row->row, row->col);
        if (m_maxSize) m_maxSize->setString(text);
        std::snprintf(text, sizeof text, "%d%s", row->add, "%");
        if (m_reward) m_reward->setString(text);
    }
    if (m_go) {
        // Shown only for the next premises, and usable only when nothing is short.
        m_go->setVisible(row && level == m_current + 1);
        m_go->setEnabled(canGo);
    }
}

void ViewMovingHouse::on_btn_MapMoveLeft(engine::Ref*, engine::ControlEvent) {
    if (m_shown <= 1) return;
    showLevel(--m_shown);
}

void ViewMovingHouse::on_btn_MapMoveRight(engine::Ref*, engine::ControlEvent) {
    if (m_shown >= m_highest) return;
    showLevel(++m_shown);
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
