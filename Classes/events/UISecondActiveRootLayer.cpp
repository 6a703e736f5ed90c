// The activity window: the tab column and the panel of the selected tab.
#include "events/UISecondActiveRootLayer.h"

#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "events/EventLogic.h"
#include "events/UISecondActiveButtonNode.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/widgets/TipsCCNode.h"

// Runs the activity window: it builds the column of tabs and swaps the panel of the selected one.
// The layout reader binds the scroll view first, then createCell fills it and clicks tab 0. A
// tab's panel comes in through addPanel, is remembered as the current panel and goes out through
// removeCurrentNode; updateUI does the removal and then repeats the current tab's click. The
// constructor enters the window in the global registry and subscribes to the refresh notification,
// and the destructor undoes both.
UISecondActiveRootLayer::UISecondActiveRootLayer() {
    GlobalRegistry::get()->secondActiveRootLayer = this;
    engine::NotificationCenter::getInstance()->addObserver(this, EventLogic::kActivePanelRefresh,
                                                           [this](engine::Ref*) { updateUI(); });
}

// The refresh observer captures a bare this, so it has to be removed before the window is gone, or
// the next notification would call into freed memory.
UISecondActiveRootLayer::~UISecondActiveRootLayer() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    GlobalRegistry::clearEntry(GlobalRegistry::get()->secondActiveRootLayer, this);
}

UISecondActiveRootLayer* UISecondActiveRootLayer::create() {
    return engine::createAutoreleased<UISecondActiveRootLayer>();
}

bool UISecondActiveRootLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UISecondActiveRootLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool UISecondActiveRootLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    TipsCCNode::clear();
    return true;
}

// Needs the scroll view already bound. A set m_currentButton marks the column as built, which
// keeps a second call from adding the tabs again.
void UISecondActiveRootLayer::createCell() {
    if (!m_scrollView || m_currentButton) return;
    for (const char* sheet : {"hd.plist", "hd2.plist", "hd3.plist"})
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    const engine::Size view = m_scrollView->getViewSize();
    const float h = view.height / kRowsInView;
    float height = kTabs * h;
    int rows = kTabs;
    // A row is a sixth of the view, so in a view 600 high the five tabs need only 500. The content
    // is then stretched to 600 and counted as six rows, which puts tab 0 at y = 500, against the
    // top, and leaves the spare row at the bottom.
    if (view.height > height) {
        height = view.height;
        rows = kRowsInView;
    }
    m_scrollView->setContentSize(engine::Size(view.width, height));
    // Positions count upwards from the bottom, so a content taller than the view is shifted down
    // by the difference to show its top first. With five tabs both heights are equal and the
    // offset is 0; eight tabs in a 600 view would give -200.
    m_scrollView->setContentOffset(engine::Point(0, -(height - view.height)));
    for (int i = 0; i < kTabs; ++i) {
        auto* tab = dynamic_cast<UISecondActiveButtonNode*>(
            GlobalWindows::openSubUI(UISecondActiveButtonNode::kLayoutFile, UISecondActiveButtonNode::kClassName,
                                     UISecondActiveButtonNodeLoader::loader(), m_scrollView->getContainer()));
        // A tab that fails to load leaves its row empty; the others keep their places because the
        // position comes from i.
        if (!tab) continue;
        tab->setPosition(engine::Point(0, (rows - i - 1) * h));
        tab->setSprite(i);
        if (i == 0) {
            // Recorded before the click, so the click's handler already finds this tab as the
            // current one.
            m_currentButton = tab;
            tab->onClicked(nullptr, engine::kControlEventTouchUpInside);
        }
    }
}

namespace {

// Searches depth first: a child's own tag is tested before its descendants, and those before the
// next sibling. The starting node itself is not tested, and null means no match.
engine::Node* findTagged(engine::Node* node, int tag) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getTag() == tag) return child;
        if (engine::Node* found = findTagged(child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

void UISecondActiveRootLayer::addPanel(engine::Node* panel) {
    if (!panel) return;
    const engine::Size size = panel->getContentSize();
    const engine::Size own = getContentSize();
    engine::Node* area = findTagged(this, kAreaTag);
    // Being smaller in just one direction is enough to be centred. Without a tagged area the panel
    // keeps the position it came with.
    if (area && (size.width < own.width || size.height < own.height)) {
        // Otherwise it would sit in the window's corner, over the tab column.
        const engine::Point centre = convertToNodeSpace(area->convertToWorldSpace(engine::Point(0, 0)));
        // With the anchor ignored, the position means the lower left corner, hence the half sizes:
        // a 400 by 200 panel around (500, 300) goes to (300, 200).
        panel->ignoreAnchorPointForPosition(true);
        panel->setPosition(engine::Point(centre.x - size.width / 2, centre.y - size.height / 2));
    }
    addChild(panel);
}

void UISecondActiveRootLayer::removeCurrentNode() {
    // Moving the reference out empties the member before the removal starts, so code run by the
    // panel's cleanup already sees no current panel, while the local reference keeps the panel
    // alive until the end.
    engine::RefPtr<engine::Node> panel = std::move(m_currentPanel);
    // A panel that has closed itself has no parent any more and needs no removal.
    if (panel && panel->getParent() == this) panel->removeFromParentAndCleanup(true);
}

void UISecondActiveRootLayer::updateUI() {
    removeCurrentNode();
    if (m_currentButton) m_currentButton->onClicked(nullptr, engine::kControlEventTouchUpInside);
}

void UISecondActiveRootLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) {
    // The slot lets go at once: the window may live on a moment longer than its place on the scene.
    GlobalRegistry::clearEntry(GlobalRegistry::get()->secondActiveRootLayer, this);
    // This can drop the last reference to the window, so no member may be used after it.
    removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler UISecondActiveRootLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                    const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCloseBtnClicked", cccontrol_selector(UISecondActiveRootLayer::onCloseBtnClicked)}});
}

bool UISecondActiveRootLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                        engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pScrollView", m_scrollView), memberName, node);
}
