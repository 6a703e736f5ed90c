// One purchasable icon of the code-built decorate-mode bar.
#include "club/Item.h"

#include "club/Building.h"
#include "club/Door.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/UIBuyLayer.h"
#include "engine/core/Log.h"
#include "engine/io/MessageBox.h"
#include "engine/ui/MenuItemImage.h"
#include "shell/hub/Global.h"

// Turns one shop row into a menu with a single picture button and carries a tap on it through to
// the decorate bar. Building the entry copies the row, its price and its luxury; a tap then works
// from those copies. The tap first asks isCreate, which checks level, money and the covering
// already shown. A wall, floor or door is then previewed through the hub's map or door, while any
// other kind becomes a new ItemObject that puts itself on the floor. The cost is booked last, in
// the hub's buy bar.
Item* Item::create(const BuildConfig& row) {
    auto* item = new Item();
    if (!item->initWithRow(row)) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

Item* Item::create() { return engine::createAutoreleased<Item>(); }

bool Item::initWithRow(const BuildConfig& row) {
    if (!engine::Menu::init()) return false;
    m_icon = row.icon;
    m_config = row;
    m_buytype = row.buytype;
    // Read once here: isCreate compares this figure with the purse and the tap books the same one.
    m_price = row.currentPrice();
    m_degree = row.degree;
    const std::string picture = m_icon + ".png";
    if (auto* image = engine::MenuItemImage::create(picture, picture, this, menu_selector(Item::onClickedCallBack)))
        addChild(image);
    else engine::log(engine::LogLevel::Warn, "buy bar: no icon picture %s for %s", picture.c_str(), row.code.c_str());
    return true;
}

bool Item::isCreate() const {
    Global* hub = Global::instance();
    const PlayerRes& own = hub->ownPlayer.res;
    if (own.level < m_config.unlock) return false;
    // Exactly enough is enough: 100 coins buy a piece for 100. A buytype other than 0 or 1 is
    // neither checked nor booked.
    if (m_buytype == 0 && own.coins < m_price) {
        engine::messageBox(kNoCoinsText, kNoCoinsTitle);
        return false;
    }
    if (m_buytype == 1 && own.cash < m_price) {
        engine::messageBox(kNoGoldText, kNoGoldTitle);
        return false;
    }
    const std::string& type = m_config.type;
    if (type == BuildConfig::TYPE_WALL && hub->gameMap && m_config.skincode == hub->gameMap->getWallLayerName())
        return false;
    if (type == BuildConfig::TYPE_FLOOR && hub->gameMap && m_config.skincode == hub->gameMap->getFloorLayerName())
        return false;
    if (type == BuildConfig::TYPE_DOOR && hub->door && m_config.skincode == hub->door->getSkin()) return false;
    return true;
}

void Item::onClickedCallBack(engine::Ref*) {
    if (!isCreate()) return;
    Global* hub = Global::instance();
    const std::string& type = m_config.type;
    UIBuyLayer* bar = hub->buyLayer;
    if (type == BuildConfig::TYPE_WALL || type == BuildConfig::TYPE_FLOOR || type == BuildConfig::TYPE_DOOR) {
        // adopt takes over the reference from new, so this code's hold on the record ends with the
        // block.
        engine::RefPtr<Building> record = engine::adopt(new Building());
        record->code = m_config.code;
        record->config = m_config;
        if (type == BuildConfig::TYPE_WALL) {
            if (hub->gameMap) hub->gameMap->replaceWall(record.get(), true);
        } else if (type == BuildConfig::TYPE_FLOOR) {
            if (hub->gameMap) hub->gameMap->replaceFloor(record.get(), true);
        } else if (hub->door) {
            hub->door->replace(record.get(), true);
        }
    } else {
        ItemObject* node = ItemObject::create();
        // False lets the new piece move the camera to itself and join the misplaced list.
        node->initialize(m_config, false);
        if (bar) bar->setTempCostlyDegree(m_degree);
    }
    if (!bar) return;
    // Costs are booked as negative amounts, so a piece for 500 adds -500.
    if (m_buytype == 0) bar->setTempMoney(-m_price);
    else if (m_buytype == 1) bar->setTempGold(-m_price);
}
