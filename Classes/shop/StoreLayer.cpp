// The older store: goods of four tabs as cells, inside the shared frame.
#include "shop/StoreLayer.h"

#include <algorithm>
#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/Lang.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RetinaTools.h"
#include "shell/hub/RootWin.h"
#include "shell/hub/SharedNotifications.h"
#include "shop/CellStoreItemLayer.h"
#include "shop/CellStoreMenuItemLayer.h"

namespace {

// Shows the goods of the chosen tab and sub-menu entry as a four-column grid, with the sub-menu
// beside it. A tab press goes through showTab, which resets the entry and rebuilds first the menu,
// then the goods; a menu entry goes through loadClassify and rebuilds the goods alone. goodsOf
// picks the rows and priceOf their price and money. The current store, its disabled tab button and
// its menu entries are file-level pointers without ownership, so they have to be dropped when the
// nodes behind them go.
StoreLayer* s_lastStoreLayer = nullptr;
engine::ControlButton* s_lastClickBtn = nullptr;  // not retained: a button of the living store
// Borrowed pointers in menu order, valid while the menu's container holds the entries.
std::vector<CellStoreMenuItemLayer*> s_munuItemVec;

constexpr int kArrowTag = 1000;
constexpr const char* kAttireOver = SharedNotifications::kBuyAttireOver;

// Indexed by tab, then by sub-menu entry. goodsOf gives these positions their meaning, so a
// picture added or moved here needs the same change there.
const std::vector<const char*> kEntries[] = {
    {"btn_Menu_All.png", "btn_Hotsales.png", "btn_Recommend.png", "btn_Discount.png"},
    {"btn_Menu_All.png", "btn_Store_Formula.png", "btn_Store_Function.png", "btn_Store_Material.png"},
    {"btn_Menu_All.png", "btn_Store_Man.png", "btn_Store_Woman.png"},
    {"btn_Menu_All.png", "btn_Store_Clothing.png", "btn_Store_Formula.png", "btn_Store_Function.png",
     "btn_Store_Material.png"},
};

// The rows themselves are shared, not copied, and a null source adds nothing.
void append(engine::Array* to, engine::Array* from) {
    for (unsigned int i = 0; from && i < from->count(); ++i) to->addObject(from->objectAtIndex(i));
}

// Removes the rows that fail, walking from the last to the first; the rest keep their order.
template <class Row, class Keep>
void filter(engine::Array* list, Keep keep) {
    // The signed index lets an empty list start at -1 and skip the loop. Going backwards, a
    // removal shifts only rows that were already checked.
    for (int i = static_cast<int>(list->count()) - 1; i >= 0; --i) {
        auto* row = dynamic_cast<Row*>(list->objectAtIndex(static_cast<unsigned int>(i)));
        // A row of another class is removed as well, not just one that fails the test.
        if (!row || !keep(*row)) list->removeObjectAtIndex(static_cast<unsigned int>(i));
    }
}

// Gathers item types 0, 1 and 2, in that order, into a new list that callers may filter.
engine::Array* shopItems() {
    engine::Array* list = engine::Array::create();
    ConfigLogic* config = ConfigLogic::create();
    for (int type = 0; type <= 2; ++type) append(list, config->getShopItems(type));
    return list;
}

// filter and append change the list they are given, so they work on a copy and the configuration's
// own list keeps its rows.
engine::Array* copyOf(engine::Array* from) {
    engine::Array* list = engine::Array::create();
    append(list, from);
    return list;
}

// Keeps the outfits that have a card price and fit the player's own gender.
engine::Array* ownSexPointOutfits() {
    engine::Array* list = copyOf(ConfigLogic::create()->getFashions());
    const int sex = GlobalPlayers::get()->ownPlayer.gender;
    filter<FashionConfig>(list, [sex](const FashionConfig& r) { return r.card > 0 && r.sex == sex; });
    return list;
}

engine::Array* pointItemsOfType(int type) {
    engine::Array* list = shopItems();
    filter<ItemConfig>(list, [type](const ItemConfig& r) { return r.card >= 1 && r.type == type; });
    return list;
}

}  // namespace

StoreLayer::StoreLayer() {
    RootWin::selectHelpPage(kHelpPage);
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->replayAnimation();
    // The newest store becomes the current one, even while an older one still exists.
    s_lastStoreLayer = this;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kClothingSheet);
}

StoreLayer::~StoreLayer() {
    // An older store that dies after a newer one was built must leave the newer one's pointer and
    // menu entries alone.
    if (s_lastStoreLayer == this) {
        s_lastStoreLayer = nullptr;
        s_munuItemVec.clear();
    }
    s_lastClickBtn = nullptr;
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

StoreLayer* StoreLayer::create() { return engine::createAutoreleased<StoreLayer>(); }

StoreLayer* StoreLayer::curStoreLayer() { return s_lastStoreLayer; }

const std::vector<CellStoreMenuItemLayer*>& StoreLayer::menuItems() const { return s_munuItemVec; }

void StoreLayer::onEnter() {
    engine::Layer::onEnter();
    // Added on entry and removed on exit, so a store that enters again is not registered twice.
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(StoreLayer::UpdataCloth),
                                                           kAttireOver, nullptr);
    schedule(schedule_selector(StoreLayer::updataDownTag));
}

void StoreLayer::onExit() {
    RootWin::leaveHelpPage();
    engine::NotificationCenter::getInstance()->removeObserver(this, kAttireOver);
    unschedule(schedule_selector(StoreLayer::updataDownTag));
    engine::Layer::onExit();
}

// ---- tabs and lists ----

std::vector<const char*> StoreLayer::menuEntries(int tab) {
    // A tab outside the table gives no entries, which makes goodsOf return null for whatever entry
    // is asked.
    if (tab < 0 || tab > 3) return {};
    return kEntries[tab];
}

engine::Array* StoreLayer::goodsOf(int tab, int subMenu) {
    // The table's row length is the limit: the clothing tab accepts 0 to 2, the super tab 0 to 4.
    if (subMenu < 0 || subMenu >= static_cast<int>(menuEntries(tab).size())) return nullptr;
    ConfigLogic* config = ConfigLogic::create();
    engine::Array* list = nullptr;
    switch (tab) {
        case kTabHot:
            if (subMenu == 0) {
                // The three lists are joined without looking for duplicates, so goods that stand
                // in two of them show twice.
                list = copyOf(config->getShopHotItems());
                append(list, config->getShopCommendItems());
                append(list, config->getShopDiscountItems());
            } else if (subMenu == 1) {
                list = copyOf(config->getShopHotItems());
            } else if (subMenu == 2) {
                list = copyOf(config->getShopCommendItems());
            } else {
                list = copyOf(config->getShopDiscountItems());
            }
            break;
        case kTabItem:
            list = shopItems();
            // Entries 1, 2 and 3 are the item types 2, 1 and 0.
            if (subMenu > 0) filter<ItemConfig>(list, [subMenu](const ItemConfig& r) { return r.type == 3 - subMenu; });
            break;
        case kTabClothing:
            list = copyOf(config->getFashions());
            // Entry 1 keeps sex 1 and entry 2 keeps sex 0; entry 0 keeps all outfits.
            if (subMenu > 0)
                filter<FashionConfig>(list, [subMenu](const FashionConfig& r) { return r.sex == 2 - subMenu; });
            break;
        default:
            // The remaining tab sells for card prices, so rows without one are dropped. Entry 0
            // puts the outfits before the items.
            if (subMenu == 0) {
                list = ownSexPointOutfits();
                engine::Array* items = shopItems();
                filter<ItemConfig>(items, [](const ItemConfig& r) { return r.card > 0; });
                append(list, items);
            } else if (subMenu == 1) {
                list = ownSexPointOutfits();
            } else {
                // Entries 2, 3 and 4 are item types 2, 1 and 0. The outfits take entry 1, so the
                // sum starts from 4 here and from 3 in the item tab.
                list = pointItemsOfType(4 - subMenu);
            }
            break;
    }
    return list;
}

// Gives the number to pay, the money it is paid in and the text for the cell. A row that is
// neither an item nor an outfit, or is null, returns the default Price without text.
StoreLayer::Price StoreLayer::priceOf(const ConfigRecord* row, int tab) {
    Price p;
    char text[64];
    if (const auto* item = dynamic_cast<const ItemConfig*>(row)) {
        if (tab == kTabSuper) {
            p.price = item->card;
            p.moneyType = 2;
        } else {
            // A discount above 0 replaces the price. With a price of 100 and a discount of 80, the
            // item costs 80 and its text shows 80 followed by the old 100.
            p.price = item->discount > 0 ? item->discount : item->price;
            p.moneyType = item->buytype;
        }
        if (item->discount > 0 && tab != kTabSuper)
            std::snprintf(text, sizeof text, "%d(原价%d)", item->discount, item->price);
        else std::snprintf(text, sizeof text, "%d", p.price);
    } else if (const auto* outfit = dynamic_cast<const FashionConfig*>(row)) {
        // The price of the money it is bought with: coins, or gold when it has no coins price.
        if (tab == kTabSuper) {
            p.price = outfit->card;
            p.moneyType = 2;
        } else if (outfit->coins > 0) {
            p.price = outfit->coins;
            p.moneyType = 1;
        } else {
            p.price = outfit->currentCash();
            p.moneyType = 0;
        }
        std::snprintf(text, sizeof text, "%d", p.price);
    } else {
        return p;
    }
    p.text = text;
    return p;
}

void StoreLayer::showTab(int tab, engine::Ref* sender) {
    // Pressing the open tab changes nothing and keeps its sub-menu entry. The first fill comes
    // through here too, so m_tab must not start as kTabHot, or the store would open empty.
    if (m_tab == tab) return;
    m_tab = tab;
    // Reset before the rebuild: the new tab may have fewer entries, and both calls below read it.
    m_subMenu = 0;
    InitMenu();
    InitItemCell();
    // The disabled button marks the open tab. The old one is released before the new one is taken,
    // and a null sender leaves none disabled.
    if (s_lastClickBtn) s_lastClickBtn->setEnabled(true);
    s_lastClickBtn = dynamic_cast<engine::ControlButton*>(sender);
    if (s_lastClickBtn) s_lastClickBtn->setEnabled(false);
}

void StoreLayer::on_btn_Hot(engine::Ref* sender, engine::ControlEvent) { showTab(kTabHot, sender); }
void StoreLayer::on_btn_Item(engine::Ref* sender, engine::ControlEvent) { showTab(kTabItem, sender); }
void StoreLayer::on_btn_Clothing(engine::Ref* sender, engine::ControlEvent) { showTab(kTabClothing, sender); }
void StoreLayer::on_btn_Super(engine::Ref* sender, engine::ControlEvent) { showTab(kTabSuper, sender); }

void StoreLayer::InitMenu() {
    if (!m_menu.list) return;
    const std::vector<const char*> entries = menuEntries(m_tab);
    if (entries.empty()) return;
    const engine::Size view = m_menu.list->getViewSize();
    // Five entries fill the view, the length of the longest menu. In a view 500 high an entry
    // takes 100, and a menu of three is stretched from 300 to 500 so that it starts at the top.
    const float rowHeight = view.height / 5;
    const float contentHeight = std::max(static_cast<float>(entries.size()) * rowHeight, view.height);
    m_menu.list->setContentSize(engine::Size(view.width, contentHeight));
    m_menu.list->setContentOffset(engine::Point(0, view.height - contentHeight), false);
    engine::Node* container = m_menu.list->getContainer();
    if (container) container->removeAllChildrenWithCleanup(true);
    // The entries were just removed from the container, so the old pointers must not be used
    // again.
    s_munuItemVec.clear();
    for (std::size_t i = 0; container && i < entries.size(); ++i) {
        auto* entry = dynamic_cast<CellStoreMenuItemLayer*>(
            GlobalWindows::openSubUI(CellStoreMenuItemLayer::kLayoutFile, CellStoreMenuItemLayer::kClassName,
                                     CellStoreMenuItemLayerLoader::loader(), container));
        if (!entry) continue;
        entry->ignoreAnchorPointForPosition(false);
        // With the anchor at the lower left and no longer ignored, the position below means the
        // entry's lower left corner.
        entry->setAnchorPoint(engine::Point(0, 0));
        entry->setPosition(engine::Point(
            GlobalDrawing::adapterPixelWithX(8),
            GlobalDrawing::adapterPixelWithY(-5) + contentHeight - static_cast<float>(i + 1) * rowHeight));
        entry->setTag(static_cast<int>(i));
        entry->UpdateInfo(entries[i], static_cast<int>(i) == m_subMenu);
        s_munuItemVec.push_back(entry);
    }
}

void StoreLayer::InitItemCell() {
    if (!m_goods.list) return;
    // Held for the whole method, since the cells are filled from its rows.
    engine::RefPtr<engine::Array> list(goodsOf(m_tab, m_subMenu));
    // A null list means an invalid tab or entry, and the cells on show stay. An empty list goes on
    // and removes them.
    if (!list) return;
    engine::Node* container = m_goods.list->getContainer();
    if (!container) return;
    container->removeAllChildrenWithCleanup(true);
    const int count = static_cast<int>(list->count());
    if (count > 0) {
        const engine::Size view = m_goods.list->getViewSize();
        // Rounds up to full rows of four: 9 goods give (9 + 3) / 4 = 3 rows. In a view 400 high a
        // row takes 200, so the content is 600 and the offset -200 shows its top.
        const int rows = (count + 3) / 4;
        const float cellWidth = view.width / 4;
        const float rowHeight = view.height / 2;
        const float contentHeight = std::max(static_cast<float>(rows) * rowHeight, view.height);
        m_goods.list->setContentSize(engine::Size(view.width, contentHeight));
        m_goods.list->setContentOffset(engine::Point(0, view.height - contentHeight), false);
        ConfigLogic* config = ConfigLogic::create();
        for (int k = 0; k < count; ++k) {
            auto* row = dynamic_cast<ConfigRecord*>(list->objectAtIndex(static_cast<unsigned int>(k)));
            const auto* item = dynamic_cast<const ItemConfig*>(row);
            const auto* outfit = dynamic_cast<const FashionConfig*>(row);
            // Goods of another class are skipped, but their place in the grid stays empty because
            // r and c come from k.
            if (!item && !outfit) continue;
            auto* cell = dynamic_cast<CellStoreItemLayer*>(GlobalWindows::openSubUI(
                outfit ? CellStoreItemLayer::kClothingLayoutFile : CellStoreItemLayer::kItemLayoutFile,
                CellStoreItemLayer::kClassName, CellStoreItemLayerLoader::loader(), container));
            if (!cell) continue;
            const int r = k / 4, c = k % 4;
            cell->ignoreAnchorPointForPosition(false);
            cell->setAnchorPoint(engine::Point(0, 0));
            cell->setPosition(engine::Point(
                GlobalDrawing::adapterPixelWithX(-2 + static_cast<float>(c) * cellWidth),
                GlobalDrawing::adapterPixelWithY(10 + contentHeight - static_cast<float>(r + 1) * rowHeight)));
            // Hides the owned mark for an outfit the player lacks; UpdataCloth shows it again
            // after a purchase.
            if (outfit && !outfit->owned) cell->setHasAlreadyImgVisible(false);
            // The tag is the row's index in the list, and UpdataCloth finds the cell by it.
            cell->setTag(k);
            const std::string& code = item ? item->code : outfit->code;
            const Lang* lang = config->getLangByCode(code);
            const Price price = priceOf(row, m_tab);
            cell->moneyType = price.moneyType;
            cell->price = price.price;
            // Without a language record the code itself stands in for name and description.
            cell->name = lang ? lang->name : code;
            cell->description = lang ? lang->desc : code;
            cell->iconFrame = (item ? item->icon : outfit->icon) + ".png";
            cell->UpdateInfo(cell->name, cell->iconFrame, price.text, (item ? item->vip : outfit->vip) != 0);
            // tasktToBuyItem reads the code back through this object.
            cell->setUserObject(row);
        }
    }
    // An empty list leaves the grid's size, offset and touch as they were.
    if (count != 0) m_goods.fitTo(8);
    m_menu.fitTo(5);
}

void StoreLayer::loadClassify(int index) {
    if (index < 0 || index >= static_cast<int>(s_munuItemVec.size())) return;
    // The marks are redrawn before the check below, so pressing the open entry refreshes its mark
    // without rebuilding the goods. Null is passed for the picture because only the chosen state
    // changes.
    for (std::size_t j = 0; j < s_munuItemVec.size(); ++j)
        s_munuItemVec[j]->UpdateInfo(nullptr, static_cast<int>(j) == index);
    if (index == m_subMenu) return;
    m_subMenu = index;
    InitItemCell();
}

void StoreLayer::updataDownTag(float) {
    m_goods.follow();
    m_menu.follow();
}

// Shows the owned mark on outfits in place, so cells and scroll stay as they are. It asks goodsOf
// for the list again with the same entry, and this works because index k there equals the tag
// InitItemCell gave the cell. On another tab there is nothing to mark.
void StoreLayer::UpdataCloth(engine::Ref*) {
    if (m_tab != kTabClothing || !m_goods.list || !m_goods.list->getContainer()) return;
    engine::RefPtr<engine::Array> list(goodsOf(kTabClothing, m_subMenu));
    if (!list) return;
    for (unsigned int k = 0; k < list->count(); ++k) {
        const auto* outfit = dynamic_cast<const FashionConfig*>(list->objectAtIndex(k));
        if (!outfit || !outfit->owned) continue;
        if (auto* cell =
                dynamic_cast<CellStoreItemLayer*>(m_goods.list->getContainer()->getChildByTag(static_cast<int>(k))))
            cell->setHasAlreadyImgVisible(true);
    }
}

void StoreLayer::tasktToBuyItem(const std::string& code) {
    // Opens the card-price tab first, since the search below looks only at cells on show. If that
    // tab is already open, its present sub-menu entry stays and limits the search.
    on_btn_Super(m_super.get(), engine::kControlEventTouchUpInside);
    if (!m_goods.list || !m_goods.list->getContainer()) return;
    const std::vector<engine::Node*> cells(m_goods.list->getContainer()->getChildren().begin(),
                                           m_goods.list->getContainer()->getChildren().end());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto* cell = dynamic_cast<CellStoreItemLayer*>(cells[i]);
        const auto* item = cell ? dynamic_cast<const ItemConfig*>(cell->getUserObject()) : nullptr;
        const auto* outfit = cell ? dynamic_cast<const FashionConfig*>(cell->getUserObject()) : nullptr;
        // A child that is no goods cell has neither pointer and is passed over, as is a cell with
        // another code.
        if (!(item && item->code == code) && !(outfit && outfit->code == code)) continue;
        GlobalWindows::addArrow(cell);
        if (engine::Node* arrow = cell->getChildByTag(kArrowTag)) {
            const engine::Point icon = cell->getIcon() ? cell->getIcon()->getPosition() : engine::Point();
            arrow->setPosition(engine::Point(icon.x, icon.y * 1.2f + arrow->getContentSize().height / 2));
        }
        // The first nine cells get the arrow without a scroll.
        if (i > 8) {
            const int rows = (static_cast<int>(cells.size()) + 3) / 4;
            // A fixed row height, which equals InitItemCell's view.height / 2 when the scaled
            // value is half the view.
            const float rowHeight = RetinaTools::RetinaScale(215);
            const int total = static_cast<int>(static_cast<float>(rows) * rowHeight);
            // Puts the target row's top at the view's top. With rows of 215, 20 cells, a view of
            // 430 and i = 9: total 1075, the row starts 430 down, and y = 430 - 645 = -215.
            float y = m_goods.list->getViewSize().height -
                      (static_cast<float>(total) - static_cast<float>(i / 4) * rowHeight);
            // Rows near the end would give a positive offset and stop at 0: i = 17 in the same
            // grid gives 430 - 215 = 215. Other rows move down by 5% of the window height, -215
            // becoming -247 in a window of 640.
            if (y > 0) y = 0;
            else y -= engine::Director::getInstance()->getWinSize().height * 0.05f;
            m_goods.list->setContentOffset(engine::Point(0, y), true);
        }
        return;
    }
}

// ---- layout binding ----

engine::SEL_CCControlHandler StoreLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    // These names must match the layout's selectors; the handlers differ only in the tab they pass
    // to showTab.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Hot", cccontrol_selector(StoreLayer::on_btn_Hot)},
                       {"on_btn_Item", cccontrol_selector(StoreLayer::on_btn_Item)},
                       {"on_btn_Clothing", cccontrol_selector(StoreLayer::on_btn_Clothing)},
                       {"on_btn_Super", cccontrol_selector(StoreLayer::on_btn_Super)}});
}

bool StoreLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // The right marker belongs to the goods and the left one to the menu; updataDownTag drives
    // both.
    return BIND_MEMBERS(MemberBindings()
                            .add("btn_Hot", m_hot)
                            .add("btn_Super", m_super)
                            .add("scr_Menu", m_menu.list)
                            .add("scr_ItemCell", m_goods.list)
                            .add("img_DownTagRight", m_goods.marker)
                            .add("img_DownTagLeft", m_menu.marker),
                        memberName, node);
}

void StoreLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Acts as a press on the first tab, once the members are bound, so the opening fill takes the
    // same path as later ones and the button ends up disabled.
    on_btn_Hot(m_hot.get(), engine::kControlEventTouchUpInside);
}
