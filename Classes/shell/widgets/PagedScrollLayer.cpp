// Pager: page layout, the drag that follows the finger, the settle on release and the page dots.
#include "shell/widgets/PagedScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "shell/hub/GlobalClubState.h"
#include "shell/hub/MemberBindings.h"

namespace {
// Slides one layer sideways so that the wanted page lines up with the window. Page i lies i
// strides to the right, so showing it puts the layer at minus i strides; drag, settle and page
// lookup all build on that. A touch starts sliding once it passes a threshold, and its release
// picks a page and animates to it, while a cancel jumps back. m_currentScreen is the page shown or
// being moved to, and a change to m_pages needs updatePages to place the pages again.
engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }
}  // namespace

PagedScrollLayer* PagedScrollLayer::nodeWithLayers(engine::Array* pages, float widthOffset) {
    auto* pager = new PagedScrollLayer();
    if (!pager->initWithLayers(pages, widthOffset)) {
        delete pager;
        return nullptr;
    }
    pager->autorelease();
    return pager;
}

PagedScrollLayer::~PagedScrollLayer() { m_delegate = nullptr; }

bool PagedScrollLayer::initWithLayers(engine::Array* pages, float widthOffset) {
    if (!engine::Layer::init()) return false;
    if (!pages || pages->count() == 0) showAssertBox(__FILE__, __func__, __LINE__);
    setTouchEnabled(true);
    m_stealTouches = true;
    m_minimumTouchLengthToSlide = 30;
    m_minimumTouchLengthToChangePage = 100;
    // A margin as wide as the window lets the end pages follow the finger fully; see ccTouchMoved
    // for smaller values.
    m_marginOffset = winSize().width;
    m_showPagesIndicator = true;
    const engine::Size& size = getContentSize();
    m_pagesIndicatorPosition = engine::Point(size.width * 0.5f, std::ceil(size.height / 8));
    m_currentScreen = 0;
    m_pagesWidthOffset = widthOffset;
    // The entries go into the pager's own array, so later changes to the caller's list do not
    // reach it. Entries that are not nodes are dropped.
    m_pages = engine::RefPtr<engine::Array>(engine::Array::create());
    if (pages)
        for (engine::Ref* page : *pages)
            if (dynamic_cast<engine::Node*>(page)) m_pages->addObject(page);
    updatePages();
    return true;
}

// Can be called again at any time: it places every page afresh but adds only those without a
// parent, such as new ones or those taken off by onExit.
void PagedScrollLayer::updatePages() {
    const float stride = pageStride();
    int i = 0;
    for (engine::Ref* object : *m_pages) {
        auto* page = static_cast<engine::Node*>(object);
        page->setAnchorPoint(engine::Point(0, 0));
        page->setContentSize(winSize());
        page->setPosition(engine::Point(static_cast<float>(i) * stride, 0));
        if (!page->getParent()) addChild(page);
        ++i;
    }
}

engine::Point PagedScrollLayer::positionForPageWithNumber(int page) const {
    return engine::Point(-static_cast<float>(page) * pageStride(), 0);
}

// Rounds the layer's offset to a page. With a stride of 480, x = -720 gives f = 1.5, p = 2 and a
// gap of 0.5, so page 1; x = -730 gives f = 1.52 and stays at page 2. Positions beyond the ends
// clamp to the first or last page.
int PagedScrollLayer::pageNumberForPosition(const engine::Point& /*position*/) const {
    const float stride = pageStride();
    if (stride == 0 || getTotalScreens() == 0) return 0;
    const float f = -getPositionX() / stride;
    int p = static_cast<int>(std::ceil(f));
    if (static_cast<float>(p) - f >= 0.5f) --p;  // an exact half goes to the lower page
    return std::clamp(p, 0, getTotalScreens() - 1);
}

// m_currentScreen changes at once, before the animation has run, so the delegate is told the new
// page at the end. Stopping an older move also drops its callback, so an interrupted move is never
// reported.
void PagedScrollLayer::moveToPage(int page) {
    if (!isValidPage(page)) return;
    stopActionByTag(kMoveActionTag);  // one settle at a time
    engine::Action* move =
        engine::Sequence::create(engine::MoveTo::create(kPageMoveSeconds, positionForPageWithNumber(page)),
                                 engine::CallFunc::create(this, callfunc_selector(PagedScrollLayer::moveToPageEnded)));
    move->setTag(kMoveActionTag);
    runAction(move);
    m_currentScreen = page;
}

// Jumps without animation and without telling the delegate.
void PagedScrollLayer::selectPage(int page) {
    if (!isValidPage(page)) return;
    stopActionByTag(kMoveActionTag);
    setPosition(positionForPageWithNumber(page));
    m_currentScreen = page;
}

void PagedScrollLayer::moveToPageEnded() {
    if (m_delegate) m_delegate->scrolledToPage(this, m_currentScreen);
}

void PagedScrollLayer::addPage(engine::Layer* page) { addPage(page, getTotalScreens()); }

// An index outside the list is clamped to its nearest end. The current page number is kept, so
// inserting at or before it brings a different page into view.
void PagedScrollLayer::addPage(engine::Layer* page, int index) {
    if (!page) return;
    index = std::clamp(index, 0, getTotalScreens());
    m_pages->insertObject(page, static_cast<unsigned int>(index));
    updatePages();
    moveToPage(m_currentScreen);
}

void PagedScrollLayer::removePage(engine::Layer* page) {
    if (!page || !m_pages->containsObject(page)) return;
    // The array and the parent may hold the last references, and the page is still used after
    // leaving the array.
    engine::RefPtr<engine::Layer> keep(page);
    m_pages->removeObject(page);
    if (page->getParent() == this) removeChild(page, true);
    updatePages();
    // Removing the last of four pages while on page 3 gives 2. With no pages left this gives 0,
    // which moveToPage then ignores.
    m_currentScreen = std::max(0, std::min(m_currentScreen, getTotalScreens() - 1));
    moveToPage(m_currentScreen);
}

void PagedScrollLayer::removePageWithNumber(int page) {
    if (isValidPage(page))
        removePage(static_cast<engine::Layer*>(m_pages->objectAtIndex(static_cast<unsigned int>(page))));
}

void PagedScrollLayer::onExit() {
    engine::Layer::onExit();
    removeAllChildrenWithCleanup(true);  // the pages stay in the array
}

void PagedScrollLayer::visit() {
    engine::Layer::visit();
    m_dots.clear();
    if (m_showPagesIndicator) drawIndicator();
}

void PagedScrollLayer::drawIndicator() {
    const int pages = getTotalScreens();
    if (pages == 0) return;
    // Beyond 100 pages the dots show the 100 around the current one.
    const int shown = std::min(pages, kMaxIndicatorDots);
    // Keeps the current page near the middle until an end is reached: of 250 pages, page 120 shows
    // dots 70 to 169, and page 245 shows 150 to 249.
    const int first = std::clamp(m_currentScreen - shown / 2, 0, pages - shown);
    const float size = kDotSize * engine::Director::getInstance()->getContentScaleFactor();
    auto at = [&](int i) {
        // Centres the row on the indicator position: three dots lie at -16, 0 and +16.
        return engine::Point(m_pagesIndicatorPosition.x + (static_cast<float>(i) - (shown - 1) * 0.5f) * kDotSpacing,
                             m_pagesIndicatorPosition.y);
    };
    m_dots.reserve(static_cast<std::size_t>(shown) + 1);
    for (int i = 0; i < shown; ++i) m_dots.push_back({at(i), engine::Color4B(150, 150, 150, 255), size});
    if (m_currentScreen >= first && m_currentScreen < first + shown)
        m_dots.push_back({at(m_currentScreen - first), engine::Color4B(255, 255, 255, 255), size});
}

void PagedScrollLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool PagedScrollLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_touchType && touch->getLocation().y > winSize().height / 5) return false;
    // One finger drives the pager; a second is refused while the first is still active.
    if (m_scrollTouch && m_scrollTouch->isActive()) return false;
    m_scrollTouch = engine::RefPtr<engine::Touch>(touch);
    m_startSwipe = touch->getLocation().x;
    m_state = kIdle;
    return true;
}

void PagedScrollLayer::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (touch != m_scrollTouch.get()) return;
    engine::RefPtr<PagedScrollLayer> self(this);  // cancelled handlers may drop their window, this one with it
    const float x = touch->getLocation().x;
    if (m_state == kIdle) {
        if (std::fabs(x - m_startSwipe) < m_minimumTouchLengthToSlide) return;
        m_state = kSliding;
        // Measuring restarts here, so the page does not jump by the distance already spent on
        // reaching the threshold.
        m_startSwipe = x;
        if (m_stealTouches) {
            // The flag makes ccTouchCancelled ignore a cancel sent to this layer during the steal,
            // which would otherwise end the drag it is starting.
            m_stealingTouchInProgress = true;
            engine::Director::getInstance()->getTouchDispatcher()->stealTouch(touch, this);
            m_stealingTouchInProgress = false;
        }
        if (m_delegate) m_delegate->scrollingStarted(this);
        // The calls above may have ended this drag, and then the layer must not be moved any more.
        if (touch != m_scrollTouch.get()) return;
    }
    const float desired = -static_cast<float>(m_currentScreen) * pageStride() + (x - m_startSwipe);
    const int page = pageNumberForPosition(getPosition());
    float offset = desired - positionForPageWithNumber(page).x;
    const bool pastFirst = page == 0 && offset > 0;
    const bool pastLast = page == getTotalScreens() - 1 && offset < 0;
    // Past an end, the margin sets how much of the pull is followed. In a 480 wide window with a
    // margin of 240, pulling page 0 by 100 leaves offset 50 and puts the layer at 50; a margin of
    // 480 gives 100, and 0 pins the page.
    if (pastFirst || pastLast) offset = offset - m_marginOffset * offset / winSize().width;
    else offset = 0;
    setPosition(engine::Point(desired - offset, 0));
}

void PagedScrollLayer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (touch != m_scrollTouch.get()) return;
    m_scrollTouch = nullptr;
    // Counted from where sliding began, so with the default limits a slid page needs 100 more
    // after the first 30.
    const float delta = touch->getLocation().x - m_startSwipe;
    int selected = m_currentScreen;
    if (std::fabs(delta) >= m_minimumTouchLengthToChangePage) {
        selected = pageNumberForPosition(getPosition());
        // A drag too short to reach the next page by rounding still turns one page. From page 1
        // with a stride of 480, a delta of -120 puts the layer at -600, which rounds back to 1, so
        // page 2 is chosen.
        if (selected == m_currentScreen) {
            if (delta < 0 && selected < getTotalScreens() - 1) ++selected;
            else if (delta > 0 && selected > 0) --selected;
        }
    }
    // Runs even when the page is unchanged, to bring the layer back into line; the delegate hears
    // of that move too.
    moveToPage(selected);
    GlobalClubState::get()->friendHomePage = selected;
}

void PagedScrollLayer::ccTouchCancelled(engine::Touch* touch, engine::Event*) {
    if (m_stealingTouchInProgress || touch != m_scrollTouch.get()) return;
    m_scrollTouch = nullptr;
    selectPage(m_currentScreen);
}
