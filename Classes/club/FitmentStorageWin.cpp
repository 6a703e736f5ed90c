// The storage window of decorate mode: stored furniture to take out onto the map or sell.
#include "club/FitmentStorageWin.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "club/Building.h"
#include "club/DecorationDesk.h"
#include "club/FitmentBuyWin.h"
#include "club/FitmentItemButtonWin.h"
#include "club/FitmentStorageItemCellWin.h"
#include "club/ItemObjectManager.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"

// Lists stored furniture by category, with one cell per item code and its count. On entering,
// merge sorts the tracker's storage list into counts by code and arrays by type, then the category
// buttons are made and "all" is pressed. A kOpenPage notification names the category,
// createHouseholdCell fills its page and placeCells lays it out. A scheduled update shows a mark
// while a list has more below. On a sale the cells change the same counts, arrays and cell list
// directly, then call resetCellPosition.
FitmentStorageWin::FitmentStorageWin()
    : storageCountByCode(engine::Dictionary::create()),
      storageByType(engine::Dictionary::create()),
      storageCells(engine::Array::create()) {
    Global::instance()->fitmentStorageWin = this;
}

FitmentStorageWin::~FitmentStorageWin() {
    // Asks only for a hub that already exists, and does nothing when there is none.
    if (Global* hub = Global::existing()) Global::clearEntry(hub->fitmentStorageWin, this);
}

FitmentStorageWin* FitmentStorageWin::create() { return engine::createAutoreleased<FitmentStorageWin>(); }

bool FitmentStorageWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void FitmentStorageWin::onEnter() {
    engine::Layer::onEnter();
    // The observer, the icon sheet and the merged data all have to be in place before
    // createItemButtonNode, because its press of "all" asks for the first page.
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(FitmentStorageWin::createHouseholdCell), FitmentItemButtonWin::kOpenPage, nullptr);
    // The cells' icons come from the shop's icon sheet, which this window may open before.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(FitmentBuyWin::kIconSheet);
    merge();
    createItemButtonNode();
    scheduleDownTags(true);
}

void FitmentStorageWin::onExit() {
    scheduleDownTags(false);
    engine::NotificationCenter::getInstance()->removeObserver(this, FitmentItemButtonWin::kOpenPage);
    engine::Layer::onExit();
}

void FitmentStorageWin::scheduleDownTags(bool on) {
    // Entering, opening a page and selling all call this, so the flag keeps the update from being
    // scheduled or unscheduled twice.
    if (on == m_tagsScheduled) return;
    m_tagsScheduled = on;
    if (on) schedule(schedule_selector(FitmentStorageWin::updataDownTag));
    else unschedule(schedule_selector(FitmentStorageWin::updataDownTag));
}

const char* FitmentStorageWin::getItemObjectTypeByButtonIndex(int index) {
    return FitmentBuyWin::getItemObjectTypeByButtonIndex(index);
}

engine::Node* FitmentStorageWin::getItemContainer() const { return m_itemList ? m_itemList->getContainer() : nullptr; }

FitmentItemButtonWin* FitmentStorageWin::getCategoryButton(int index) const {
    // Each button's tag is its category index, set in createItemButtonNode; before the buttons
    // exist this gives null.
    if (!m_categoryList || !m_categoryList->getContainer()) return nullptr;
    return dynamic_cast<FitmentItemButtonWin*>(m_categoryList->getContainer()->getChildByTag(index));
}

int FitmentStorageWin::countOf(const std::string& code) const {
    const engine::String* count = storageCountByCode->valueForKey(code);
    // Counts are stored as text because the dictionary holds engine objects, so "3" is read back
    // as 3.
    return count ? std::atoi(count->getCString()) : 0;
}

void FitmentStorageWin::merge() {
    // Emptied first, so a second merge starts again from zero and doesn't add to the old counts.
    storageCountByCode->removeAllObjects();
    storageByType->removeAllObjects();
    // Every category gets an array, even an empty one, before the tracker is checked, so "all"
    // below is sure to be found.
    for (int i = 0; i < kCategoryCount; ++i)
        storageByType->setObject(engine::Array::create(), getItemObjectTypeByButtonIndex(i));
    ItemObjectManager* tracker = Global::instance()->itemObjectManager;
    if (!tracker) return;
    auto* all = static_cast<engine::Array*>(storageByType->objectForKey("all"));
    for (unsigned int i = 0; i < tracker->storageList->count(); ++i) {
        auto* b = dynamic_cast<Building*>(tracker->storageList->objectAtIndex(i));
        if (!b) continue;
        // Only the first piece of a code enters the arrays; later ones just raise its count. Two
        // walls of code A and an ornament of code B give the counts "2" and "1", and "all" holds
        // two entries, so two cells.
        if (storageCountByCode->objectForKey(b->code)) {
            storageCountByCode->setObject(engine::String::create(std::to_string(countOf(b->code) + 1)), b->code);
            continue;
        }
        storageCountByCode->setObject(engine::String::create("1"), b->code);
        // A piece whose type has no array of its own is still listed under "all".
        if (auto* ofType = dynamic_cast<engine::Array*>(storageByType->objectForKey(b->config.type)))
            ofType->addObject(b);
        all->addObject(b);
    }
}

void FitmentStorageWin::createItemButtonNode() {
    if (!m_categoryList) return;
    const float buttonHeight = FitmentItemButtonWin::sizeList(m_categoryList.get(), kCategoryCount);
    const float left = m_categoryList->getViewSize().width / 9;
    for (int i = 0; i < kCategoryCount; ++i) {
        FitmentItemButtonWin* button = FitmentItemButtonWin::openIn(m_categoryList.get());
        if (!button) continue;
        // "all" takes the top slot, the eight types follow below it.
        const float slot = i == kAllIndex ? kAllIndex : static_cast<float>(kAllIndex - 1 - i);
        // Positions count from the bottom: index 8 is in slot 8 at the top, index 0 in slot 7 and
        // index 7 in slot 0.
        button->setPosition(engine::Point(left, slot * buttonHeight));
        button->setMode(1);
        button->setSprite(i);
        button->setTag(i);
    }
    // Pressed after the loop, when all the buttons have their tags, because the page handler looks
    // them up by tag to enable the others.
    m_currentButton = getCategoryButton(kAllIndex);
    if (m_currentButton) m_currentButton->press();
}

void FitmentStorageWin::createHouseholdCell(engine::Ref* object) {
    // The old page's cells leave the container and storageCells together, so the array lists just
    // the cells now shown.
    if (engine::Node* container = getItemContainer()) container->removeAllChildrenWithCleanup(true);
    storageCells->removeAllObjects();
    const auto* text = dynamic_cast<const engine::String*>(object);
    // A missing text gives -1, which is no category index, so the loop below enables all the
    // buttons again.
    const int index = text ? std::atoi(text->getCString()) : -1;
    const char* type = getItemObjectTypeByButtonIndex(index);
    for (int i = 0; i < kCategoryCount; ++i)
        if (i != index)
            if (FitmentItemButtonWin* button = getCategoryButton(i)) button->setButtonEnable(true);
    if (FitmentItemButtonWin* pressed = getCategoryButton(index)) m_currentButton = pressed;
    // The merged arrays are reused on each page change, so switching category doesn't read the
    // tracker's list again.
    auto* ofType = dynamic_cast<engine::Array*>(storageByType->objectForKey(type));
    for (unsigned int k = 0; ofType && k < ofType->count(); ++k) {
        auto* b = static_cast<Building*>(ofType->objectAtIndex(k));
        auto* cell = dynamic_cast<FitmentStorageItemCellWin*>(
            Global::openSubUI(FitmentStorageItemCellWin::kLayoutFile, FitmentStorageItemCellWin::kClassName,
                              FitmentStorageItemCellWinLoader::loader(), m_itemList.get()));
        if (!cell) continue;
        cell->setIconInfo(b);
        cell->setCountLabel(countOf(b->code));
        // placeCells works out the centre of each cell, so the position must apply to a centred
        // anchor and not to the lower left corner.
        cell->ignoreAnchorPointForPosition(false);
        cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // Cells 0, 1, 4 and 5 get 1, cells 2, 3, 6 and 7 get 0, so the tip's side follows the
        // column.
        cell->tipToRight = k % 4 < 2 ? 1 : 0;
        storageCells->addObject(cell);
    }
    placeCells();
    // A sale may have stopped the marks of an earlier, shorter page.
    scheduleDownTags(true);
}

void FitmentStorageWin::placeCells() {
    if (!m_itemList) return;
    const engine::Size view = m_itemList->getViewSize();
    const int n = static_cast<int>(storageCells->count());
    float height = view.height;
    // The first cell's size stands for all of them, as they are read from the same layout.
    auto* first = n > 0 ? dynamic_cast<engine::Node*>(storageCells->objectAtIndex(0)) : nullptr;
    if (first) {
        const double vw = view.width, vh = view.height;
        const double cw = first->getContentSize().width, ch = first->getContentSize().height;
        // Narrower than four cells and a margin: the gap as for three columns, still four to a line.
        const double gx = vw > 4 * cw + 10 ? (vw - 4 * cw) / 5 : (vw - 3 * cw) / 4;
        // Two lines fill the view with three equal gaps: a view 320 high and cells 100 high give
        // (320 - 200) / 3 = 40.
        const double gy = (vh - 2 * ch) / 3;
        const int lines = (n + 3) / 4;
        // Up to eight cells fit in two lines and keep the view's height. Nine need three lines, so
        // with a gap of 40 and cells 100 high the content is 4 * 40 + 3 * 100 = 460 high.
        if (n > kScrollFrom) height = static_cast<float>((lines + 1) * gy + lines * ch);
        for (int k = 0; k < n; ++k) {
            auto* cell = static_cast<engine::Node*>(storageCells->objectAtIndex(static_cast<unsigned int>(k)));
            const double x = (cw + gx) * (k % 4) + gx + cw / 2;
            const double y = height - ((ch + gy) * (k / 4) + gy + ch / 2);
            cell->setPosition(engine::Point(static_cast<float>(x), static_cast<float>(y)));
        }
    }
    m_itemList->setContentSize(engine::Size(view.width, height));
    // Offset 0 shows the bottom of the content, so the top needs a negative one: 320 - 460 = -140.
    // Content as high as the view gets 0.
    m_itemList->setContentOffset(engine::Point(0, view.height - height));
    m_itemList->setTouchEnabled(n > kScrollFrom);
}

void FitmentStorageWin::resetCellPosition() {
    const unsigned int n = storageCells->count();
    // Eight cells or fewer fit the view, so the update is stopped. The mark is hidden by hand here
    // because no later tick would do it.
    if (n <= kScrollFrom) {
        if (m_itemList) m_itemList->setTouchEnabled(false);
        if (m_downRight) m_downRight->setVisible(false);
        scheduleDownTags(false);
    }
    // With no cell left the list keeps its last content size and offset.
    if (n == 0) return;
    placeCells();
}

void FitmentStorageWin::updataDownTag(float) {
    // The offset is below 0 while content remains hidden underneath and reaches 0 at the bottom;
    // the margin of 5 hides the mark just before that.
    if (m_downLeft && m_categoryList) m_downLeft->setVisible(m_categoryList->getContentOffset().y < -5);
    if (m_downRight && m_itemList) m_downRight->setVisible(m_itemList->getContentOffset().y < -5);
}

void FitmentStorageWin::releaseCell() {
    if (engine::Node* container = getItemContainer()) container->removeAllChildrenWithCleanup(true);
}

// Counts different codes, not pieces: three pieces of one code add 1.
int FitmentStorageWin::getCountByType() const { return static_cast<int>(storageCountByCode->count()); }

void FitmentStorageWin::onClosedBtnClicked(engine::Ref*, engine::ControlEvent) {
    DecorationDesk* window = Global::instance()->decorationDesk;
    if (!window) return;
    if (auto* frame = window->frameTagged(DecorationDesk::kStorageFrameTag)) {
        engine::RefPtr<FitmentStorageWin> keep(this);  // closing the frame releases this window
        frame->close();
    }
}

engine::SEL_CCControlHandler FitmentStorageWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClosedBtnClicked", cccontrol_selector(FitmentStorageWin::onClosedBtnClicked)}});
}

bool FitmentStorageWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // The left mark follows the category list and the right one the item list, as updataDownTag
    // pairs them.
    return BIND_MEMBERS(MemberBindings()
                            .add("scr_MenuITemArea", m_categoryList)
                            .add("scr_ItemArea", m_itemList)
                            .add("img_DownTagLeft", m_downLeft)
                            .add("img_DownTagRight", m_downRight),
                        memberName, node);
}
