// The newer storage window.
#include "shop/UIStorageLayer.h"

#include <algorithm>
#include <vector>

#include "club/Building.h"
#include "club/DecorationBar.h"
#include "club/ItemObjectManager.h"
#include "engine/core/Geometry.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIStorageItemIconLayer.h"

// Shows the stored pieces grouped by code, one icon with a count for each code, in a scrolling
// grid. Entering the scene runs createHouseholdCell, which reads the tracker's list and fills two
// records that must stay in step: the counts by code and the list of icons. The icons do the using
// and selling and take the piece off the tracker's list themselves, then report to iconDone. A
// sale lowers the count or removes the icon and closes the gap; a use closes the window.
UIStorageLayer::UIStorageLayer()
    : m_counts(engine::adopt(new engine::Dictionary())), m_icons(engine::adopt(new engine::Array())) {
    GlobalRegistry::get()->storageLayer = this;
}

UIStorageLayer::~UIStorageLayer() { GlobalRegistry::clearEntry(GlobalRegistry::get()->storageLayer, this); }

UIStorageLayer* UIStorageLayer::create() { return engine::createAutoreleased<UIStorageLayer>(); }

bool UIStorageLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIStorageLayer::onEnter() {
    engine::Layer::onEnter();
    // Built on entering, when the layout has been read and the view is bound. It adds to the
    // counts already held, so it is meant to run once per window.
    createHouseholdCell();
}

void UIStorageLayer::registerWithTouchDispatcher() {
    // The last argument swallows claimed touches, and ccTouchBegan claims them all, so nothing at
    // a later priority reacts while the window is open.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool UIStorageLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

namespace {

// The same list the icons remove pieces from. Null when there is no tracker, which the callers
// treat as an empty storage.
engine::Array* stored() {
    ItemObjectManager* tracker = GlobalRegistry::get()->itemObjectManager;
    return tracker ? tracker->storageList.get() : nullptr;
}

}  // namespace

// Adds to 1 every record whose code differs from the first one's, so it counts pieces rather than
// codes: A, A, B, B gives 3. With a Building at the front the result is never below the number of
// different codes, so the height worked out from it has room for all icons.
int UIStorageLayer::getCountByType() const {
    engine::Array* records = stored();
    if (!records || records->count() == 0) return 0;
    const auto* first = dynamic_cast<const Building*>(records->objectAtIndex(0));
    int count = 1;
    for (engine::Ref* entry : *records)
        if (const auto* b = dynamic_cast<const Building*>(entry); b && first && b->code != first->code) ++count;
    return count;
}

// A code without an entry counts as 0, which createHouseholdCell takes to mean that it has no icon
// yet.
int UIStorageLayer::countOf(const std::string& code) const {
    const engine::String* count = m_counts->valueForKey(code);
    return count ? count->intValue() : 0;
}

void UIStorageLayer::createHouseholdCell() {
    engine::Array* records = stored();
    m_stored = records ? static_cast<int>(records->count()) : 0;
    if (m_stored == 0 || !m_view) return;
    m_container = m_view->getContainer();
    const engine::Size view = m_view->getViewSize();
    m_cellWidth = view.width / kColumns;
    m_cellHeight = view.height / 3;
    // Rounds up, so a last row that is not full still gets its height: with two columns, 5 gives 3
    // rows.
    const int rows = (getCountByType() + kColumns - 1) / kColumns;
    // Never less than the view, so that few icons still start at the top. In a view 300 high a row
    // takes 100: two rows keep 300 and offset 0, four rows make 400 and offset -100.
    m_contentHeight = std::max(static_cast<float>(rows) * m_cellHeight, view.height);
    m_view->setContentSize(engine::Size(view.width, m_contentHeight));
    m_view->setContentOffset(engine::Point(0, -(m_contentHeight - view.height)));
    float y = m_contentHeight;
    int made = 0;
    // A copy: reading an icon's layout must not walk the tracker's list while it could change.
    std::vector<engine::RefPtr<engine::Ref>> entries;
    for (engine::Ref* entry : *records) entries.emplace_back(entry);
    for (const auto& entry : entries) {
        auto* record = dynamic_cast<Building*>(entry.get());
        if (!record) continue;
        // A further piece of a known code adds no icon. The third piece finds a count of 2, stores
        // 3 and relabels the existing icon "x3".
        if (const int count = countOf(record->code); count > 0) {
            m_counts->setObject(engine::String::createWithFormat("%d", count + 1), record->code);
            for (engine::Ref* icon : *m_icons)
                if (auto* shown = static_cast<UIStorageItemIconLayer*>(icon); shown->getCode() == record->code)
                    shown->setCountLabel(count + 1);
            continue;
        }
        const int column = made % kColumns;
        const float x = m_cellWidth * static_cast<float>(column);
        // A new row begins at each even number of icons made. Starting from a height of 300, the
        // first row lands at 200 and the second at 100. The 2 must agree with kColumns.
        if (made % 2 == 0) y -= m_cellHeight;
        m_counts->setObject(engine::String::createWithFormat("%d", 1), record->code);
        auto* icon = dynamic_cast<UIStorageItemIconLayer*>(
            GlobalWindows::openSubUI(UIStorageItemIconLayer::kLayoutFile, UIStorageItemIconLayer::kClassName,
                                     UIStorageItemIconLayerLoader::loader(), nullptr));
        if (!icon) continue;
        icon->setPosition(engine::Point(x, y));
        icon->setIconInfo(record);
        icon->setCountLabel(1);
        // The callback keeps a bare pointer to the window, so an icon must not report once the
        // window is gone.
        icon->setDone([this](UIStorageItemIconLayer* done, bool sold, int luxury) { iconDone(done, sold, luxury); });
        // Has to be a direct child of the container, because the icon finds the scroll view two
        // parents up when it checks a press.
        if (m_container) m_container->addChild(icon);
        m_icons->addObject(icon);
        ++made;
    }
}

// Lays the remaining icons out again in their list order and scrolls back to the top. Rows come
// from the real number of icons: 5 make 3 rows, and icon 4 stands alone in the left column of the
// third.
void UIStorageLayer::resetCellPosition() {
    const int m = static_cast<int>(m_icons->count());
    if (m == 0 || !m_view) return;
    const engine::Size view = m_view->getViewSize();
    const int rows = (m + 1) / 2;
    m_contentHeight = std::max(static_cast<float>(rows) * (view.height / 3), view.height);
    m_view->setContentSize(engine::Size(view.width, m_contentHeight));
    m_view->setContentOffset(engine::Point(0, -(m_contentHeight - view.height)));
    float y = m_contentHeight;
    for (int i = 0; i < m; ++i) {
        if (i % 2 == 0) y -= view.height / 3;
        auto* icon = static_cast<engine::Node*>(m_icons->objectAtIndex(static_cast<unsigned int>(i)));
        icon->setPosition(engine::Point(static_cast<float>(i % 2) * view.width / 2, y));
    }
}

void UIStorageLayer::releaseCell() {
    if (!m_container) return;
    // Removing a child changes the container's own list, so the walk goes over a copy, from last
    // to first. The counts and the icon list are not touched.
    std::vector<engine::Node*> children(m_container->getChildren().begin(), m_container->getChildren().end());
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->removeFromParentAndCleanup(true);
}

void UIStorageLayer::iconDone(UIStorageItemIconLayer* icon, bool sold, int luxury) {
    // Reports that arrive after closing are dropped, so the counts are not changed any more.
    if (m_closed || !icon) return;
    if (!sold) {
        // Door, floor and wall report 0, so the bar is left alone for them.
        if (luxury != 0)
            if (DecorationBar* bar = GlobalRegistry::get()->decorationBar) bar->setTempCostlyDegree(luxury);
        close();
        return;
    }
    const std::string code = icon->getCode();
    // From 3 the count drops to 2 and the icon is relabelled; from 1 it drops to 0 and the icon
    // goes. The icon has already taken the piece off the tracker's list by now.
    const int left = countOf(code) - 1;
    if (left > 0) {
        m_counts->setObject(engine::String::createWithFormat("%d", left), code);
        icon->setCountLabel(left);
        return;
    }
    m_counts->removeObjectForKey(code);
    // Keeps the icon alive while both the list and the container let go of it. It leaves the list
    // before the layout is redone, so the others close up over its place.
    engine::RefPtr<UIStorageItemIconLayer> keep(icon);
    m_icons->removeObject(icon);
    resetCellPosition();
    icon->removeFromParentAndCleanup(true);
}

void UIStorageLayer::onClosedBtnClicked(engine::Ref*, engine::ControlEvent) { close(); }

void UIStorageLayer::close() {
    if (m_closed) return;
    // Set before the removal, so that a second close() set off by it returns at once.
    m_closed = true;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

engine::SEL_CCControlHandler UIStorageLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClosedBtnClicked", cccontrol_selector(UIStorageLayer::onClosedBtnClicked)}});
}

bool UIStorageLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    if (BIND_MEMBERS(MemberBindings().add("view", m_view), memberName, node)) return true;
    // Any other named member, once the view is there, only moves the view (as the window always did).
    if (m_view && memberName && *memberName) m_view->setContentOffset(engine::Point(0, -420));
    return false;
}
