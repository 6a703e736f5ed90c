// The mall's party-point page.
#include "shop/UITamselItemRootLayer.h"

#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "engine/core/Ref.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIItemButtonNode.h"
#include "shop/UIShopItemCellLayer.h"
#include "shop/UIShopItemRootLayer.h"

namespace {

// Shows the goods sold for party points, one category at a time. A category button leads to
// createItemCell, which turns the button into a goods type, fetches that type's list, drops what
// has no price and passes the rest to showList. The goods type stays stored, since both the fetch
// and fillCell read it. This helper gives the price of either kind of goods, and 0 for null or
// anything else, which drops it from the list.
int partyPointPrice(const engine::Ref* goods) {
    if (const auto* item = dynamic_cast<const ItemConfig*>(goods)) return item->card;
    if (const auto* outfit = dynamic_cast<const FashionConfig*>(goods)) return outfit->card;
    return 0;
}

}  // namespace

UITamselItemRootLayer::UITamselItemRootLayer() {
    // The newest page takes over the entry from whichever page held it, so the destructor names
    // itself when clearing it.
    GlobalRegistry::get()->shopItemRootLayer = this;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PersonClothing.plist");
}

UITamselItemRootLayer::~UITamselItemRootLayer() {
    // The buttons of a later page must never reach a page that is gone.
    GlobalRegistry::clearEntry<UIItemRootLayer>(GlobalRegistry::get()->shopItemRootLayer, this);
}

UITamselItemRootLayer* UITamselItemRootLayer::create() { return engine::createAutoreleased<UITamselItemRootLayer>(); }

bool UITamselItemRootLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Needs the layout already read, because the button column is built into the bound m_buttonView.
void UITamselItemRootLayer::init(int) {
    createTamselButtonNode();
    schedule(schedule_selector(UITamselItemRootLayer::update), kStepSeconds);
}

void UITamselItemRootLayer::createTamselButtonNode() {
    UIShopItemRootLayer::buildCategoryColumn(this, m_buttonView.get(), kCategories, UIItemButtonNode::kTamselPage);
}

// Any index outside 1 and 2 falls back to type 0, so the fetch below has a case for whatever is
// passed.
int UITamselItemRootLayer::getItemObjectTypeByButtonIndex(int index) { return index == 1 || index == 2 ? index : 0; }

// Goods type and item type run crosswise: button 0 gives goods type 0 and asks for item type 1,
// while button 1 gives goods type 1 and asks for item type 0.
engine::Array* UITamselItemRootLayer::getItemObjectInfoByType() const {
    ConfigLogic* config = ConfigLogic::create();
    switch (m_goodsType) {
        case 1: return config->getShopItems(0);
        case 2: return config->getFashions();
        default: return config->getShopItems(1);
    }
}

void UITamselItemRootLayer::createItemCell(int category) {
    // Must come before the fetch, which takes its type from this field and not from an argument.
    m_goodsType = getItemObjectTypeByButtonIndex(category);
    engine::Array* list = getItemObjectInfoByType();
    // Goods without a party-point price are not sold here.
    for (int i = list ? static_cast<int>(list->count()) - 1 : -1; i >= 0; --i)
        if (partyPointPrice(list->objectAtIndex(static_cast<unsigned int>(i))) <= 0)
            list->removeObjectAtIndex(static_cast<unsigned int>(i));
    showList(category, list);
}

void UITamselItemRootLayer::fillCell(UIShopItemCellLayer* cell, engine::Ref* goods) {
    // An outfit is shown as such only under goods type 2; goods that fit neither branch leave the
    // cell as it is.
    if (auto* outfit = dynamic_cast<FashionConfig*>(goods); outfit && m_goodsType == 2) cell->setFashion(outfit);
    else if (auto* item = dynamic_cast<ItemConfig*>(goods)) cell->setItem(item);
}

bool UITamselItemRootLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_ScrollView", m_gridView).add("m_pItemButtonScrollView", m_buttonView),
                        memberName, node);
}
