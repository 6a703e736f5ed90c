// The mall's decoration page.
#include "shop/UIShopItemRootLayer.h"

#include "club/UIItemIconCellLayer.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "engine/core/Geometry.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIItemButtonNode.h"
#include "shop/UIShopItemCellLayer.h"

namespace {

// Fills the mall's decoration page: a column of category buttons and, for the chosen one, a grid
// of goods cells. init(int) builds the column and clicks its first button; createItemCell turns a
// button index into a furniture type, filters the configuration's rows for it and hands the list
// to showList, while fillCell gives a row to a cell. A type's place in this table is its button's
// index, so moving an entry moves the category.
constexpr const char* kTypes[UIShopItemRootLayer::kCategories] = {"wall",  "door", "floor", "dance",
                                                                  "sound", "bar",  "chair", "ornament"};

}  // namespace

// Static and given the page and view, so that both the eight decoration buttons and the three of
// the party-point column can be laid out by the same steps.
void UIShopItemRootLayer::buildCategoryColumn(UIItemRootLayer* page, engine::ScrollView* view, int n, int mode) {
    if (!page || !view) return;
    const engine::Size size = view->getViewSize();
    const float pitch = size.height / 4;
    float height = static_cast<float>(n) * pitch;
    int rows = n;
    // With a view 400 high the pitch is 100. Eight buttons need 800 and scroll; three need 300, so
    // the height is raised to 400 and the places are counted from four rows.
    if (size.height > height) {
        // Fewer buttons than a view holds stand at its top.
        height = size.height;
        rows = 4;
    }
    view->setContentSize(engine::Size(size.width, height));
    // Positions count upward from the bottom, so the content is shifted down by its excess to show
    // the top first: 800 in a view of 400 gives -400, an exact fit gives 0.
    view->setContentOffset(engine::Point(0, -(height - size.height)));
    UIItemButtonNode* first = nullptr;
    for (int i = 0; i < n; ++i) {
        auto* button = dynamic_cast<UIItemButtonNode*>(
            GlobalWindows::openSubUI(UIItemButtonNode::kLayoutFile, UIItemButtonNode::kClassName,
                                     UIItemButtonNodeLoader::loader(), view->getContainer()));
        if (!button) continue;
        // Button 0 takes the highest place: at a pitch of 100 it stands at 700 among eight rows
        // and at 300 among four. The place comes from i, so a button that failed to open leaves a
        // gap and the others do not move up.
        button->setPosition(engine::Point(size.width / 6, static_cast<float>(rows - i - 1) * pitch));
        button->setMode(mode);
        button->setSprite(i);
        if (i == 0) first = button;
    }
    // Without button 0 no category is chosen, even if later buttons opened.
    if (!first) return;
    // The page learns of the button before the click, and the click waits until the loop is over,
    // so the first category is chosen with the whole column in place.
    page->setCurrentItemButtonNode(first);
    first->onClicked();
}

UIShopItemRootLayer::UIShopItemRootLayer() : m_spare(engine::adopt(new engine::Array())) {
    GlobalRegistry::get()->shopItemRootLayer = this;
}

UIShopItemRootLayer::~UIShopItemRootLayer() {
    // The buttons of a later page must never reach a page that is gone.
    GlobalRegistry::clearEntry<UIItemRootLayer>(GlobalRegistry::get()->shopItemRootLayer, this);
}

UIShopItemRootLayer* UIShopItemRootLayer::create() { return engine::createAutoreleased<UIShopItemRootLayer>(); }

bool UIShopItemRootLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Needs the button view, so it must run after the layout has been read, unlike init() without an
// argument. With no view the column is skipped and no category is clicked.
void UIShopItemRootLayer::init(int) {
    buildCategoryColumn(this, m_buttonView.get(), kCategories, UIItemButtonNode::kDecorationPage);
    schedule(schedule_selector(UIShopItemRootLayer::update), kStepSeconds);
}

std::string UIShopItemRootLayer::getItemObjectTypeByButtonIndex(int index) {
    return index >= 0 && index < kCategories ? kTypes[index] : std::string();
}

engine::Array* UIShopItemRootLayer::getItemObjectInfoByType(const std::string& type) {
    return ConfigLogic::create()->getShopBuilds(type);
}

// Gives back a list in every case, empty when the configuration has no rows, which is why initData
// can walk the result without a null test.
engine::Array* UIShopItemRootLayer::listedDecorations(const std::string& type) {
    engine::Array* list = engine::Array::create();
    if (engine::Array* rows = getItemObjectInfoByType(type))
        for (engine::Ref* entry : *rows)
            if (auto* row = dynamic_cast<BuildConfig*>(entry); row && row->sale == 1 && row->buytype == 1)
                list->addObject(row);
    return list;
}

void UIShopItemRootLayer::createItemCell(int category) {
    // Category 2 becomes "floor" and lists the floor rows that pass the filter.
    showList(category, listedDecorations(getItemObjectTypeByButtonIndex(category)));
}

void UIShopItemRootLayer::fillCell(UIShopItemCellLayer* cell, engine::Ref* goods) {
    // Goods of another type turn into null here, and setBuild then leaves the cell without goods.
    cell->setBuild(dynamic_cast<BuildConfig*>(goods));
}

void UIShopItemRootLayer::start() {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"wujianicon", "zhuangxiu"}) {
        const std::string picture = std::string(sheet) + ".png";
        // The frames refer to the texture, so a sheet whose picture fails to load registers no
        // frames.
        if (engine::Texture2D* texture = textures->addImage(picture))
            frames->addSpriteFramesWithFile(std::string(sheet) + ".plist", texture);
    }
}

void UIShopItemRootLayer::initData(engine::Array* cells, const std::string& type) {
    if (!cells) return;
    for (engine::Ref* entry : *listedDecorations(type)) {
        auto* cell = dynamic_cast<UIItemIconCellLayer*>(
            GlobalWindows::openSubUI(UIItemIconCellLayer::kLayoutFile, UIItemIconCellLayer::kClassName,
                                     UIItemIconCellLayerLoader::loader(), nullptr));
        if (!cell) continue;
        // The static cast holds because listedDecorations lets nothing but BuildConfig rows into
        // its list.
        cell->setInfo(static_cast<BuildConfig*>(entry));
        cells->addObject(cell);
    }
}

engine::Array* UIShopItemRootLayer::prebuiltCells(int category) {
    // Static, so the lists are shared by all pages and outlive each of them. A list is created
    // when its category is first asked for.
    static engine::RefPtr<engine::Array> lists[kCategories];
    if (category < 0 || category >= kCategories) return nullptr;
    if (!lists[category]) lists[category] = engine::adopt(new engine::Array());
    return lists[category].get();
}

void UIShopItemRootLayer::setCopyData() {
    if (engine::Array* cells = prebuiltCells(getCategory())) copyData(cells);
}

void UIShopItemRootLayer::copyData(engine::Array* list) {
    // Emptied before the null test, so a null list leaves the spare list empty. The argument must
    // not be the spare list itself, or it would be cleared before it is read. The entries are
    // shared, not cloned.
    m_spare->removeAllObjects();
    if (!list) return;
    for (engine::Ref* entry : *list) m_spare->addObject(entry);
}

void UIShopItemRootLayer::createTamselButtonNode() {
    buildCategoryColumn(this, m_buttonView.get(), 3, UIItemButtonNode::kTamselPage);
}

bool UIShopItemRootLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // init(int) depends on the second of these names for its column.
    return BIND_MEMBERS(MemberBindings().add("m_ScrollView", m_gridView).add("m_pItemButtonScrollView", m_buttonView),
                        memberName, node);
}
