// The backpack cells' shared showing, touches and sell box.
#include "shop/BackPackCell.h"

#include <string>

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/Screens.h"
#include "shop/UIBackPackSellBoxLayer.h"

// Fills a backpack cell from an item and offers its subclasses the steps for selling it.
// setIconInfo stores the item that pressedInGrid and openSellBox later use, so it has to come
// first. Labels and picture are bound through the table from cellMembers, and a layout may lack
// some of the labels.
BackPackCell::BackPackCell() = default;

BackPackCell::~BackPackCell() = default;

bool BackPackCell::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void BackPackCell::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool BackPackCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return touch && GlobalDrawing::touchInNode(this, touch->getLocation());
}

void BackPackCell::setIconInfo(ItemObj* item) {
    // Stored before the null test: a null item clears the cell's item, which makes pressedInGrid
    // answer false, while the labels and picture keep what they last showed.
    m_item = engine::RefPtr<ItemObj>(item);
    if (!item) return;
    const Lang* lang = ConfigLogic::create()->getLangByCode(item->code);
    if (m_name) m_name->setString(lang->name);
    if (m_text) m_text->setString(lang->desc);
    if (m_count) m_count->setString("x" + std::to_string(item->num));
    GlobalDrawing::changeSpriteWithPlist(item->config.icon + ".png", m_icon.get());
}

MemberBindings BackPackCell::cellMembers() {
    MemberBindings table;
    table.add("t", m_name).add("n", m_count).add("i", m_icon).add("m_pTextLabel", m_text);
    return table;
}

bool BackPackCell::pressedInGrid(engine::Ref* sender) {
    // The grid a cell lies in: its container's scroll view.
    engine::Node* container = getParent();
    // Works for a cell that is a direct child of the scroll view's container; at any other depth
    // the cast may give null.
    auto* grid = container ? dynamic_cast<engine::ScrollView*>(container->getParent()) : nullptr;
    return m_item && GlobalDrawing::inScrollRange(grid, dynamic_cast<engine::Node*>(sender));
}

void BackPackCell::openSellBox() {
    engine::Node* club = Screens::get().clubScene();
    if (!club) return;
    // The cast gives null when no window opened or it has another type, and then no item is handed
    // over.
    if (auto* box = dynamic_cast<UIBackPackSellBoxLayer*>(
            GlobalWindows::openSubUI(UIBackPackSellBoxLayer::kLayoutFile, UIBackPackSellBoxLayer::kClassName,
                                     UIBackPackSellBoxLayerLoader::loader(), club)))
        box->setInfo(m_item.get());
}
