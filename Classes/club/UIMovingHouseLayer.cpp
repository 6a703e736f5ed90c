// The second design of the premises browser.
#include "club/UIMovingHouseLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "club/Bar.h"
#include "club/MapLogic.h"
#include "club/MapRootLayer.h"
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

UIMovingHouseLayer* UIMovingHouseLayer::create() { return engine::createAutoreleased<UIMovingHouseLayer>(); }

bool UIMovingHouseLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIMovingHouseLayer::onEnter() {
    engine::Layer::onEnter();
    setInfo();
}

void UIMovingHouseLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool UIMovingHouseLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

int UIMovingHouseLayer::lastScene() const {
    const int rows = m_scenes ? static_cast<int>(m_scenes->count()) : 0;
    return std::max(1, std::min(m_sceneCount, rows));
}

void UIMovingHouseLayer::setInfo() {
    m_scenes = ConfigLogic::create()->getAllScene();
    m_sceneCount = kSceneCount;
    const Bar* bar = MapLogic::create()->getMyBar();
    m_current = bar ? bar->sceneLevel : 0;
    m_shown = std::clamp(m_current + 1, 1, lastScene());
    switchScene();
}

void UIMovingHouseLayer::switchScene() {
    const SceneConfig* row = nullptr;
    if (m_scenes && m_shown >= 1 && static_cast<unsigned int>(m_shown) <= m_scenes->count())
        row = dynamic_cast<SceneConfig*>(m_scenes->objectAtIndex(static_cast<unsigned int>(m_shown - 1)));
    const bool next = row && m_shown == m_current + 1;
    if (m_move) {
        m_move->setVisible(next);
        m_move->setEnabled(next);
    }
    if (!row) return;
    const PlayerRes& own = GlobalPlayers::get()->ownPlayer.res;
    const struct {
        engine::LabelTTF* label;
        int have, need;
    } needs[] = {{m_level.get(), own.level, row->unlock},
                 {m_luxury.get(), own.degree, row->degree},
                 {m_money.get(), own.coins, row->coins}};
    char text[64];
    for (const auto& n : needs) {
        const bool shortOf = n.need > n.have;
        if (shortOf && m_move) m_move->setEnabled(false);
        if (!n.label) continue;
        n.label->setColor(shortOf ? kShort : kEnough);
        std::snprintf(text, sizeof text, "%d", n.need);
        n.label->setString(text);
    }
    std::snprintf(text, sizeof text, "i_scene%d.png", m_shown);
    GlobalDrawing::changeSpriteWithPlist(text, m_icon.get());
    std::snprintf(text, sizeof text, "%dx%d", row->row, row->col);
    if (m_size) m_size->setString(text);
    std::snprintf(text, sizeof text, "%d%s", row->add, "%");
    if (m_income) m_income->setString(text);
    if (m_name) m_name->setString(row->name);
}

void UIMovingHouseLayer::onLeftBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_shown <= 1) return;
    --m_shown;
    switchScene();
}

void UIMovingHouseLayer::onRightBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_shown >= lastScene()) return;
    ++m_shown;
    switchScene();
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
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onLeftBtnClicked", cccontrol_selector(UIMovingHouseLayer::onLeftBtnClicked)},
                       {"onRightBtnClicked", cccontrol_selector(UIMovingHouseLayer::onRightBtnClicked)},
                       {"onMovingHouseBtnClicked", cccontrol_selector(UIMovingHouseLayer::onMovingHouseBtnClicked)},
                       {"onCloseBtnClicked", cccontrol_selector(UIMovingHouseLayer::onCloseBtnClicked)}});
}

bool UIMovingHouseLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_movingHouseBtn", m_move)
                            .add("m_houseIconSprite", m_icon)
                            .add("m_maxHouseSizeLabel", m_size)
                            .add("m_drinksIncomeLabel", m_income)
                            .add("m_guestLabel", m_guests)
                            .add("m_houseLevelLabel", m_level)
                            .add("m_costlyDegreeLabel", m_luxury)
                            .add("m_moneyLabel", m_money)
                            .add("m_houseNameLabel", m_name),
                        memberName, node);
}
