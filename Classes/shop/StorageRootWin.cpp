// The depot window: the player's items by kind, inside the shared frame.
#include "shop/StorageRootWin.h"

#include "data/ItemLogic.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RetinaTools.h"
#include "shell/hub/RootWin.h"
#include "shop/StorageCellWin.h"

namespace {

// Builds the depot's grid of owned items and rebuilds it whole after a tab press, a sale or a
// reported change. Once the layout is bound, onNodeLoaded makes the first grid and registers the
// window with the item and player logic. A rebuild is releaseCell followed by createCell, which
// lists the items of m_tab and picks the scroll offset from m_resetOffset, m_savedCount and
// m_savedOffset. Those fields carry the scroll state from one grid to the next, so they must be
// set before createCell runs. A task's jump works on the finished grid.
constexpr int kArrowTag = 1000;

// Rounds up, so a part-filled row counts: 8 items take (8 + 3) / 4 = 2 rows, 9 take 3 and none
// take 0.
int rowsOf(int count) { return (count + StorageRootWin::kColumns - 1) / StorageRootWin::kColumns; }

// Items and kinds grow together, so one index reads both. A null list adds nothing.
void appendOwned(StorageRootWin::Listed& listed, int type, int kind) {
    engine::RefPtr<engine::Array> items(PlayerLogic::create()->getItemsByType(type));
    for (unsigned int i = 0; items && i < items->count(); ++i) {
        listed.items.emplace_back(items->objectAtIndex(i));
        listed.kinds.push_back(kind);
    }
}

// Ties a button's layout name and selector name to its handler and tab number; the names must
// match the layout's for a press to arrive.
const ItemGridWin::Tab kTabs[] = {
    {"btn_All", "on_btn_All", cccontrol_selector(StorageRootWin::onAllBtnClicked), StorageRootWin::kTabAll},
    {"btn_Function", "on_btn_Function", cccontrol_selector(StorageRootWin::onPropsBtnClicked),
     StorageRootWin::kTabFunction},
    {"btn_Material", "on_btn_Material", cccontrol_selector(StorageRootWin::onMaterialBtnClicked),
     StorageRootWin::kTabMaterial},
    {"btn_WineMaterial", "on_btn_WineMaterial", cccontrol_selector(StorageRootWin::onFormulaBtnClicked),
     StorageRootWin::kTabWineMaterial}};

}  // namespace

StorageRootWin::StorageRootWin() : ItemGridWin(kTabs, kTabAll) {
    RootWin::selectHelpPage(kHelpPage);
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->replayAnimation();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kIconSheet);
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(StorageRootWin::onSellItemObjSucessCallBack), kSoldNotification, nullptr);
}

// The registration made in the constructor has to end with the window, or a later sale would call
// a dead object.
StorageRootWin::~StorageRootWin() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

StorageRootWin* StorageRootWin::create() { return engine::createAutoreleased<StorageRootWin>(); }

void StorageRootWin::onEnter() {
    engine::Layer::onEnter();
    schedule(schedule_selector(StorageRootWin::updataDownTag));
}

void StorageRootWin::onExit() {
    RootWin::leaveHelpPage();
    unschedule(schedule_selector(StorageRootWin::updataDownTag));
    engine::Layer::onExit();
}

void StorageRootWin::registerWithTouchDispatcher() {
    // The last argument is the swallow flag: with false, a touch taken here still goes on to other
    // delegates.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
}

// ---- the grid ----

StorageRootWin::Listed StorageRootWin::itemsOfTab(int tab) {
    Listed listed;
    switch (tab) {
        case kTabMaterial: appendOwned(listed, 0, 0); break;
        case kTabFunction: appendOwned(listed, 1, 1); break;
        // Item type 2 goes out as cell kind 3, while types 0 and 1 keep their numbers.
        case kTabWineMaterial: appendOwned(listed, 2, 3); break;
        case kTabAll:
            // The order of these calls is the grid order: function items first, then materials,
            // then drink materials.
            appendOwned(listed, 1, 1);
            appendOwned(listed, 0, 0);
            appendOwned(listed, 2, 3);
            break;
        default: break;
    }
    return listed;
}

void StorageRootWin::createCell() {
    if (!m_area || !m_container) return;
    const Listed listed = itemsOfTab(m_tab);
    m_count = static_cast<int>(listed.items.size());
    // An empty tab stops here, so the area keeps its old size and offset, and a pending
    // m_resetOffset waits for the next grid that has items.
    if (m_count == 0) return;
    const engine::Size view = m_area->getViewSize();
    m_columns = kColumns;
    m_columnWidth = view.width / kColumns;
    // Two rows fit with 40 to spare: a view 400 high gives rows of 180, so 8 items need 360 and
    // stay still, while 9 need 540 and scroll.
    m_rowHeight = view.height / 2 - 20;
    const int rows = rowsOf(m_count);
    m_contentHeight = static_cast<float>(rows) * m_rowHeight;
    const bool scrolls = m_contentHeight > view.height;
    // Short content is stretched to the view, because cells are placed down from the content's top
    // and would otherwise hang too low.
    if (!scrolls) m_contentHeight = view.height;
    m_area->setTouchEnabled(scrolls);
    if (m_downTag) m_downTag->setVisible(scrolls);
    m_area->setContentSize(engine::Size(view.width, m_contentHeight));
    // The y axis points up, so the top of the grid shows at a negative offset: content of 540 in a
    // view of 400 gives -140.
    const engine::Point top(0, -(m_contentHeight - view.height));
    if (m_resetOffset) {
        m_resetOffset = false;
        m_area->setContentOffset(top, false);
    } else if (rows < rowsOf(m_savedCount)) {
        // A row went away, as when 9 items become 8, and the saved offset was measured on taller
        // content.
        m_area->setContentOffset(top, false);
    } else {
        m_area->setContentOffset(engine::Point(0, m_savedOffset.y), false);
    }
    for (int k = 0; k < m_count; ++k) {
        auto* cell = dynamic_cast<StorageCellWin*>(
            GlobalWindows::openSubUI(kCellLayoutFile, kCellClassName, StorageCellWinLoader::loader(), nullptr));
        // A cell that cannot be opened leaves its place empty, since positions come from k and not
        // from the number of cells added.
        if (!cell) continue;
        const int r = k / kColumns, c = k % kColumns;
        // This is the cell's lower edge, hence r + 1: with rows of 180 in content of 540, item 5
        // is in row 1, column 1, at y = 540 - 360 = 180.
        cell->setPosition(engine::Point(m_columnWidth * static_cast<float>(c),
                                        m_contentHeight - static_cast<float>(r + 1) * m_rowHeight));
        cell->initInfo(listed.kinds[static_cast<std::size_t>(k)],
                       dynamic_cast<ItemObj*>(listed.items[static_cast<std::size_t>(k)].get()));
        m_container->addChild(cell);
    }
}

void StorageRootWin::releaseCell() {
    if (!m_container) return;
    // The reference follows the container's live list, which shrinks at each removal and so ends
    // the loop.
    const std::vector<engine::Node*>& children = m_container->getChildren();
    while (!children.empty()) m_container->removeChild(children.back(), true);
}

void StorageRootWin::recordCurrentScrollViewOffset() {
    m_savedCount = m_count;
    if (m_area) m_savedOffset = m_area->getContentOffset();
}

// The offset and count must be recorded while the old grid still stands, as createCell overwrites
// m_count and the offset.
void StorageRootWin::replaceItemCallBack() {
    recordCurrentScrollViewOffset();
    releaseCell();
    createCell();
}

void StorageRootWin::onSellItemObjSucessCallBack(engine::Ref*) {
    releaseCell();
    createCell();
}

void StorageRootWin::updataDownTag(float) {
    // At the top the offset is well below zero and at the bottom it is 0, so the marker shows
    // while more than 5 units remain underneath.
    if (m_downTag && m_area) m_downTag->setVisible(m_area->getContentOffset().y < -5);
}

std::vector<StorageCellWin*> StorageRootWin::cells() const {
    std::vector<StorageCellWin*> out;
    if (!m_container) return out;
    for (engine::Node* child : m_container->getChildren())
        if (auto* cell = dynamic_cast<StorageCellWin*>(child)) out.push_back(cell);
    return out;
}

// ---- tabs ----

void StorageRootWin::chooseTab(int tab) {
    engine::ControlButton* button = getTabButton(tab);
    if (m_menuChoose && button) m_menuChoose->setPositionY(button->getPositionY());
    // Another tab's list has nothing to do with the old scroll position, so the new grid starts at
    // its top.
    m_resetOffset = true;
    // The tab is marked before the rebuild because createCell reads m_tab.
    markTab(tab);
    releaseCell();
    createCell();
}

void StorageRootWin::onAllBtnClicked(engine::Ref*, engine::ControlEvent) { chooseTab(kTabAll); }
void StorageRootWin::onPropsBtnClicked(engine::Ref*, engine::ControlEvent) { chooseTab(kTabFunction); }
void StorageRootWin::onMaterialBtnClicked(engine::Ref*, engine::ControlEvent) { chooseTab(kTabMaterial); }
void StorageRootWin::onFormulaBtnClicked(engine::Ref*, engine::ControlEvent) { chooseTab(kTabWineMaterial); }

// ---- the task's jump ----

void StorageRootWin::tasktToUseItem(const std::string& code) {
    const std::vector<StorageCellWin*> shown = cells();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        StorageCellWin* cell = shown[i];
        const ItemObj* item = cell->getItemData();
        // A cell without item data is passed over; when no cell matches, nothing moves and no
        // arrow appears.
        if (!item || item->code != code) continue;
        GlobalWindows::addArrow(cell);
        // The arrow just added is found again by its tag and lifted above the icon by half its own
        // height.
        if (engine::Node* arrow = cell->getChildByTag(kArrowTag)) {
            const engine::Point icon = cell->getIcon() ? cell->getIcon()->getPosition() : engine::Point();
            arrow->setPosition(engine::Point(icon.x, icon.y * 1.2f + arrow->getContentSize().height / 2));
        }
        if (i > 8 && m_area) {
            // A fixed row of 225 points, whatever the grid's own row height.
            const float row = RetinaTools::RetinaScale(225);
            const int total = static_cast<int>(static_cast<float>(rowsOf(m_count)) * row);
            // Brings the top of the target's row to the top of the view. With rows of 225, 20
            // items, a view of 500 and i = 9: total 1125, the row starts 2 * 225 = 450 down, and y
            // = 500 - 675 = -175.
            float y = m_area->getViewSize().height - (static_cast<float>(total) - static_cast<float>(i / 4) * row);
            // A positive offset would pull the content past its bottom end, so it becomes 0.
            // Otherwise 5% of the window height is left free above the row.
            if (y > 0) y = 0;
            else y -= engine::Director::getInstance()->getWinSize().height * 0.05f;
            m_area->setContentOffset(engine::Point(0, y), true);
        }
        return;
    }
}

// ---- layout binding ----

engine::SEL_CCControlHandler StorageRootWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    if (target != this) return nullptr;
    return resolveTab(selectorName);
}

bool StorageRootWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        bindTabs().add("scr_ItemArea", m_area).add("img_MenuChoose", m_menuChoose).add("img_DownTagLeft", m_downTag),
        memberName, node);
}

void StorageRootWin::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The container belongs to m_area, so it can be fetched only after the members are bound, and
    // createCell does nothing without it.
    m_container = m_area ? m_area->getContainer() : nullptr;
    engine::ControlButton* all = getTabButton(kTabAll);
    if (m_menuChoose && all) m_menuChoose->setPositionY(all->getPositionY());
    markTab(kTabAll);
    createCell();
    ItemLogic::create()->setRefreshItems(this);
    PlayerLogic::create()->setRefreshItem(this);
}
