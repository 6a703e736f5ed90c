// The event list window: the event column and the panel of the chosen event.
#include "events/UISalesPromotionRootLayer.h"

#include "data/ConfigLogic.h"
#include "data/EventCf.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "events/UIActiveButtonNode.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Shows the player's events as a scrolling column of buttons and keeps track of the chosen button
// and its panel. The window enters itself in the registry when constructed and leaves it when
// destroyed. Entering the scene builds the column and clicks the first button; after that, changes
// of selection go through setCurrentActiveButtonNode, removeCurrentNode and setCurrentActiveNode.
// Both tracked pointers are plain ones, so they have to be changed together with the nodes they
// name.
UISalesPromotionRootLayer::UISalesPromotionRootLayer() { GlobalRegistry::get()->salesPromotionLayer = this; }

UISalesPromotionRootLayer::~UISalesPromotionRootLayer() {
    GlobalRegistry* hub = GlobalRegistry::get();
    // A newer window may have taken the slot already; the test keeps this one's end from clearing
    // it.
    if (hub->salesPromotionLayer == this) hub->salesPromotionLayer = nullptr;
}

UISalesPromotionRootLayer* UISalesPromotionRootLayer::create() {
    return engine::createAutoreleased<UISalesPromotionRootLayer>();
}

bool UISalesPromotionRootLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UISalesPromotionRootLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool UISalesPromotionRootLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UISalesPromotionRootLayer::onEnter() {
    engine::Layer::onEnter();
    createCell();
}

void UISalesPromotionRootLayer::createCell() {
    if (!m_scrollView) return;
    engine::RefPtr<engine::Array> events(ConfigLogic::create()->getEvents());
    const engine::Size view = m_scrollView->getViewSize();
    const int n = events ? static_cast<int>(events->count()) : 0;
    const float h = view.height / kRowsInView;
    float height = n * h;
    int rows = n;
    // A short list is stretched to fill the view so that it starts at the top. With a view 600
    // high, h is 100: three events give 300, raised to 600 with rows at 6, and the first button
    // lands at y 500.
    if (view.height > height) {
        height = view.height;
        rows = kRowsInView;
    }
    m_scrollView->setContentSize(engine::Size(view.width, height));
    // The y axis points up, so the content is shifted down to show its top. Eight events in that
    // view make it 800 high: the offset is -200 and the first button, at y 700, appears at 500.
    m_scrollView->setContentOffset(engine::Point(0, -(height - view.height)));
    engine::Node* container = m_scrollView->getContainer();
    for (int i = 0; i < n; ++i) {
        const auto* row = dynamic_cast<const EventCf*>(events->objectAtIndex(static_cast<unsigned>(i)));
        auto* button = dynamic_cast<UIActiveButtonNode*>(
            GlobalWindows::openSubUI(UIActiveButtonNode::kLayoutFile, UIActiveButtonNode::kClassName,
                                     UIActiveButtonNodeLoader::loader(), container));
        // Positions come from i, so a button that fails to load leaves an empty row and doesn't
        // move the others.
        if (!button) continue;
        button->setPosition(engine::Point(0, (rows - i - 1) * h));
        button->setInfo(row);
        if (i == 0) {
            button->onButtonClicked(nullptr, engine::kControlEventTouchUpInside);
            // Set after the click, because setCurrentActiveButtonNode returns early while there is
            // no current button; the first one has to be stored here.
            m_currentButton = button;
        }
    }
}

void UISalesPromotionRootLayer::removeCurrentNode() {
    if (!m_currentPanel) return;
    m_currentPanel->removeFromParentAndCleanup(true);
    // The pointer holds no reference, so it is cleared as soon as the panel is removed; a second
    // call then does nothing.
    m_currentPanel = nullptr;
}

void UISalesPromotionRootLayer::setCurrentActiveButtonNode(UIActiveButtonNode* button) {
    if (!m_currentButton) return;
    // The outgoing button is made pressable again and drops its observers while m_currentButton
    // still names it.
    if (engine::ControlButton* previous = m_currentButton->getButton()) previous->setEnabled(true);
    m_currentButton->removeObserverByType();
    m_currentButton = button;
}

void UISalesPromotionRootLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) {
    removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler UISalesPromotionRootLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                      const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCloseBtnClicked", cccontrol_selector(UISalesPromotionRootLayer::onCloseBtnClicked)}});
}

bool UISalesPromotionRootLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                          engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pScrollView", m_scrollView), memberName, node);
}
