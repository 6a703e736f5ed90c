// The older events window: the event list and the page of the selected event.
#include "events/EventActionMainWin.h"

#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "events/EventActionCarnival.h"
#include "events/EventActionHeartReward.h"
#include "events/EventActionLuxuryReward.h"
#include "events/EventActionMenuCell.h"
#include "events/EventActionStar.h"
#include "events/EventActionSuperBag.h"
#include "events/EventActionSuperCollect.h"
#include "events/EventActionTheThanksFromTovi.h"
#include "events/EventContentHighInviteLayer.h"
#include "events/EventContentReturnToGame.h"
#include "events/EventLogic.h"
#include "events/EventTitle.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"

namespace {

// The page of an event number, read into the parent; null for a number without a page.
EventPage* readPage(int number, engine::Node* parent) {
    // Opens a layout under the parent and casts its root to the common page base, so a layout with
    // another kind of root gives null, just as an unknown number does.
    auto read = [parent](const char* file, const char* cls, engine::NodeLoader* loader) {
        return dynamic_cast<EventPage*>(GlobalWindows::openSubUI(file, cls, loader, parent));
    };
    // The number is the event title's countValue. A new kind of page needs its own case here, or
    // selecting its event leaves the content area empty.
    switch (number) {
        case 0:
            return read(EventActionHeartReward::kLayoutFile, EventActionHeartReward::kClassName,
                        EventActionHeartRewardLoader::loader());
        case 1:
            return read(EventActionLuxuryReward::kLayoutFile, EventActionLuxuryReward::kClassName,
                        EventActionLuxuryRewardLoader::loader());
        case 2:
            return read(EventActionCarnival::kLayoutFile, EventActionCarnival::kClassName,
                        EventActionCarnivalLoader::loader());
        case 3: return read(EventActionStar::kLayoutFile, EventActionStar::kClassName, EventActionStarLoader::loader());
        case 4:
            return read(EventActionSuperBag::kLayoutFile, EventActionSuperBag::kClassName,
                        EventActionSuperBagLoader::loader());
        case 5:
            return read(EventActionSuperCollect::kLayoutFile, EventActionSuperCollect::kClassName,
                        EventActionSuperCollectLoader::loader());
        case 6:
            return read(EventActionTheThanksFromTovi::kLayoutFile, EventActionTheThanksFromTovi::kClassName,
                        EventActionTheThanksFromToviLoader::loader());
        case 7:
            return read(EventContentHighInviteLayer::kLayoutFile, EventContentHighInviteLayer::kClassName,
                        EventContentHighInviteLayerLoader::loader());
        case 8:
            return read(EventContentReturnToGame::kLayoutFile, EventContentReturnToGame::kClassName,
                        EventContentReturnToGameLoader::loader());
        default: return nullptr;
    }
}

}  // namespace

// Pages are shown by notification: the list selects an event, the events service's page
// notification arrives with its title, and event_select_callback swaps the page. Registering in
// the constructor means the observer is in place before onEnter builds the list and selects the
// first event.
EventActionMainWin::EventActionMainWin() {
    RootWin::selectHelpPage(11);
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->replayAnimation();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sceneui.plist");
    engine::NotificationCenter::getInstance()->addObserver(this, EventLogic::kEventPage, [this](engine::Ref* object) {
        event_select_callback(dynamic_cast<EventTitle*>(object));
    });
}

// The observer's lambda holds a bare this, so it has to be removed before the window is gone; a
// later notification would otherwise call into a destroyed object.
EventActionMainWin::~EventActionMainWin() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

EventActionMainWin* EventActionMainWin::create() { return engine::createAutoreleased<EventActionMainWin>(); }

bool EventActionMainWin::init() {
    if (!TemplateWin::init()) return false;
    m_titles = EventLogic::create()->getEventTitles();
    return true;
}

// Building the list also selects its first event, so entering again goes back to that one,
// whichever page was open before.
void EventActionMainWin::onEnter() {
    TemplateWin::onEnter();
    initViewMenu();
    // Needed for update to run each frame and keep the scroll arrows current; onExit stops it
    // again.
    scheduleUpdate();
}

void EventActionMainWin::onExit() {
    RootWin::leaveHelpPage();
    unscheduleUpdate();
    TemplateWin::onExit();
}

void EventActionMainWin::initViewMenu() {
    if (!m_items) return;
    engine::Node* container = m_items->getContainer();
    // Entered again (the frame's back button), the list is built afresh rather than twice.
    container->removeAllChildrenWithCleanup(true);
    const int n = m_titles ? static_cast<int>(m_titles->count()) : 0;
    const engine::Size view = m_items->getViewSize();
    // The row height is a share of the visible area, not the cell's own height, so kRowsInView
    // rows fill the view exactly.
    const float h = view.height / kRowsInView;
    std::vector<EventActionMenuCell*> cells;
    for (int i = 0; i < n; ++i) {
        auto* cell = dynamic_cast<EventActionMenuCell*>(
            GlobalWindows::openSubUI(EventActionMenuCell::kLayoutFile, EventActionMenuCell::kClassName,
                                     EventActionMenuCellLoader::loader(), nullptr));
        if (!cell) continue;
        cell->setEvent(dynamic_cast<EventTitle*>(m_titles->objectAtIndex(static_cast<unsigned>(i))));
        // Makes the position refer to the anchor, set to the bottom left corner below, which the
        // row formula counts on.
        cell->ignoreAnchorPointForPosition(false);
        cell->setAnchorPoint(engine::Point(0, 0));
        // y grows upwards, so the first event gets the highest place: three events with rows of
        // 100 sit at 200, 100 and 0. A cell that could not be read leaves a gap, as its index
        // still counts.
        cell->setPosition(engine::Point(0, (n - i - 1) * h));
        container->addChild(cell);
        cells.push_back(cell);
    }
    m_items->setContentSize(engine::Size(view.width, n * h));
    // Lines up the top of the list with the top of the view. A view of 400 over 600 of content
    // gives -200; with only 300 of content the offset is 100, which lifts the short list to the
    // top.
    m_items->setContentOffset(engine::Point(0, view.height - m_items->getContentSize().height));
    const bool scrolls = n > kRowsInView;
    if (m_downLeft) m_downLeft->setVisible(scrolls);
    m_items->setTouchEnabled(scrolls);
    // Selecting the first event asks for its details; an event without a request shows its page at once.
    if (!cells.empty()) {
        // Both halves of a press are played, down and then up inside, so the first cell is
        // selected the way a touch would do it.
        cells.front()->on_btn_EventButton(nullptr, engine::kControlEventTouchDown);
        cells.front()->on_btn_EventButton(nullptr, engine::kControlEventTouchUpInside);
    }
}

EventPage* EventActionMainWin::getPage() const {
    if (!m_contents) return nullptr;
    // The container is emptied before a page is read into it, so the first page found is the one
    // on show.
    for (engine::Node* child : m_contents->getContainer()->getChildren())
        if (auto* page = dynamic_cast<EventPage*>(child)) return page;
    return nullptr;
}

void EventActionMainWin::event_select_callback(EventTitle* title) {
    if (!m_contents || !title) return;
    // Clearing comes before reading, so two pages never overlap and getPage cannot find the old
    // one. It also happens for an event without a page, which leaves the area empty.
    m_contents->getContainer()->removeAllChildrenWithCleanup(true);
    m_shown = title;
    EventPage* page = readPage(title->countValue, m_contents->getContainer());
    const engine::Size view = m_contents->getViewSize();
    // Without a page the height is 0, so the tests below hide the arrow and turn scrolling off.
    const float height = page ? page->pageHeight() : 0.0f;
    m_contents->setContentSize(engine::Size(view.width, height));
    if (page) page->setEventInfo(title);
    const bool scrolls = view.height < height;
    if (m_downRight) m_downRight->setVisible(scrolls);
    m_contents->setTouchEnabled(scrolls);
    // A page taller than the view starts at its top: a view of 500 and a page of 800 give -300. A
    // page that fits needs no shift.
    m_contents->setContentOffset(engine::Point(0, scrolls ? view.height - height : 0));
}

// A negative offset means content still lies below the lower edge, and it rises to 0 at the end of
// the list or page. Each arrow therefore shows only while there is more to scroll down to,
// replacing the visibility set when the area was filled.
void EventActionMainWin::update(float) {
    if (m_downLeft && m_items) m_downLeft->setVisible(m_items->getContentOffset().y < 0);
    if (m_downRight && m_contents) m_downRight->setVisible(m_contents->getContentOffset().y < 0);
}

bool EventActionMainWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Members meant for another target are refused, so a like-named node of a nested layout cannot
    // replace this window's own.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("scr_EventItemArea", m_items)
                            .add("scr_EventContentArea", m_contents)
                            .add("img_DownTagLeft", m_downLeft)
                            .add("img_DownTagRight", m_downRight),
                        memberName, node);
}
