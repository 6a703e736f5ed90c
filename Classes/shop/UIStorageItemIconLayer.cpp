// One furniture code of the newer storage window.
#include "shop/UIStorageItemIconLayer.h"

#include <cstdio>

#include "club/Building.h"
#include "club/Door.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/ItemObjectManager.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "engine/core/Array.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"

// Stands for all stored pieces of one furniture code and carries out their use or sale.
// setIconInfo fixes the code; on a press setCurrentBuilding picks a piece of that code from the
// tracker's stored list, the handler acts by furniture type, removeIconDateWithCCArray takes the
// piece off the list, and the holder's callback comes last. The current piece must be set first,
// since both createItemObject and the removal work on it. The stored and purchase lists belong to
// the tracker and are shared, so they are looked up afresh each time.
UIStorageItemIconLayer* UIStorageItemIconLayer::create() {
    return engine::createAutoreleased<UIStorageItemIconLayer>();
}

bool UIStorageItemIconLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIStorageItemIconLayer::setIconInfo(Building* record) {
    if (!record) return;
    // The code is kept, not the record: the piece given here merely describes the icon, and a
    // press searches for one again. Name and text are looked up by the code of the configuration
    // row, while the search uses the record's own code.
    m_code = record->code;
    const Lang* lang = ConfigLogic::create()->getLangByCode(record->config.code);
    if (m_name) m_name->setString(lang->name);
    if (m_text) m_text->setString(lang->desc);
    GlobalDrawing::changeSpriteWithPlist(record->config.icon + ".png", m_icon.get());
}

void UIStorageItemIconLayer::setCountLabel(int count) {
    char text[24];
    std::snprintf(text, sizeof text, "x%d", count);
    if (m_count) m_count->setString(text);
}

void UIStorageItemIconLayer::setCurrentBuilding() {
    // Cleared first, so that a search that finds nothing cannot leave the piece of an earlier
    // press in place.
    m_current = nullptr;
    ItemObjectManager* tracker = GlobalRegistry::get()->itemObjectManager;
    if (!tracker || !tracker->storageList) return;
    for (engine::Ref* entry : *tracker->storageList)
        if (auto* b = dynamic_cast<Building*>(entry); b && b->code == m_code) {
            m_current = b;
            return;
        }
}

void UIStorageItemIconLayer::removeIconDateWithCCArray() {
    ItemObjectManager* tracker = GlobalRegistry::get()->itemObjectManager;
    if (!tracker || !tracker->storageList || !m_current) return;
    engine::Array* stored = tracker->storageList.get();
    // Unsaved pieces all share the server id -10000: only the client id tells them apart.
    const bool saved = m_current->id != Building::kUnsavedId;
    // One entry goes per call, so other pieces with the same code stay stored. The return straight
    // after the removal also means the index is not used on the shortened list.
    for (int i = static_cast<int>(stored->count()) - 1; i >= 0; --i) {
        auto* b = dynamic_cast<Building*>(stored->objectAtIndex(static_cast<unsigned int>(i)));
        if (!b) continue;
        // For a current piece with id -10000 and client id 7, an entry with id -10000 and client
        // id 7 matches, while one with server id 52 and client id 7 does not. A saved piece is
        // compared by server id alone.
        if (saved ? b->id == m_current->id : b->id == Building::kUnsavedId && b->tmpID == m_current->tmpID) {
            stored->removeObjectAtIndex(static_cast<unsigned int>(i));
            return;
        }
    }
}

// The handlers pass 0 for a use and 1 for a sale; initialize receives it as a bool.
ItemObject* UIStorageItemIconLayer::createItemObject(int flag) {
    if (!m_current) return nullptr;
    ItemObject* item = ItemObject::create();
    if (m_current->id != Building::kUnsavedId) {
        // A saved piece hands over its own record, so the node stays tied to it. The unsaved case
        // below passes just the configuration row.
        item->initialize(m_current.get(), true, flag != 0);
        return item;
    }
    // Bought in this decoration: its purchase node makes way for a fresh one of the same row.
    if (ItemObjectManager* tracker = GlobalRegistry::get()->itemObjectManager; tracker && tracker->newItems) {
        for (int i = static_cast<int>(tracker->newItems->count()) - 1; i >= 0; --i) {
            auto* bought = dynamic_cast<ItemObject*>(tracker->newItems->objectAtIndex(static_cast<unsigned int>(i)));
            // The purchase node's clientId and the stored piece's tmpID are the two ends of one
            // purchase. The search runs from the end and stops at the first match, so at most one
            // node is dropped.
            if (bought && bought->clientId == m_current->tmpID) {
                tracker->newItems->removeObjectAtIndex(static_cast<unsigned int>(i));
                break;
            }
        }
    }
    item->initialize(m_current->config, flag != 0);
    return item;
}

bool UIStorageItemIconLayer::shown(engine::Ref* sender) const {
    // The icon must sit directly in a scroll view's container for the view to be found; otherwise
    // the range check is given a null view.
    engine::Node* container = getParent();
    auto* view = dynamic_cast<engine::ScrollView*>(container ? container->getParent() : nullptr);
    return GlobalDrawing::inScrollRange(view, dynamic_cast<engine::Node*>(sender));
}

void UIStorageItemIconLayer::onUseButtonClicked(engine::Ref* sender, engine::ControlEvent) {
    if (!shown(sender)) return;
    // Searched at each press because earlier uses and sales shorten the list. If no piece is left,
    // the handler returns without telling the holder.
    setCurrentBuilding();
    if (!m_current) return;
    engine::RefPtr<UIStorageItemIconLayer> keep(this);  // the holder may take this icon away
    // Holds the piece through the whole handler: the stored list gives up its reference below, and
    // type refers into this record.
    engine::RefPtr<Building> record(m_current);
    GlobalRegistry* hub = GlobalRegistry::get();
    const std::string& type = record->config.type;
    // Stays 0 for doors, floors and walls. Furniture alone reports a luxury, taken from its new
    // node.
    int luxury = 0;
    if (type == BuildConfig::TYPE_DOOR) {
        if (hub->door) hub->door->replace(record.get(), false);
    } else if (type == BuildConfig::TYPE_FLOOR) {
        if (hub->gameMap) hub->gameMap->replaceFloor(record.get(), false);
    } else if (type == BuildConfig::TYPE_WALL) {
        if (hub->gameMap) hub->gameMap->replaceWall(record.get(), false);
    } else if (ItemObject* item = createItemObject(0)) {
        luxury = item->degree;
    }
    removeIconDateWithCCArray();
    // Comes last because the storage window closes on a use and may let go of this icon. The hold
    // taken above keeps the icon, and the callback stored in it, alive until the call is over.
    if (m_done) m_done(this, false, luxury);
}

void UIStorageItemIconLayer::onSaleButtonClicked(engine::Ref* sender, engine::ControlEvent) {
    if (!shown(sender)) return;
    setCurrentBuilding();
    if (!m_current) return;
    engine::RefPtr<UIStorageItemIconLayer> keep(this);  // the holder may take this icon away
    engine::RefPtr<Building> record(m_current);
    GlobalRegistry* hub = GlobalRegistry::get();
    const std::string& type = record->config.type;
    if (type == BuildConfig::TYPE_DOOR) {
        if (hub->door) hub->door->sale(record.get());
    } else if (type == BuildConfig::TYPE_FLOOR || type == BuildConfig::TYPE_WALL) {
        if (hub->gameMap) hub->gameMap->sale(record.get());
    } else if (ItemObject* item = createItemObject(1)) {
        // Held for the length of the sale, so the node lasts even if sale() takes it from its
        // other owners.
        engine::RefPtr<ItemObject> node(item);
        // It never stood in the club: no tiles or luxury are given back for it.
        item->soldFromStorage = true;
        item->sale();
    }
    removeIconDateWithCCArray();
    // With sold true the storage window stays open and lowers its count. The luxury is 0, as the
    // piece added none while stored.
    if (m_done) m_done(this, true, 0);
}

engine::SEL_CCControlHandler UIStorageItemIconLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onUseButtonClicked", cccontrol_selector(UIStorageItemIconLayer::onUseButtonClicked)},
                       {"onSaleButtonClicked", cccontrol_selector(UIStorageItemIconLayer::onSaleButtonClicked)}});
}

bool UIStorageItemIconLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                       engine::Node* node) {
    if (target != this) return false;
    // The two buttons are not bound as members; they reach the handlers as the sender. A label
    // missing here is skipped by the setters.
    return BIND_MEMBERS(MemberBindings()
                            .add("m_NameLabel", m_name)
                            .add("m_IconSprite", m_icon)
                            .add("m_CountLabel", m_count)
                            .add("m_pTextLabel", m_text),
                        memberName, node);
}
