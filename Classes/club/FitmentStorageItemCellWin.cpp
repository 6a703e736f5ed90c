// One cell of the decoration storage window: a stored item code with its number of pieces.
#include "club/FitmentStorageItemCellWin.h"

#include <cstdio>

#include "club/DecorationDesk.h"
#include "club/Door.h"
#include "club/FitmentStorageTip.h"
#include "club/FitmentStorageWin.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/ItemObjectManager.h"
#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/EngineUtility.h"

// Shows one stored item code with its count and carries out the use or sale of one piece. The
// storage window fills the cell through setIconInfo and setCountLabel; a tap opens a tip whose
// buttons call useLogic or saleLogic. Both look up a stored record by code, hand it to the door,
// the map or a new item node, and then drop it from the tracker's storage list. A sale also
// changes the window's counts, category arrays and cell list, and may take this cell out of the
// window.
FitmentStorageItemCellWin* FitmentStorageItemCellWin::create() {
    return engine::createAutoreleased<FitmentStorageItemCellWin>();
}

void FitmentStorageItemCellWin::setIconInfo(Building* building) {
    // Hidden before the null check, so even a cell without a building starts unmarked until a tap.
    if (m_choose) m_choose->setVisible(false);
    if (!building) return;
    m_building = building;
    m_code = building->code;
    const Lang* lang = ConfigLogic::create()->getLangByCode(building->config.code);
    // A code without a language row shows the code itself as its name.
    if (m_name) m_name->setString(lang ? lang->name : m_code);
    GlobalDrawing::changeSpriteWithPlist(building->config.icon + ".png", m_icon.get());
}

void FitmentStorageItemCellWin::setCountLabel(int count) {
    char text[32];
    std::snprintf(text, sizeof text, "x%d", count);
    if (m_count) m_count->setString(text);
}

void FitmentStorageItemCellWin::setCurrentBuilding() {
    ItemObjectManager* tracker = GlobalRegistry::get()->itemObjectManager;
    if (!tracker) return;
    // The piece held since the last call may have left the list, so the code is looked up again.
    // With stored codes A, B, A the first A is taken; once that is gone, the next call finds the
    // other.
    for (unsigned int i = 0; i < tracker->storageList->count(); ++i)
        if (auto* b = dynamic_cast<Building*>(tracker->storageList->objectAtIndex(i)); b && b->code == m_code) {
            m_building = b;
            return;
        }
    // No piece of the code is left: nothing may be used or sold a second time.
    m_building = nullptr;
}

void FitmentStorageItemCellWin::removeIconDateWithCCArray() {
    ItemObjectManager* tracker = GlobalRegistry::get()->itemObjectManager;
    if (!tracker || !m_building) return;
    // Unsaved pieces all share kUnsavedId, so the id alone can't tell them apart; they are matched
    // by tmpID instead.
    const bool saved = m_building->id != Building::kUnsavedId;
    // At most one entry goes, and the search ends there, so other pieces of the same code stay in
    // storage.
    for (int i = static_cast<int>(tracker->storageList->count()) - 1; i >= 0; --i) {
        auto* b = dynamic_cast<Building*>(tracker->storageList->objectAtIndex(static_cast<unsigned int>(i)));
        if (!b) continue;
        const bool same =
            saved ? b->id == m_building->id : b->id == Building::kUnsavedId && b->tmpID == m_building->tmpID;
        if (same) {
            tracker->storageList->removeObjectAtIndex(static_cast<unsigned int>(i));
            return;
        }
    }
}

ItemObject* FitmentStorageItemCellWin::createItemObject(bool flag) {
    if (!m_building) return nullptr;
    ItemObject* item = ItemObject::create();
    // A saved piece keeps its record, while an unsaved one is built below from its config row
    // alone.
    if (m_building->id != Building::kUnsavedId) {
        item->initialize(m_building.get(), true, flag);
        return item;
    }
    // Bought in this decoration: its stored node leaves the purchases and a fresh purchase takes its place.
    if (ItemObjectManager* tracker = GlobalRegistry::get()->itemObjectManager) {
        // The purchase is found by clientId, which equals the stored record's tmpID. No match
        // leaves the purchases as they are, and the new item is still made.
        for (int i = static_cast<int>(tracker->newItems->count()) - 1; i >= 0; --i) {
            auto* bought = dynamic_cast<ItemObject*>(tracker->newItems->objectAtIndex(static_cast<unsigned int>(i)));
            if (bought && bought->clientId == m_building->tmpID) {
                tracker->newItems->removeObjectAtIndex(static_cast<unsigned int>(i));
                break;
            }
        }
    }
    item->initialize(m_building->config, flag);
    return item;
}

void FitmentStorageItemCellWin::useLogic() {
    setCurrentBuilding();
    if (!m_building) return;
    // The type below is a reference into this record, so the record is held until the method ends,
    // whatever the calls do to the cell.
    engine::RefPtr<Building> record(m_building);
    GlobalRegistry* hub = GlobalRegistry::get();
    const std::string& type = record->config.type;
    if (type == BuildConfig::TYPE_DOOR) {
        if (hub->door) hub->door->replace(record.get(), false);
    } else if (type == BuildConfig::TYPE_FLOOR) {
        if (hub->gameMap) hub->gameMap->replaceFloor(record.get(), false);
    } else if (type == BuildConfig::TYPE_WALL) {
        // Every type that isn't a covering becomes an item node, and its degree is passed on to
        // the decoration desk.
        if (hub->gameMap) hub->gameMap->replaceWall(record.get(), false);
    } else if (ItemObject* item = createItemObject(false)) {
        if (hub->decorationDesk) hub->decorationDesk->setTempCostlyDegree(item->degree);
    }
    // This drops the list's entry but leaves m_building set, so the next use or sale has to start
    // with setCurrentBuilding again.
    removeIconDateWithCCArray();
}

void FitmentStorageItemCellWin::saleLogic() {
    setCurrentBuilding();
    if (!m_building) return;
    engine::RefPtr<FitmentStorageItemCellWin> keep(this);  // the last piece takes the cell off its list
    engine::RefPtr<Building> record(m_building);
    GlobalRegistry* hub = GlobalRegistry::get();
    const std::string& type = record->config.type;
    if (type == BuildConfig::TYPE_DOOR) {
        if (hub->door) hub->door->sale(record.get());
    } else if (type == BuildConfig::TYPE_FLOOR || type == BuildConfig::TYPE_WALL) {
        if (hub->gameMap) hub->gameMap->sale(record.get());
    } else if (ItemObject* item = createItemObject(true)) {
        // Holds the new node through the sale, since this method still owns no other reference to
        // it.
        engine::RefPtr<ItemObject> node(item);
        // Set before sale() runs, so the sale already sees where the piece came from.
        item->soldFromStorage = true;
        item->sale();
    }
    removeIconDateWithCCArray();
    FitmentStorageWin* window = hub->fitmentStorageWin;
    if (!window) return;
    // The removal above changed only the tracker's list, so the window's count is still the old
    // one. A count of 3 gives 2 and the label "x2"; a count of 1 gives 0 and the cell goes.
    const int left = window->countOf(m_code) - 1;
    if (left > 0) {
        window->storageCountByCode->setObject(engine::String::create(std::to_string(left)), m_code);
        setCountLabel(left);
        return;
    }
    window->storageCountByCode->removeObjectForKey(m_code);
    // Gone from every category too, so another page never shows the sold piece again.
    for (const auto& entry : *window->storageByType) {
        auto* ofType = static_cast<engine::Array*>(entry.getObject());
        // Each array holds only the first piece of a code, which need not be the one just sold, so
        // entries are compared by code. Going backwards keeps the indices still to be visited
        // valid.
        for (int i = static_cast<int>(ofType->count()) - 1; i >= 0; --i)
            if (static_cast<Building*>(ofType->objectAtIndex(static_cast<unsigned int>(i)))->code == m_code)
                ofType->removeObjectAtIndex(static_cast<unsigned int>(i));
    }
    // The cell must be out of storageCells before resetCellPosition, which counts and places what
    // that array holds. The reference taken at the top keeps this object alive through these
    // lines.
    removeFromParentAndCleanup(true);
    window->storageCells->removeObject(this);
    window->resetCellPosition();
}

void FitmentStorageItemCellWin::onClicked(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    if (m_choose) m_choose->setVisible(true);
    // The tip is a child of this cell, so raising the cell lets the tip draw over the neighbouring
    // cells. The tip's closing() puts the cell back to 0.
    if (engine::Node* parent = getParent()) parent->reorderChild(this, kRaisedZ);
    auto* tip = dynamic_cast<FitmentStorageTip*>(GlobalWindows::openSubUI(
        FitmentStorageTip::kLayoutFile, FitmentStorageTip::kClassName, FitmentStorageTipLoader::loader(), this));
    if (!tip) return;
    tip->initInfo(this);
    // The window sets tipToRight to 1 for the first two of the four columns and to 0 for the other
    // two.
    EngineUtility::placeBeside(tip, getContentSize(), tipToRight == 1);
}

engine::SEL_CCControlHandler FitmentStorageItemCellWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_DecorateDepotItem", cccontrol_selector(FitmentStorageItemCellWin::onClicked)}});
}

bool FitmentStorageItemCellWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                          engine::Node* node) {
    if (target != this) return false;
    // Fields stay null until the layout reports a node of their name, which is why the methods
    // above test them before use.
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_ItemName", m_name)
                            .add("img_ItemIcon", m_icon)
                            .add("lab_ItemCount", m_count)
                            .add("img_ItemChoose", m_choose),
                        memberName, node);
}
