// The first design of the decorate-mode bar, built in code.
#include "club/UIBuyLayer.h"

#include <algorithm>

#include "club/GameScene.h"
#include "club/Item.h"
#include "club/ItemObject.h"
#include "club/ItemObjectManager.h"
#include "club/MapRootLayer.h"
#include "club/UINewMainGameMenuLayer.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/MenuItemSprite.h"
#include "shell/hub/Global.h"
#include "shop/UIStorageLayer.h"

namespace {

// The position in this table is the category index used throughout: the frame tables, the buttons
// and the handler list in init must keep the same order.
constexpr const char* kTypes[UIBuyLayer::kCategories] = {"wall", "dance", "ornament", "bar", "chair", "sound"};
// Each category's own normal and pressed frames, and the frame it shows while current.
constexpr const char* kOwnFrames[UIBuyLayer::kCategories][2] = {
    {"zs_00016.png", "zs_00017.png"},   {"zs_00018.png", "zs_00019.png"},   {"zs_000110.png", "zs_000111.png"},
    {"zs_000112.png", "zs_000113.png"}, {"zs_000114.png", "zs_000115.png"}, {"zs_000116.png", "zs_000117.png"}};
// Differs from kOwnFrames only in the first row, where the wall button starts with its pressed
// picture as normal frame, because wall is the category open when the bar appears.
constexpr const char* kFirstFrames[UIBuyLayer::kCategories][2] = {
    {"zs_00017.png", "zs_00017.png"},   {"zs_00018.png", "zs_00019.png"},   {"zs_000110.png", "zs_000111.png"},
    {"zs_000112.png", "zs_000113.png"}, {"zs_000114.png", "zs_000115.png"}, {"zs_000116.png", "zs_000117.png"}};
constexpr const char* kDigits = "sz_004.png";

// The picture from the sprite-frame cache, else the file, else an empty sprite.
engine::Sprite* picture(const char* name) {
    // The cache is asked first, and a failed creation falls through to the next source instead of
    // returning null.
    if (engine::SpriteFrameCache::getInstance()->hasSpriteFrame(name))
        if (engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(name)) return s;
    if (engine::FileUtils::getInstance()->isFileExist(name))
        if (engine::Sprite* s = engine::Sprite::create(name)) return s;
    // Callers position and attach the result without a null check, so missing art must still give
    // them a sprite.
    return engine::Sprite::create();
}

engine::MenuItemSprite* button(const char* normal, const char* pressed, engine::Ref* target,
                               engine::SEL_MenuHandler handler) {
    return engine::MenuItemSprite::create(picture(normal), picture(pressed), target, handler);
}

// label() picks the class by whether the digit picture exists, so the type is found at run time. A
// null or any other kind of node is left alone.
void setText(engine::Node* label, const std::string& text) {
    if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(label)) atlas->setString(text);
    else if (auto* ttf = dynamic_cast<engine::LabelTTF*>(label)) ttf->setString(text);
}

std::string textOf(const engine::Node* label) {
    if (auto* atlas = dynamic_cast<const engine::LabelAtlas*>(label)) return atlas->getString();
    if (auto* ttf = dynamic_cast<const engine::LabelTTF*>(label)) return ttf->getString();
    return {};
}

}  // namespace

// Registers the bar in the hub and switches the club to mode 2 at construction, before init has
// built anything. leave() sets the mode back to 0; the destructor does not.
UIBuyLayer::UIBuyLayer() {
    Global* hub = Global::instance();
    hub->buyLayer = this;
    hub->clubMode = 2;
}

UIBuyLayer::~UIBuyLayer() {
    // The item menu hangs on the map layer, not on this bar, so it would outlive the bar with
    // buttons that still target it unless it is removed here.
    if (m_itemMenuNode) m_itemMenuNode->removeFromParentAndCleanup(true);
    Global::clearEntry(Global::instance()->buyLayer, this);
}

UIBuyLayer* UIBuyLayer::create() { return engine::createAutoreleased<UIBuyLayer>(); }

// An index outside the table gives an empty string, never a null pointer.
const char* UIBuyLayer::typeOf(int index) { return index >= 0 && index < kCategories ? kTypes[index] : ""; }

engine::Node* UIBuyLayer::label(const char* text, const engine::Point& anchor, const engine::Point& at) {
    engine::Node* node = nullptr;
    if (engine::FileUtils::getInstance()->isFileExist(kDigits))
        node = engine::LabelAtlas::create(text, kDigits, 16, 21, '0');
    // Without the digit picture, a system font of size 21, the height of a digit cell, takes over,
    // so the returned node is never assumed to be an atlas.
    if (!node) node = engine::LabelTTF::create(text, "Helvetica", 21);
    node->setAnchorPoint(anchor);
    node->setPosition(at);
    addChild(node);
    return node;
}

bool UIBuyLayer::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;
    const PlayerRes& own = Global::instance()->ownPlayer.res;

    engine::Sprite* header = picture("zs_000118.png");
    header->setAnchorPoint(engine::Point(0.5f, 1.0f));
    header->setPosition(engine::Point(0.5f * W, H));
    addChild(header);
    // The spendable amounts start at the player's balance and are then moved by book(). The
    // balance labels below are written once here; later changes appear only in the change labels
    // and signs.
    availableCoins = own.coins;
    availableGold = own.cash;
    m_values[kCoins] = label(std::to_string(own.coins).c_str(), {1, 0}, {0.54f * W, 0.956f * H});
    m_values[kGold] = label(std::to_string(own.cash).c_str(), {1, 0}, {0.54f * W, 0.915f * H});
    m_values[kLuxury] = label(std::to_string(own.degree).c_str(), {1, 0}, {0.53f * W, 0.84f * H});
    // Indexed by the same constants as m_plus and m_minus, so the rows stand for coins, gold and
    // luxury in that order.
    const engine::Point signsAt[3] = {{0.56f * W, 0.97f * H}, {0.56f * W, 0.929f * H}, {0.54f * W, 0.855f * H}};
    for (int which : {kLuxury, kCoins, kGold}) {
        m_plus[which] = picture("sz_007.png");
        m_minus[which] = picture("sz_008.png");
        // Plus and minus sit on the same spot. Both start hidden, and book() shows at most one of
        // them.
        for (auto* sign : {m_plus[which].get(), m_minus[which].get()}) {
            sign->setPosition(signsAt[which]);
            sign->setVisible(false);
            addChild(sign);
        }
    }
    m_changes[kCoins] = label("", {0, 0}, {0.57f * W, 0.956f * H});
    m_changes[kGold] = label("", {0, 0}, {0.57f * W, 0.915f * H});
    m_changes[kLuxury] = label("", {0, 0}, {0.55f * W, 0.84f * H});

    engine::MenuItemSprite* ok = button("zs_0002.png", "zs_0004.png", this, menu_selector(UIBuyLayer::onOkBtnClicked));
    ok->setAnchorPoint(engine::Point(1, 0));
    ok->setPosition(engine::Point(0.96f * W, 4 * H / 6));
    engine::MenuItemSprite* cancel =
        button("zs_0003.png", "zs_0005.png", this, menu_selector(UIBuyLayer::onCancelBtnClicked));
    cancel->setAnchorPoint(engine::Point(1, 0));
    cancel->setPosition(engine::Point(0.96f * W, H / 2));
    engine::MenuItemSprite* storage =
        button("zx_001.png", "zx_002.png", this, menu_selector(UIBuyLayer::onStorageBtnClicked));
    storage->setAnchorPoint(engine::Point(1, 0));
    // The distance below the OK button is a fixed 300 units, while the other positions scale with
    // the window.
    storage->setPosition(engine::Point(0.96f * W, 4 * H / 6 - 300));
    engine::Menu* bar = engine::Menu::create({ok, cancel, storage});
    bar->setPosition(engine::Point());
    addChild(bar);

    // Page buttons, category buttons and icons are all children of this panel, so moving the panel
    // alone slides the whole lower part, while the header and the OK, cancel and storage buttons
    // stay.
    m_panel = picture("xb_00117.png");
    m_panel->setAnchorPoint(engine::Point(0, 0));
    m_panel->setPosition(engine::Point(0, 0));
    addChild(m_panel.get());
    engine::MenuItemSprite* up =
        button("xb_00116.png", "xb_00120.png", this, menu_selector(UIBuyLayer::onPageUpBtnClicked));
    up->setPosition(engine::Point(0.03f * W, 0.08f * H));
    engine::MenuItemSprite* down =
        button("xb_00115.png", "xb_00121.png", this, menu_selector(UIBuyLayer::onPageDownBtnClicked));
    down->setPosition(engine::Point(0.910f * W, 0.08f * H));

    // Loaded before the category buttons are made, because picture() looks in the frame cache
    // first.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("fitmentmenu.plist");
    // In the order of kTypes: onFloorBtnClicked opens "dance", onLightingBtnClicked "ornament" and
    // onOtherBtnClicked "sound".
    const engine::SEL_MenuHandler handlers[kCategories] = {
        menu_selector(UIBuyLayer::onWallBtnClicked),     menu_selector(UIBuyLayer::onFloorBtnClicked),
        menu_selector(UIBuyLayer::onLightingBtnClicked), menu_selector(UIBuyLayer::onBarBtnClicked),
        menu_selector(UIBuyLayer::onChairBtnClicked),    menu_selector(UIBuyLayer::onOtherBtnClicked)};
    // The step comes from the height, the start from the width. In a 960 by 640 window the buttons
    // stand at x 76.8, 192 and so on up to 652.8, and the slide button takes the seventh place at
    // 768.
    const float x0 = 0.08f * W, stepX = 0.18f * H, y = 0.2f * H;
    std::vector<engine::MenuItem*> items = {up, down};
    for (int k = 0; k < kCategories; ++k) {
        m_categoryItems[k] = button(kFirstFrames[k][0], kFirstFrames[k][1], this, handlers[k]);
        m_categoryItems[k]->setPosition(engine::Point(x0 + static_cast<float>(k) * stepX, y));
        items.push_back(m_categoryItems[k]);
    }
    engine::MenuItemSprite* slide =
        button("xb_00113.png", "xb_00118.png", this, menu_selector(UIBuyLayer::onControlBtnClicked));
    slide->setPosition(engine::Point(x0 + 6 * stepX, y));
    items.push_back(slide);
    engine::Menu* panelMenu = engine::Menu::createWithItems(items);
    panelMenu->setPosition(engine::Point());
    m_panel->addChild(panelMenu);

    m_itemCount = 0;
    // The first category is set by hand, since its button already wears the current look. Making
    // it the last category as well lets the first press on another button restore its ordinary
    // frames.
    m_categoryType = kTypes[0];
    m_categoryIndex = m_lastCategoryIndex = 0;
    m_categoryItem = m_lastCategoryItem = m_categoryItems[0];
    showCategory();
    return true;
}

engine::MenuItemSprite* UIBuyLayer::getCategoryItem(int index) const {
    return index >= 0 && index < kCategories ? m_categoryItems[static_cast<std::size_t>(index)] : nullptr;
}

// ---- categories and pages ----

void UIBuyLayer::pressCategory(int index, engine::Ref* sender) {
    // Pressing the current category again changes nothing, so the page being viewed stays.
    if (m_categoryType == kTypes[index]) return;
    m_categoryType = kTypes[index];
    m_categoryIndex = index;
    auto* pressed = dynamic_cast<engine::MenuItemSprite*>(sender);
    // A sender that is not a menu sprite, null included, is replaced by the category's own button
    // from the table.
    m_categoryItem = pressed ? pressed : m_categoryItems[static_cast<std::size_t>(index)];
    // The previous button gets its own frames back while m_lastCategoryIndex still names it; the
    // two last-category fields may only be overwritten after this.
    if (m_lastCategoryItem) {
        m_lastCategoryItem->setNormalImage(picture(kOwnFrames[m_lastCategoryIndex][0]));
        m_lastCategoryItem->setSelectedImage(picture(kOwnFrames[m_lastCategoryIndex][1]));
    }
    // The current category shows its pressed picture in both states, so it looks held down until
    // another one is chosen.
    m_categoryItem->setNormalImage(picture(kOwnFrames[index][1]));
    m_categoryItem->setSelectedImage(picture(kOwnFrames[index][1]));
    m_lastCategoryIndex = index;
    m_lastCategoryItem = m_categoryItem;
    showCategory();
}

void UIBuyLayer::onWallBtnClicked(engine::Ref* sender) { pressCategory(0, sender); }
void UIBuyLayer::onFloorBtnClicked(engine::Ref* sender) { pressCategory(1, sender); }
void UIBuyLayer::onLightingBtnClicked(engine::Ref* sender) { pressCategory(2, sender); }
void UIBuyLayer::onBarBtnClicked(engine::Ref* sender) { pressCategory(3, sender); }
void UIBuyLayer::onChairBtnClicked(engine::Ref* sender) { pressCategory(4, sender); }
void UIBuyLayer::onOtherBtnClicked(engine::Ref* sender) { pressCategory(5, sender); }

void UIBuyLayer::showCategory() {
    m_categoryRows = ConfigLogic::create()->getBuildConfigByType(m_categoryType);
    // A missing row list counts as an empty category: no icons and no pages.
    m_itemCount = m_categoryRows ? static_cast<int>(m_categoryRows->count()) : 0;
    removeIcons();
    m_page = 1;
    // Rounds up, so one item more than a full page makes two pages. No items make zero pages, and
    // page down then returns at once because m_page is 1.
    m_pageCount = (m_itemCount + kPerPage - 1) / kPerPage;
    buildIcons(std::min(m_itemCount, kPerPage));
}

void UIBuyLayer::buildIcons(int count) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;
    for (int i = 0; i < count; ++i) {
        // Row index over the whole category: the first slot of page 3 is row 2 * kPerPage. m_page
        // must therefore be set before this method is called.
        const int at = (m_page - 1) * kPerPage + i;
        const auto* row =
            m_categoryRows && at < m_itemCount
                ? dynamic_cast<const BuildConfig*>(m_categoryRows->objectAtIndex(static_cast<unsigned>(at)))
                : nullptr;
        // A row that is absent or of another type leaves a gap, since each slot's position depends
        // on i and not on the icons built so far.
        if (!row) continue;
        engine::Sprite* background = picture("xb_00114.png");
        background->setPosition(engine::Point(0.13f * W + 0.14f * W * static_cast<float>(i), 0.08f * H));
        // If no icon can be made, the background and the price are still shown.
        if (Item* icon = Item::create(*row)) {
            icon->setPosition(engine::Point(0.06f * W, 0.1f * H));
            background->addChild(icon, 0, kIconItemTag);
        }
        engine::Node* price = nullptr;
        if (engine::FileUtils::getInstance()->isFileExist(kDigits))
            price = engine::LabelAtlas::create(std::to_string(row->currentPrice()), kDigits, 16, 21, '0');
        if (!price) price = engine::LabelTTF::create(std::to_string(row->currentPrice()), "Helvetica", 21);
        price->setPosition(engine::Point(0.015f * W, 0.015f * H));
        background->addChild(price);
        m_panel->addChild(background);
        // Listed here as well as attached to the panel, so that removeIcons() can take away the
        // icons without touching the panel's menu.
        m_icons.emplace_back(background);
    }
}

void UIBuyLayer::removeIcons() {
    // Each icon must leave the panel before the list is cleared; clearing alone would leave it on
    // display with nothing here to find it by.
    for (auto it = m_icons.rbegin(); it != m_icons.rend(); ++it) (*it)->removeFromParentAndCleanup(true);
    m_icons.clear();
}

void UIBuyLayer::onPageUpBtnClicked(engine::Ref*) {
    if (m_page < 2) return;
    removeIcons();
    --m_page;
    // A page before the last one is full, so no count has to be worked out.
    buildIcons(kPerPage);
}

void UIBuyLayer::onPageDownBtnClicked(engine::Ref*) {
    if (m_page >= m_pageCount) return;
    removeIcons();
    // Counted with the old page number: the items beyond the page now shown. If kPerPage were 6,
    // 14 items on page 2 would leave 14 - 12 = 2 for page 3.
    const int left = m_itemCount - m_page * kPerPage;
    ++m_page;
    buildIcons(std::min(left, kPerPage));
}

void UIBuyLayer::onControlBtnClicked(engine::Ref*) {
    // A non-zero offset means a slide is still running. Presses are ignored until it ends, or two
    // moves would add up and leave the panel off its two resting places.
    if (m_slideOffset != 0) return;
    const float H = engine::Director::getInstance()->getWinSize().height;
    // Up when hidden, down when shown, by a fifth of the window height: 128 units in a window 640
    // high.
    m_slideOffset = m_hidden ? 0.2f * H : -0.2f * H;
    // The callback holds this reference, so the bar still exists when the slide ends and the
    // fields are written.
    engine::RefPtr<UIBuyLayer> self(this);
    m_panel->runAction(engine::Sequence::create(
        {engine::MoveBy::create(kSlideSeconds, engine::Point(0, m_slideOffset)), engine::CallFunc::create([self] {
             // Clearing the offset is what lets the button work again; m_hidden changes only now,
             // once the panel has arrived.
             self->m_slideOffset = 0;
             self->m_hidden = !self->m_hidden;
         })}));
}

// ---- booking ----

void UIBuyLayer::book(int which, int amount) {
    // The order must match kCoins, kGold and kLuxury, because the kind is used directly as the
    // index.
    int* pending[3] = {&pendingCoins, &pendingGold, &pendingLuxury};
    // The amount is signed and moves the spendable and the pending sum alike, so spendable minus
    // pending stays at the opening balance. Luxury has no spendable sum.
    if (which == kCoins) availableCoins += amount;
    if (which == kGold) availableGold += amount;
    // Bookings add up: -200 followed by 50 leaves -150 and shows the minus sign; a further 150
    // brings the sum to 0, which hides both signs and empties the text.
    const int v = (*pending[which] += amount);
    m_plus[which]->setVisible(v > 0);
    m_minus[which]->setVisible(v < 0);
    setText(m_changes[which].get(), v == 0 ? std::string() : std::to_string(v));
}

void UIBuyLayer::setTempMoney(int amount) { book(kCoins, amount); }
void UIBuyLayer::setTempGold(int amount) { book(kGold, amount); }
void UIBuyLayer::setTempCostlyDegree(int amount) { book(kLuxury, amount); }

std::string UIBuyLayer::changeText(int which) const { return textOf(m_changes[which].get()); }
bool UIBuyLayer::plusShown(int which) const { return m_plus[which]->isVisible(); }
bool UIBuyLayer::minusShown(int which) const { return m_minus[which]->isVisible(); }

// ---- leaving ----

void UIBuyLayer::leave(bool keepChanges) {
    engine::RefPtr<UIBuyLayer> keep(this);  // removing the bar may release it
    Global* hub = Global::instance();
    // The menu is taken away while the bar is still in place; this also clears the shared flag and
    // the chosen item.
    if (hub->itemMenuShown) removeItemMenu();
    removeFromParentAndCleanup(true);
    if (hub->gameScene)
        Global::openSubUI("xin_zhujiemian.ccbi", "UINewMainGameMenuLayer", UINewMainGameMenuLayerLoader::loader(),
                          hub->gameScene);
    // OK commits the edits and cancel undoes them through the same tracker. The bar's destructor
    // cannot run before this method returns, so the bar and its booking methods still exist during
    // this step.
    if (ItemObjectManager* tracker = hub->itemObjectManager) {
        if (keepChanges) tracker->changeItemObjectLogic();
        else tracker->cancelItemObjectLogic();
    }
    // The mode is reset after the tracker has finished, on both ways out and also when there is no
    // tracker or scene.
    hub->clubMode = 0;
}

void UIBuyLayer::onOkBtnClicked(engine::Ref*) { leave(true); }
void UIBuyLayer::onCancelBtnClicked(engine::Ref*) { leave(false); }

void UIBuyLayer::onStorageBtnClicked(engine::Ref*) {
    Global* hub = Global::instance();
    // Opened without a parent and attached to the game scene below; with no scene it is not
    // attached. The bar stays open underneath, and the club mode does not change.
    engine::Node* depot = Global::openSubUI("cangku.ccbi", "UIStorageLayer", UIStorageLayerLoader::loader(), nullptr);
    if (depot && hub->gameScene) hub->gameScene->addChild(depot);
}

// ---- item menu ----

void UIBuyLayer::createItemMenu(const engine::Point& point, ItemObject* item) {
    Global* hub = Global::instance();
    // A menu already open for another item goes first, so this bar has at most one. The flag and
    // the item are then simply overwritten.
    if (m_itemMenuNode) m_itemMenuNode->removeFromParentAndCleanup(true);
    // The menu is flagged like the second bar's, so that OK and cancel take it away.
    hub->itemMenuShown = true;
    // The three button handlers act on this item, so it has to be the one the menu was opened for.
    m_menuItem = item;
    engine::Sprite* base = picture("tm.png");
    m_itemMenuNode = base;
    base->setAnchorPoint(engine::Point(0.5f, 1.0f));
    base->setPosition(point);
    // Hung on the map layer, so the point is read in that layer's coordinates and the menu moves
    // with the map.
    if (hub->mapRootLayer) hub->mapRootLayer->addChild(base, kItemMenuZ);
    // Starts at nothing and grows to full size in 0.2 seconds.
    base->setScale(0);
    base->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    // The buttons hang from the top edge of the base, each anchored on the side where it sits.
    // With a base of 200 by 100, delete is at (0, 100), rotate at (100, 100) and pack at (200,
    // 100).
    const engine::Size size = base->getContentSize();
    struct Entry {
        const char* frame;
        engine::Point anchor, position;
        engine::SEL_MenuHandler handler;
    } entries[] = {
        {"zs_000120.png", {0.5f, 1.0f}, {size.width / 2, size.height}, menu_selector(UIBuyLayer::onRotateBtnClicked)},
        {"zs_000121.png", {1.0f, 1.0f}, {size.width, size.height}, menu_selector(UIBuyLayer::onPackBtnClicked)},
        {"zs_000119.png", {0.0f, 1.0f}, {0, size.height}, menu_selector(UIBuyLayer::onDeleteBtnClicked)},
    };
    std::vector<engine::MenuItem*> items;
    for (const Entry& e : entries) {
        // The same frame serves both states, but button() makes a separate sprite for each.
        engine::MenuItemSprite* b = button(e.frame, e.frame, this, e.handler);
        b->setAnchorPoint(e.anchor);
        b->setPosition(e.position);
        items.push_back(b);
    }
    engine::Menu* menu = engine::Menu::createWithItems(items);
    menu->setPosition(engine::Point());
    base->addChild(menu, 1);
}

// Can be called with no menu open: the flag and the item are cleared either way. With the item
// null, the rotate, pack and delete handlers do nothing.
void UIBuyLayer::removeItemMenu() {
    Global::instance()->itemMenuShown = false;
    m_menuItem = nullptr;
    if (m_itemMenuNode) {
        m_itemMenuNode->removeFromParentAndCleanup(true);
        // Forgetting the node keeps the destructor and the next createItemMenu() from removing it
        // a second time.
        m_itemMenuNode = nullptr;
    }
}

void UIBuyLayer::onRotateBtnClicked(engine::Ref*) {
    // Items whose onWall is 1 are not turned; the press is ignored and the menu stays open.
    if (!m_menuItem || m_menuItem->onWall == 1) return;
    m_menuItem->rotate();
}

void UIBuyLayer::onPackBtnClicked(engine::Ref*) {
    // Packing is left to the item; this handler does not close the menu itself.
    if (m_menuItem) m_menuItem->pack();
}

void UIBuyLayer::onDeleteBtnClicked(engine::Ref*) {
    // The delete button sells the item through sale(), and like packing it leaves the menu to
    // others.
    if (m_menuItem) m_menuItem->sale();
}
