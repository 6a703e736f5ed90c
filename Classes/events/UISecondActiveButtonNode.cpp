// One tab of the activity window and the panels it opens.
#include "events/UISecondActiveButtonNode.h"

#include "data/ConfigLogic.h"
#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/Active.h"
#include "events/EventLogic.h"
#include "events/UIActiveDegreeLayer.h"
#include "events/UICarnivalLayer.h"
#include "events/UIFlashSaleLayer.h"
#include "events/UIFoolsDayLayer.h"
#include "events/UIGoldCostActiveLayer.h"
#include "events/UIRankActiveLayer.h"
#include "events/UISecondActiveRootLayer.h"
#include "events/UISendIntegralLayer.h"
#include "events/UISpringActiveA.h"
#include "events/UISpringActiveB.h"
#include "events/UISpringFinancial.h"
#include "events/UISpringLove.h"
#include "events/UISpringYuanxiao.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIOpenVipLayer.h"

namespace {

// Acts as one tab of the activity window: a click makes it the current tab, removes the old panel
// and opens the one for its index. setSprite stores that index, which picks both the pictures and
// the branch in createUI. Tabs 1 to 3 open their panel straight away; tabs 0 and 4 first register
// an observer, ask for data, and build the panel when the notification comes. Panels go through
// openPanel, which puts them into the window found through the hub, and the window keeps the
// current tab and panel that late notifications are checked against.
constexpr const char* kNormal[] = {"hd_148.png", "hd_067.png", "hd_069.png", "hd_073.png", "hd_077.png"};
// Parallel to kNormal, one entry per tab. setSprite checks the index against kTabs, not against
// the array length, so both arrays need at least kTabs entries.
constexpr const char* kSelected[] = {"hd_147.png", "hd_066.png", "hd_068.png", "hd_072.png", "hd_076.png"};
constexpr const char* kEndedText = "本活动已结束";
constexpr const char* kEndedTitle = "提示";

// Looked up again at each use rather than stored, as the window may be gone when a notification
// arrives; callers check for null.
UISecondActiveRootLayer* window() { return Global::instance()->secondActiveRootLayer; }

}  // namespace

UISecondActiveButtonNode::~UISecondActiveButtonNode() {
    // The observers' lambdas capture this, so one left registered would call into a destroyed tab.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

UISecondActiveButtonNode* UISecondActiveButtonNode::create() {
    return engine::createAutoreleased<UISecondActiveButtonNode>();
}

bool UISecondActiveButtonNode::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UISecondActiveButtonNode::onEnter() {
    engine::Layer::onEnter();
    // The marker stays hidden until a click selects the tab.
    if (m_marker) m_marker->setVisible(false);
}

void UISecondActiveButtonNode::setSprite(int index) {
    // Stored before the range check: an index without pictures is still kept, and createSpringB
    // tells 5 from 6 by it.
    m_index = index;
    if (index < 0 || index >= UISecondActiveRootLayer::kTabs) return;
    Global::changeButtonWithPlist(kNormal[index], m_button.get(), engine::kControlStateNormal);
    Global::changeButtonWithPlist(kSelected[index], m_button.get(), engine::kControlStateHighlighted);
    // The chosen tab is disabled by onClicked, so the disabled state takes the selected picture to
    // keep it looking chosen.
    Global::changeButtonWithPlist(kSelected[index], m_button.get(), engine::kControlStateDisabled);
}

void UISecondActiveButtonNode::onClicked(engine::Ref*, engine::ControlEvent) {
    UISecondActiveRootLayer* w = window();
    if (!w) return;
    // The old tab is reset before this one is set. If both are the same tab, it still ends up
    // disabled and marked.
    if (UISecondActiveButtonNode* previous = w->getCurrentActiveButtonNode()) {
        if (previous->m_button) previous->m_button->setEnabled(true);
        if (previous->m_marker) previous->m_marker->setVisible(false);
    }
    w->setCurrentActiveButtonNode(this);
    if (m_button) m_button->setEnabled(false);
    if (m_marker) m_marker->setVisible(true);
    // The current tab is set and the old panel removed before createUI, because the notification
    // handlers build a panel only for the current tab and only while no panel is present.
    w->removeCurrentNode();
    createUI();
}

void UISecondActiveButtonNode::createUI() {
    auto* centre = engine::NotificationCenter::getInstance();
    switch (m_index) {
        case 0:
            // Removing first keeps a single observer however often the tab is clicked; two would
            // run the handler twice for one post. Registering comes before the request so that
            // even an immediate answer is caught.
            centre->removeObserver(this, kActivePost);
            centre->addObserver(this, kActivePost,
                                [this](engine::Ref* object) { createHeartbeatValue(dynamic_cast<Active*>(object)); });
            PlayerLogic::create()->getActive();
            break;
        case 1: createGoldCostUI(); break;
        case 2: createFlashSaleUI(); break;
        case 3: createVipUI(); break;
        case 4:
            centre->removeObserver(this, kCarnivalPost);
            centre->addObserver(this, kCarnivalPost, [this](engine::Ref* object) {
                createCarnivalUI(dynamic_cast<engine::Dictionary*>(object));
            });
            EventLogic::create()->getEvent7();
            break;
        default: break;
    }
}

// Creates the panel without a parent, hands it to the window and records it as current, so that
// the next click can remove it. Returns null if there is no window or the layout fails to load,
// and then the window is left as it was.
engine::Node* UISecondActiveButtonNode::openPanel(const char* file, const char* className, engine::NodeLoader* loader) {
    UISecondActiveRootLayer* w = window();
    if (!w) return nullptr;
    engine::Node* panel = Global::openSubUI(file, className, loader, nullptr);
    if (!panel) return nullptr;
    w->addPanel(panel);
    w->setCurrentNode(panel);
    return panel;
}

void UISecondActiveButtonNode::createGoldCostUI() {
    openPanel(UIGoldCostActiveLayer::kLayoutFile, UIGoldCostActiveLayer::kClassName,
              UIGoldCostActiveLayerLoader::loader());
}

void UISecondActiveButtonNode::createFlashSaleUI() {
    // A current day of -1 means the sale is over: the message appears and no panel opens. On a
    // click the old panel is already gone by then.
    if (ConfigLogic::create()->getEvent3CurDay() == -1) return engine::messageBox(kEndedText, kEndedTitle);
    openPanel(UIFlashSaleLayer::kLayoutFile, UIFlashSaleLayer::kClassName, UIFlashSaleLayerLoader::loader());
}

void UISecondActiveButtonNode::createVipUI() {
    openPanel(UIOpenVipLayer::kLayoutFile, UIOpenVipLayer::kClassName, UIOpenVipLayerLoader::loader());
}

void UISecondActiveButtonNode::createHeartbeatValue(Active* record) {
    // Only the selected tab shows its panel; a record that comes after another tab was chosen is dropped.
    UISecondActiveRootLayer* w = window();
    // The test for a current panel also stops a repeated post from laying a second panel over the
    // first.
    if (!w || w->getCurrentActiveButtonNode() != this || w->getCurrentNode()) return;
    auto* panel = dynamic_cast<UIActiveDegreeLayer*>(openPanel(
        UIActiveDegreeLayer::kLayoutFile, UIActiveDegreeLayer::kClassName, UIActiveDegreeLayerLoader::loader()));
    // The cast gives null both when openPanel failed and when the panel is of another class, so
    // this one test covers both.
    if (panel) panel->setInfo(record);
}

void UISecondActiveButtonNode::createCarnivalUI(engine::Dictionary* states) {
    UISecondActiveRootLayer* w = window();
    // Same conditions as in createHeartbeatValue, tested before the day check so that a late
    // answer doesn't bring up the "ended" message over another tab.
    if (!w || w->getCurrentActiveButtonNode() != this || w->getCurrentNode()) return;
    // The carnival opens through login day 7; from day 8 on only the message appears.
    if (Global::instance()->loginDays >= 8) return engine::messageBox(kEndedText, kEndedTitle);
    auto* panel = dynamic_cast<UICarnivalLayer*>(
        openPanel(UICarnivalLayer::kLayoutFile, UICarnivalLayer::kClassName, UICarnivalLayerLoader::loader()));
    if (panel) panel->setRewardState(states);
}

void UISecondActiveButtonNode::createRankUI() {
    openPanel(UIRankActiveLayer::kLayoutFile, UIRankActiveLayer::kClassName, UIRankActiveLayerLoader::loader());
}

void UISecondActiveButtonNode::createSendIntegralUI() {
    openPanel(UISendIntegralLayer::kLayoutFile, UISendIntegralLayer::kClassName, UISendIntegralLayerLoader::loader());
}

void UISecondActiveButtonNode::createSpringA() {
    openPanel(UISpringActiveA::kLayoutFile, UISpringActiveA::kClassName, UISpringActiveALoader::loader());
}

void UISecondActiveButtonNode::createSpringB() {
    auto* panel = dynamic_cast<UISpringActiveB*>(
        openPanel(UISpringActiveB::kLayoutFile, UISpringActiveB::kClassName, UISpringActiveBLoader::loader()));
    // Turns the tab index into the panel's own number: 5 becomes 0, 6 becomes 1, and other indexes
    // become -1.
    if (panel) panel->initInfo(m_index == 5 ? 0 : m_index == 6 ? 1 : -1);
}

void UISecondActiveButtonNode::createFinancial() {
    auto* panel = dynamic_cast<UISpringFinancial*>(
        openPanel(UISpringFinancial::kLayoutFile, UISpringFinancial::kClassName, UISpringFinancialLoader::loader()));
    // Filled only after openPanel, when the layout has been read and the panel is in the window.
    if (panel) panel->initInfo();
}

void UISecondActiveButtonNode::createYuanxiao() {
    auto* panel = dynamic_cast<UISpringYuanxiao*>(
        openPanel(UISpringYuanxiao::kLayoutFile, UISpringYuanxiao::kClassName, UISpringYuanxiaoLoader::loader()));
    if (panel) panel->initInfo();
}

void UISecondActiveButtonNode::createLove() {
    auto* panel = dynamic_cast<UISpringLove*>(
        openPanel(UISpringLove::kLayoutFile, UISpringLove::kClassName, UISpringLoveLoader::loader()));
    if (panel) panel->initInfo();
}

void UISecondActiveButtonNode::createFoolsDay() {
    openPanel(UIFoolsDayLayer::kLayoutFile, UIFoolsDayLayer::kClassName, UIFoolsDayLayerLoader::loader());
}

engine::SEL_CCControlHandler UISecondActiveButtonNode::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char* selectorName) {
    // The name alone decides here; the target isn't compared with this tab, unlike in
    // onAssignCCBMemberVariable.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClicked", cccontrol_selector(UISecondActiveButtonNode::onClicked)}});
}

bool UISecondActiveButtonNode::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                         engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pButton", m_button).add("m_pFlagPositionSprite", m_marker), memberName,
                        node);
}
