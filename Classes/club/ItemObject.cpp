// A furniture item node: skin and footprint layouts, tile geometry, depth and the decoration actions.
#include "club/ItemObject.h"

#include <cmath>
#include <cstdio>

#include "club/ClubCrowd.h"
#include "club/ClubFloor.h"
#include "club/ClubNotifications.h"
#include "club/DecorationChanges.h"
#include "club/DecorationDesk.h"
#include "club/DestroyObject.h"
#include "club/Door.h"
#include "club/GameMap.h"
#include "club/ItemAnimationLayer.h"
#include "club/LightShow.h"
#include "club/MapRoot.h"
#include "club/PickUpItem.h"
#include "data/ConfigLogic.h"
#include "data/ItemConfig.h"
#include "data/PlayerLogic.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Selectors.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/io/AudioEngine.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "net/ReplyValues.h"
#include "shell/hub/CommonCCBI.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/Screens.h"
#include "shell/hub/SharedNotifications.h"

namespace {

// Searching backwards from position 0 can match only at the start: "wc01" begins with "wc", "awc"
// does not.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// A layout read with the item animation class registered; the root and its manager, or null.
engine::Node* readItemLayout(const std::string& file, engine::RefPtr<engine::AnimationManager>& manager) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // Registered before reading, so that a layout naming ItemAnimationLayer can have that class
    // built.
    library->registerNodeLoader("ItemAnimationLayer", ItemAnimationsLoader::loader());
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library));
    engine::Node* root = reader->readNodeGraphFromFile(file);
    if (!root) {
        engine::log(engine::LogLevel::Warn, "item layout %s: %s", file.c_str(), reader->getLastError().c_str());
        // Cleared so that playSkin and playFootprint find no manager and play nothing for a layout
        // that could not be read.
        manager = nullptr;
        return nullptr;
    }
    manager = reader->getAnimationManager();
    return root;
}

const char* kMiddleBowlNotification = SharedNotifications::kItemobjectClickDrop;

}  // namespace

ItemObject* ItemObject::create() { return engine::createAutoreleased<ItemObject>(); }

bool ItemObject::init() {
    if (!engine::Layer::init()) return false;
    // Created before any touch can arrive: a tap on the bowl adds its hint here, and
    // removeTreasureBowlEffect uses the array without a null check.
    m_effects = engine::Array::create();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchSwallow(true);
    setTouchEnabled(true);
    return true;
}

ItemObject::~ItemObject() {
    // Deregistered only if initialize registered it, so that no payout notification goes to a
    // destroyed item.
    if (m_observesBowl) engine::NotificationCenter::getInstance()->removeObserver(this, kMiddleBowlNotification);
    // The hub's lists may hold the last reference while the hub itself goes: no new hub for that.
    if (Global* hub = Global::existing())
        if (DecorationDesk* window = hub->decorationDesk)
            if (window->getMenuItem() == this) window->removeItemMenu();
}

// Derives the footprint from the row's size, so takeRow must run first. A piece of width 2 and
// height 3 covers 2 columns and 3 rows when facing 0, and 3 columns and 2 rows otherwise.
void ItemObject::setDire(int facing) {
    dire = facing;
    footprintCols = facing == 0 ? width : height;
    footprintRows = facing == 0 ? height : width;
}

// Copies the row's values but leaves the footprint as it was; each initialize calls setDire
// afterwards. The shop variant also replaces both prices after this call.
void ItemObject::takeRow(const BuildConfig& row) {
    m_row = row;
    type = row.type;
    sellPrice = row.sellPrice;
    price = row.price;
    degree = row.degree;
    buytype = row.buytype;
    onWall = row.onwall;
    width = row.width;
    height = row.height;
    rectWidth = row.rectWidth;
    rectHeight = row.rectHeight;
    rectOrigin = row.rectOrgin;
}

// Reads each layout once, so a second initialize keeps the nodes it has. A layout that fails is
// replaced by an empty node, which lets the rest of the setup use m_skin and m_footprint without
// null checks. The footprint file is named by the unturned size, such as "2x3.ccbi"; the facing
// comes from the animation played on it.
void ItemObject::readLayouts(const BuildConfig& row) {
    if (!m_skin) {
        engine::Node* skin = readItemLayout(row.skincode + ".ccbi", m_skinManager);
        m_skin = skin ? skin : engine::Node::create();
    }
    if (!m_footprint) {
        char name[64];
        std::snprintf(name, sizeof name, "%dx%d.ccbi", row.width, row.height);
        engine::Node* footprint = readItemLayout(name, m_footprintManager);
        m_footprint = footprint ? footprint : engine::Node::create();
        m_footprint->setVisible(false);
    }
}

// The name is remembered even when there is no manager to play it.
void ItemObject::playSkin(const std::string& name) {
    lastAnimation = name;
    if (m_skinManager) m_skinManager->runAnimationsForSequenceNamed(name);
}

void ItemObject::playFootprint(const std::string& name) {
    lastFootprintAnimation = name;
    if (m_footprintManager) m_footprintManager->runAnimationsForSequenceNamed(name);
}

void ItemObject::joinLayer() {
    if (getParent()) return;
    // The item has no parent yet, so resetZorder only works out the depth for addChild here and
    // reorders nothing.
    if (ClubFloor* layer = Global::instance()->clubFloor) layer->addChild(this, resetZorder(tile));
}

// Sets up a piece that already stands in the club. The order matters: the row comes before the
// facing, and code, facing and tile before the cells are marked and the depth is worked out, since
// those steps read them.
void ItemObject::initialize(Building* b) {
    if (!b) return;
    building = b;
    code = b->code;
    takeRow(b->config);
    id = b->id;
    packValue = b->pack;
    del = b->del;
    oldPack = b->oldPack;
    setDire(b->dire);
    loadDestroyObject();
    // The next update plays "efx1" once, in place of the standing animation started below.
    idleEffectPending = true;
    readLayouts(b->config);
    // The skin's front parts (a chair's back) stand over the figures seated on it.
    for (int tag : {3, 4})
        if (engine::Node* part = m_skin->getChildByTag(tag)) m_skin->reorderChild(part, 3);
    tile = engine::Point(static_cast<float>(b->x), static_cast<float>(b->y));
    // State 1 is standing on its tile, 0 lifted or not fitting, 2 packed away, 3 sold or returned.
    // It is set before setItemAnimation, which picks the sequence by it.
    state = 1;
    setItemAnimation();
    setTiledCollideType(tile, 1);
    reviseItemPosition(tile);
    if (!m_skin->getParent()) addChild(m_skin.get());
    joinLayer();
    // Repeated because joinLayer does nothing for an item that already has a parent; this call
    // gives such an item its new depth.
    resetZorder(tile);
    // As a child of the skin the footprint follows every drag, and the order of -1 draws it
    // beneath the skin.
    if (!m_footprint->getParent()) m_skin->addChild(m_footprint.get(), -1);
    Global* hub = Global::instance();
    // Only the bowl in the player's own club in mode 1 listens for payouts. The flag prevents a
    // second registration when initialize runs again, and tells the destructor to deregister.
    if (hub->clubMode == 1 && hub->isHome() && code == kTreasureBowl && !m_observesBowl) {
        m_observesBowl = true;
        engine::NotificationCenter::getInstance()->addObserver(
            this, callfuncO_selector(ItemObject::clickTreasureBowlCallback), kMiddleBowlNotification, nullptr);
    }
}

// The waiting place of a piece that has no tile yet: the door's position, lowered by the share
// kDoorDrop of the window height.
engine::Point ItemObject::doorPoint() const {
    Global* hub = Global::instance();
    engine::Point p;
    if (hub->door) p = hub->door->getPosition();
    p.y -= engine::Director::getInstance()->getWinSize().height * kDoorDrop;
    return p;
}

void ItemObject::centreCamera() {
    Global* hub = Global::instance();
    if (!hub->mapRoot || !m_skin) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    hub->mapRoot->switchingLens(m_skin->getPosition(), engine::Point(win.width / 2, win.height / 2));
}

// Brings a piece with a record back into the club, either waiting at the door or straight onto the
// tile in its record. Unlike the variant above, it makes no damage marker, requests no idle effect
// and does not register the bowl.
void ItemObject::initialize(Building* b, bool atDoor, bool withoutCentring) {
    if (!b) return;
    building = b;
    code = b->code;
    takeRow(b->config);
    id = b->id;
    del = b->del;
    oldPack = b->oldPack;
    setDire(b->dire);
    packValue = 0;
    // Cleared in the record as well as in the item, so that neither still reads as stored.
    b->pack = 0;
    readLayouts(b->config);
    if (atDoor) {
        // A piece at the door claims no cells. State 0 gives it the lifted look and the red
        // footprint until a drag finds it a fitting tile.
        state = 0;
        m_skin->setPosition(doorPoint());
        m_footprint->setVisible(true);
        setPuttingAnimation();
    } else {
        m_footprint->setVisible(false);
        tile = engine::Point(static_cast<float>(b->x), static_cast<float>(b->y));
        state = 1;
        setTiledCollideType(tile, 1);
        reviseItemPosition(tile);
    }
    setItemAnimation();
    if (!m_skin->getParent()) addChild(m_skin.get());
    if (!m_footprint->getParent()) m_skin->addChild(m_footprint.get(), -1);
    if (atDoor) {
        if (ClubFloor* layer = Global::instance()->clubFloor)
            if (!getParent()) layer->addChild(this, kDragZ);
    } else {
        joinLayer();
        resetZorder(tile);
    }
    DecorationChanges* tracker = Global::instance()->decorationChanges;
    // Runs after the state, tile and pack value are settled. Pieces with kUnsavedId are left out;
    // the shop variant reports those through addNewItem.
    if (tracker && id != Building::kUnsavedId) tracker->recordChangedOldItemObject(this);
    // The flag governs the misplaced list as well as the camera: a caller passing true gets
    // neither.
    if (!withoutCentring) {
        centreCamera();
        addToMisplaced();
    }
}

// Sets up a piece just bought in the shop. It has no Building, stands at the door in state 0 and
// is reported to the change tracker as new.
void ItemObject::initialize(const BuildConfig& row, bool withoutCentring) {
    code = row.code;
    takeRow(row);
    // Every unsaved piece has the same id, so clientId is what tells them apart; pack copies it
    // into the stored record as tmpID.
    id = Building::kUnsavedId;
    clientId = Screens::get().takeClientTempId();
    setDire(0);
    state = 0;
    del = 0;
    packValue = 0;
    // Replaces the sellPrice that takeRow copied, so it has to come after that call. sale books
    // this value for the piece.
    sellPrice = row.price;
    // What the shop charged (gold rows are halved while the discount runs), so a return gives back as much.
    price = row.currentPrice();
    readLayouts(row);
    m_skin->setPosition(doorPoint());
    if (!m_skin->getParent()) addChild(m_skin.get());
    if (!m_footprint->getParent()) m_skin->addChild(m_footprint.get(), -1);
    m_footprint->setVisible(true);
    Global* hub = Global::instance();
    if (hub->isInGuide()) setTag(kGuideTag);
    if (ClubFloor* layer = hub->clubFloor)
        if (!getParent()) layer->addChild(this, kDragZ);
    setItemAnimation();
    playFootprint("redleft");
    if (hub->decorationChanges) hub->decorationChanges->addNewItem(this);
    if (!withoutCentring) {
        centreCamera();
        addToMisplaced();
    }
}

// ---- misplaced list and menu ----

void ItemObject::addToMisplaced() {
    // The flag keeps the item from being listed twice. While the list is not empty, ccTouchBegan
    // refuses to lift any standing piece.
    if (inMisplacedList) return;
    Global::instance()->movedItems->addObject(this);
    inMisplacedList = true;
}

void ItemObject::leaveMisplaced() {
    if (!inMisplacedList) return;
    // Cleared before the removal, because the list may drop its reference to this item; no member
    // is touched afterwards.
    inMisplacedList = false;
    Global::instance()->movedItems->removeObject(this);
}

void ItemObject::createMenu(const engine::Point& point) {
    if (DecorationDesk* window = Global::instance()->decorationDesk) window->createItemMenu(point, this);
}

void ItemObject::removeMenu() {
    if (DecorationDesk* window = Global::instance()->decorationDesk) window->removeItemMenu();
    // Reset even when there is no desk, so a later touch does not try to close a menu that is
    // gone.
    Global::instance()->itemMenuShown = false;
}

void ItemObject::closeMenu() { removeMenu(); }

// ---- touches ----

bool ItemObject::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    Global* hub = Global::instance();
    // One item at a time: while another is held, this one refuses the touch.
    if (hub->itemTouched) return false;
    if (hub->itemMenuShown) removeMenu();
    moved = false;
    touchStart = touch->getLocationInView();
    engine::Point point = touch->getLocation();
    // The collision rect follows the skin's position on the map, so the touch is brought into the
    // map root's space, which takes scrolling and zoom into account.
    if (hub->mapRoot) point = hub->mapRoot->convertToNodeSpace(point);
    const bool inside = getCollisionRect().containsPoint(point);
    if (!inside) return false;
    // In mode 1 of the own club only the treasure bowl accepts a touch, and nothing is lifted.
    if (hub->clubMode == 1 && hub->isHome()) return code == kTreasureBowl;
    if (hub->clubMode != 2) return false;
    // While a misplaced piece waits, a standing one cannot be picked up. Pieces in state 0 pass,
    // so the misplaced one can still be dragged into place.
    if (hub->movedItems->count() > 0 && state == 1) {
        Global::showErrorMsgWithLabel(kMisplacedText);
        return false;
    }
    hub->itemTouched = true;
    m_footprint->setVisible(true);
    setPuttingAnimation();
    playSkin(dire == 1 ? "right2" : "left2");
    // Frees the item's own cells, which would otherwise make fitsAt refuse every tile overlapping
    // the old place. The state stays 1, so a plain tap claims them again in ccTouchEnded.
    if (state == 1) setTiledCollideType(tile, 0);
    return true;
}

void ItemObject::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    Global* hub = Global::instance();
    if (hub->clubMode != 2 || !hub->isHome()) return;
    const engine::Point view = touch->getLocationInView();
    // Travel is measured in view coordinates, so zoom does not change what counts as a tap. Once
    // set, the flag lasts until the next touch begins, even if the finger returns.
    if (std::fabs(view.x - touchStart.x) > kTapTravel || std::fabs(view.y - touchStart.y) > kTapTravel) moved = true;
    // The finger moves in screen units and the skin in map units: at scale 0.5, a finger step of
    // 20 moves the skin by 40. A scale of 0 is replaced by 1 to avoid dividing by it.
    const float scale = hub->mapRoot && hub->mapRoot->getScale() != 0 ? hub->mapRoot->getScale() : 1;
    const engine::Point delta = touch->getDelta();
    m_skin->setPosition(m_skin->getPosition() + engine::Point(delta.x / scale, delta.y / scale));
    // Each step begins as not fitting, and only a successful isPutDown below restores 1. Over a
    // blocked spot, tile therefore keeps the last place that fitted.
    state = 0;
    if (getParent()) getParent()->reorderChild(this, kDragZ);
    engine::Point probe = m_skin->getPosition();
    // reviseItemPosition puts the skin at the lower corner of its tile. Half a tile up is the
    // tile's middle, the steadiest point for asking which tile it is.
    probe.y += hub->mapTileHeight / 2;
    engine::Rect r(0, 0, hub->mapColumns * hub->mapTileWidth, hub->mapRows * hub->mapTileHeight);
    // The rect is built in the map's own space and moved into the parent's, where the probe lies.
    if (GameMap* map = hub->gameMap) r = map->nodeToParentTransform().applyToRect(r);
    if (r.containsPoint(probe)) {
        const engine::Point t = getTiled(probe);
        // isPutDown may turn a wall item, so the footprint animation is chosen only afterwards.
        if (isPutDown(t)) {
            state = 1;
            tile = t;
        }
    }
    setPuttingAnimation();
    hub->itemTouched = false;
}

void ItemObject::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    Global* hub = Global::instance();
    engine::Point point = touch->getLocation();
    if (hub->mapRoot) point = hub->mapRoot->convertToNodeSpace(point);
    const bool inside = getCollisionRect().containsPoint(point);
    if (code == kTreasureBowl && hub->clubMode == 1 && hub->isHome()) {
        // Lifting the finger outside the bowl cancels the tap without a payout.
        if (!inside) return;
        if (hub->soundEffectsOn) engine::AudioEngine::getInstance()->playEffect("coins.mp3");
        // Hints that have finished are cleared before a new one is added, so repeated taps do not
        // pile them up.
        removeTreasureBowlEffect();
        PlayerLogic::create()->treasureBowlClick();
        engine::Node* hint =
            Global::openSubUI("hint_Money.ccbi", "HintMoneyLayer", CommonCCBILoader::loader(), nullptr);
        if (hint) {
            addChild(hint);
            hint->setPosition(m_skin->getPosition() + engine::Point(0, 100 * Global::hScale));
            m_effects->addObject(hint);
            if (auto* particles = dynamic_cast<engine::ParticleSystem*>(hint->getChildByTag(5)))
                particles->setPositionType(engine::ParticlePositionType::Grouped);
        }
        // The coin notification is posted up to 99999 coins; from 100000 on it is not.
        if (hub->ownPlayer.res.coins <= 99999)
            engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kClickAddMoney,
                                                                        engine::String::create("10"));
        return;
    }
    // A drag finishes wherever the finger is lifted: the item is put down or goes on the misplaced list,
    // and the drag flag is cleared, so no item stays lifted with every other touch refused.
    hub->itemTouched = false;
    setPuttingAnimation();
    setItemAnimation();
    // A saved piece is reported whether it fits or not; an unsaved one is already known to the
    // tracker from addNewItem.
    if (id != Building::kUnsavedId && hub->decorationChanges) hub->decorationChanges->recordChangedOldItemObject(this);
    if (state == 1) {
        postNotifityWithGuide();
        m_footprint->setVisible(false);
        // Claims the cells that ccTouchBegan freed, at the tile the drag ended on; the skin then
        // snaps to that tile.
        setTiledCollideType(tile, 1);
        reviseItemPosition(tile);
        resetZorder(tile);
        // The menu opens for a tap only: no travel beyond kTapTravel, the finger still on the
        // piece and no other menu shown.
        if (!hub->itemMenuShown && !moved && inside) {
            createMenu(m_skin->getPosition());
            if (code == kTreasureBowl && hub->decorationDesk) hub->decorationDesk->sellBtnDisable();
        }
        leaveMisplaced();
    } else {
        addToMisplaced();
    }
}

// ---- decoration actions ----

const char* ItemObject::lastEssentialText(bool selling) const {
    // Without a floor nothing can be counted, so no piece is held back.
    ClubFloor* layer = Global::instance()->clubFloor;
    if (!layer) return nullptr;
    const char* store = nullptr;
    const char* sell = nullptr;
    // Both the type and the code prefix must match, so a dance piece with another code can always
    // be removed.
    if (type == BuildConfig::TYPE_DANCE && startsWith(code, "wc")) {
        store = "不能被回收，必须要有一个舞池";
        sell = "不能被出售，必须要有一个舞池";
    } else if (type == BuildConfig::TYPE_CHAIR) {
        store = "不能被回收，必须要有一个沙发";
        sell = "不能被出售，必须要有一个沙发";
    } else if (type == BuildConfig::TYPE_BAR) {
        store = "不能被回收，必须要有一个吧台";
        sell = "不能被出售，必须要有一个吧台";
    } else if (type == BuildConfig::TYPE_SOUND && startsWith(code, "dj")) {
        store = "不能被回收，必须要有一个DJ";
        sell = "不能被出售，必须要有一个DJ";
    } else {
        return nullptr;
    }
    // Only the last piece of the type is refused: with two sofas one may go, and then the other
    // must stay.
    if (layer->getItemObjectCountByType(type) != 1) return nullptr;
    return selling ? sell : store;
}

// Asks lastEssentialText and shows its text on refusal; isRecover asks the same for storing,
// without a message.
bool ItemObject::isPackOrSale(bool selling) {
    const char* text = lastEssentialText(selling);
    if (!text) return true;
    CommonMessage* message = CommonMessage::create();
    message->setText(engine::String::create(text));
    Global::showMessageBox(message);
    return false;
}

bool ItemObject::isRecover() { return lastEssentialText(false) == nullptr; }

void ItemObject::leaveLayer() {
    // May release this: the change tracker's lists or the caller hold it if it is still needed.
    if (getParent()) removeFromParentAndCleanup(true);
}

// Frees the cells under the old footprint first, since the piece would otherwise block itself. A 2
// by 1 piece on tile (5, 5) facing 0 covers columns 4 and 5 of row 5; turned, it needs rows 4 and
// 5 of column 5. If those are taken, the old facing returns and the old cells are claimed again.
void ItemObject::rotate() {
    setTiledCollideType(tile, 0);
    const int before = dire;
    setDire(before == 0 ? 1 : 0);
    // Tried as it is: a wall item is not turned along its wall here.
    if (fitsAt(tile)) {
        playSkin(dire == 1 ? "right1" : "left1");
        setTiledCollideType(tile, 1);
        reviseItemPosition(tile);
    } else {
        setDire(before);
        setTiledCollideType(tile, 1);
    }
}

void ItemObject::pack() {
    if (!isPackOrSale(false)) {
        removeMenu();
        return;
    }
    // Leaving the misplaced list and the layer can drop the last references, so this one keeps the
    // item alive until the end of the method.
    engine::RefPtr<ItemObject> keep(this);
    Global* hub = Global::instance();
    if (hub->decorationDesk) hub->decorationDesk->setTempCostlyDegree(-degree);
    // Done before the piece leaves the layer, while tile and footprint still describe the cells it
    // covers.
    setTiledCollideType(tile, 0);
    packValue = 1;
    del = 0;
    state = 2;
    removeMenu();
    DecorationChanges* tracker = hub->decorationChanges;
    // A piece that was never saved has no record, so one is built from its current fields for the
    // storage. A saved piece has its own record marked and is reported as changed too.
    if (id == Building::kUnsavedId) {
        engine::RefPtr<Building> stored = engine::adopt(new Building());
        stored->x = static_cast<int>(tile.x);
        stored->y = static_cast<int>(tile.y);
        stored->tmpID = clientId;
        stored->id = Building::kUnsavedId;
        stored->code = code;
        stored->pack = 1;
        stored->del = del;
        stored->dire = dire;
        stored->config = m_row;
        if (tracker) tracker->addToStorage(stored.get());
    } else if (building) {
        building->pack = 1;
        if (tracker) {
            tracker->recordChangedOldItemObject(this);
            tracker->addToStorage(building.get());
        }
    }
    leaveMisplaced();
    leaveLayer();
}

void ItemObject::sale() {
    // A piece sold from storage never stood in the club: the club keeps its essentials whatever it is.
    if (!soldFromStorage && !isPackOrSale(true)) {
        removeMenu();
        return;
    }
    engine::RefPtr<ItemObject> keep(this);
    Global* hub = Global::instance();
    if (hub->decorationDesk) hub->decorationDesk->setTempMoney(sellPrice);
    // A piece sold from storage covers no cells, has no menu on the map and adds no luxury, so
    // only the money and the removal apply to it.
    if (!soldFromStorage) {
        setTiledCollideType(tile, 0);
        removeMenu();
        if (hub->decorationDesk) hub->decorationDesk->setTempCostlyDegree(-degree);
    }
    del = 1;
    state = 3;
    // Recorded after del and state are set, so that the tracker sees the piece as sold.
    if (id != Building::kUnsavedId && hub->decorationChanges) hub->decorationChanges->recordChangedOldItemObject(this);
    leaveMisplaced();
    leaveLayer();
}

// Gives a purchase back: price returns in the currency that buytype names, and the luxury booked
// for the piece is taken off. For a shop piece price is what was charged, so a purchase at 300
// returns 300.
void ItemObject::cancel() {
    engine::RefPtr<ItemObject> keep(this);
    Global* hub = Global::instance();
    if (DecorationDesk* window = hub->decorationDesk) {
        if (buytype == 0) window->setTempMoney(price);
        else if (buytype == 1) window->setTempGold(price);
    }
    setTiledCollideType(tile, 0);
    removeMenu();
    if (hub->decorationDesk) hub->decorationDesk->setTempCostlyDegree(-degree);
    del = 1;
    state = 3;
    leaveMisplaced();
    leaveLayer();
}

// ---- geometry ----

engine::Point ItemObject::getTiled(const engine::Point& point) const { return GameMap::tileAtPosition(point); }

// Turns a wall item when it reaches the other wall, at most once per call. A 1 by 1 picture facing
// 1 that arrives in column 0 changes to facing 0; one facing 0 that arrives in row 0 changes to
// facing 1.
void ItemObject::wallItemAutoRotate(const engine::Point& t) {
    const int c = static_cast<int>(t.x), r = static_cast<int>(t.y);
    if (dire == 1 && c == height - 1) {
        setDire(0);
        playSkin("left1");
    } else if (dire == 0 && r == height - 1) {
        setDire(1);
        playSkin("right1");
    }
}

// Not a pure test: a wall item may come out turned, even when the tile is then refused. rotate
// calls fitsAt directly for that reason.
bool ItemObject::isPutDown(const engine::Point& t) {
    if (onWall == 1) wallItemAutoRotate(t);
    return fitsAt(t);
}

// The tile is the footprint's corner with the highest column and row. A footprint of 2 columns and
// 3 rows at (5, 5) covers columns 4 to 5 and rows 3 to 5; at (0, 5) it would reach column -1 and
// is refused.
bool ItemObject::fitsAt(const engine::Point& t) const {
    Global* hub = Global::instance();
    GameMap* map = hub->gameMap;
    if (!map || (onWall != 0 && onWall != 1)) return false;
    const int c = static_cast<int>(t.x), r = static_cast<int>(t.y);
    const int cols = hub->mapColumns, rows = hub->mapRows;
    auto& grid = onWall == 0 ? map->floorGrid : map->wallGrid;
    for (int x = c - footprintCols + 1; x <= c; ++x) {
        for (int y = r - footprintRows + 1; y <= r; ++y) {
            if (x < 0 || y < 0 || x >= cols || y >= rows) return false;
            // The grid's own size is tested as well as the map's, before any cell is read.
            if (static_cast<std::size_t>(x) >= grid.size() || static_cast<std::size_t>(y) >= grid[x].size())
                return false;
            // On the floor any value but 0 blocks, so furniture and dance floors refuse each
            // other.
            if (onWall == 0 && grid[x][y] != 0) return false;
            // Wall pieces must keep every cell in column 0 or row 0, the two edges that carry the
            // walls.
            if (onWall == 1 && (grid[x][y] == GameMap::kWallUnavailable || (x != 0 && y != 0))) return false;
        }
    }
    return true;
}

void ItemObject::setTiledCollideType(const engine::Point& t, int value) {
    // The tile (-1, -1) stands for no place, so nothing is marked for it.
    if (t.x == -1 && t.y == -1) return;
    GameMap* map = Global::instance()->gameMap;
    if (!map || (onWall != 0 && onWall != 1)) return;
    // Dance floors are written as 2, which keeps them distinct from other floor pieces in the
    // grid; fitsAt treats both as occupied.
    if (value == 1 && onWall == 0 && type == BuildConfig::TYPE_DANCE && startsWith(code, "wc")) value = 2;
    auto& grid = onWall == 0 ? map->floorGrid : map->wallGrid;
    const int c = static_cast<int>(t.x), r = static_cast<int>(t.y);
    // Covers the same cells as fitsAt, but skips those outside the grid instead of failing. The
    // facing must therefore be the same when cells are freed as when they were claimed.
    for (int x = c - footprintCols + 1; x <= c; ++x)
        for (int y = r - footprintRows + 1; y <= r; ++y)
            if (x >= 0 && y >= 0 && static_cast<std::size_t>(x) < grid.size() &&
                static_cast<std::size_t>(y) < grid[x].size())
                grid[x][y] = value;
}

void ItemObject::reviseItemPosition(const engine::Point& t) {
    Global* hub = Global::instance();
    engine::Point p;
    if (hub->gameMap) p = hub->gameMap->getPosition();
    const float tw = hub->mapTileWidth, th = hub->mapTileHeight;
    // Columns run down to the right and rows down to the left. With tiles of 80 by 40 and the map
    // at (0, 0), tile (2, 1) gives x = 40 * 1 = 40 and y = -20 * 3 - 40 = -100.
    if (m_skin) m_skin->setPosition(engine::Point(p.x + tw / 2 * (t.x - t.y), p.y - th / 2 * (t.x + t.y) - th));
}

int ItemObject::resetZorder(const engine::Point& t) {
    const int c = static_cast<int>(t.x), r = static_cast<int>(t.y);
    int z;
    // Pieces nearer the viewer get a higher depth, and the row separates those on one diagonal:
    // furniture on (2, 3) gets 503 and on (3, 2) gets 502. A dance floor on (2, 3) gets just 5,
    // which keeps it low among the furniture.
    if (onWall == 0) z = startsWith(code, "wc") ? c + r : (c + r) * 100 + r;
    else z = startsWith(code, "dg") ? 100000 : c + r;
    if (getParent()) getParent()->reorderChild(this, z);
    return z;
}

// The touch area in map space, built from the skin's position. With a tile width of 80 and facing
// 0, the left edge lies 20 left of the skin for width 1 and 80 left for width 2. A wall item
// facing 1 with height 2 starts 40 to the left.
engine::Rect ItemObject::getCollisionRect() const {
    const engine::Point s = m_skin ? m_skin->getPosition() : engine::Point();
    const float tw = Global::instance()->mapTileWidth;
    float x;
    if (dire == 0) x = width == 1 ? s.x - tw / 4 * width : s.x - tw / 2 * width;
    else if (onWall == 1) x = s.x - tw / 2 * (height - 1);
    else x = height == 1 ? s.x - tw / 4 * height : s.x - tw / 2 * height;
    return engine::Rect(x, s.y + rectOrigin * Global::hScale, rectWidth * Global::wScale, rectHeight * Global::hScale);
}

// ---- animations ----

void ItemObject::setItemAnimation() {
    if (state == 1) {
        if (type == BuildConfig::TYPE_DANCE && startsWith(code, "wc")) playSkin("efx1");
        else playSkin(dire == 1 ? "right1" : "left1");
    } else {
        playSkin(dire == 1 ? "right2" : "left2");
    }
}

// Green means the current tile fits, red that it does not, so state and facing must be final
// before the call.
void ItemObject::setPuttingAnimation() {
    if (state == 1) playFootprint(dire == 1 ? "greenright" : "greenleft");
    else playFootprint(dire == 1 ? "redright" : "redleft");
}

void ItemObject::update(float) {
    // Acts once for each time initialize sets the flag; later frames return here.
    if (!idleEffectPending) return;
    idleEffectPending = false;
    playSkin("efx1");
}

// Light show steps choose the sequence by the item's column alone; updateAnimationsWithY uses
// column and row.
void ItemObject::updateAnimations(const std::vector<int>& columns) {
    playSkin(LightShow::bandSequence(columns, static_cast<int>(tile.x)));
}

void ItemObject::updateAnimationsWithY(const std::vector<std::vector<int>>& grid) {
    playSkin(LightShow::waveSequence(grid, static_cast<int>(tile.x), static_cast<int>(tile.y)));
}

// ---- markers, guide and treasure bowl ----

void ItemObject::loadDestroyObject() {
    if (building && building->broken == 1) DestroyObject::make(building.get());
}

void ItemObject::postNotifityWithGuide() {
    if (!Global::instance()->isInGuide() || code != kGuideChair) return;
    // Set before posting, so that observers of the notification already find the chair placed.
    guideChairPlaced = true;
    engine::NotificationCenter::getInstance()->postNotification(ClubNotifications::kGuideChairPutok, nullptr);
}

void ItemObject::clickTreasureBowlCallback(engine::Ref* object) {
    // A null or differently typed object gives no payout, and the method then returns without
    // effect.
    auto* payout = dynamic_cast<engine::Dictionary*>(object);
    const engine::Array* codes = payout ? ReplyValues::arrayIn(payout, "items") : nullptr;
    ClubFloor* layer = Global::instance()->clubFloor;
    ClubCrowd* crowd = layer ? layer->getRoleControll() : nullptr;
    if (!codes || !crowd || !m_skin) return;
    // The pickups are children of the crowd, so the bowl's position is carried through world space
    // into the crowd's space.
    const engine::Point start = crowd->convertToNodeSpace(convertToWorldSpace(m_skin->getPosition()));
    for (engine::Ref* entry : *codes) {
        auto* code = dynamic_cast<engine::String*>(entry);
        // Coins, gold and points have no item row: only items fly out.
        const ItemConfig* row = code ? ConfigLogic::create()->getItemConfig(code->getString()) : nullptr;
        if (!row) continue;
        PickUpItem* pick = PickUpItem::createWithItem(row->icon + ".png");
        if (!pick) continue;
        pick->setKind(PickUpItem::kStarExperience);
        crowd->addChild(pick, ClubCrowd::kRewardZ);
        pick->actionMoveTo(start);
    }
}

void ItemObject::removeTreasureBowlEffect() {
    // Runs from the end because removing an entry shifts those after it; going forward would skip
    // one.
    for (int i = static_cast<int>(m_effects->count()) - 1; i >= 0; --i) {
        auto* hint = static_cast<engine::Node*>(m_effects->objectAtIndex(static_cast<unsigned int>(i)));
        auto* particles = dynamic_cast<engine::ParticleSystem*>(hint->getChildByTag(5));
        // A hint whose particles are still running stays for a later call; one that has finished
        // or has no particles goes.
        if (particles && particles->isActive()) continue;
        // Taken off its parent while the array still holds it, so the pointer stays valid until
        // the entry is removed.
        hint->removeFromParentAndCleanup(true);
        m_effects->removeObjectAtIndex(static_cast<unsigned int>(i));
    }
}
