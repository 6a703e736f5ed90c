// The club map layer that moves and zooms: premises picture, tile map, door, rims, item layer and buttons.
#include "club/MapRootLayer.h"

#include <cstdio>

#include "club/Bar.h"
#include "club/ClubNotifications.h"
#include "club/ClubStage.h"
#include "club/Door.h"
#include "club/GameMap.h"
#include "club/ItemObjectLayer.h"
#include "club/ItemObjectManager.h"
#include "club/MapBackground.h"
#include "club/MapControlLayer.h"
#include "club/MapLogic.h"
#include "club/ViewMovingHouse.h"
#include "data/ConfigLogic.h"
#include "data/PlayerLogic.h"
#include "data/SceneConfig.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "shell/sound/SoundEffects.h"
#include "shell/util/EngineUtility.h"

namespace {

constexpr int kMovingSound = 0;  // "banjia.mp3"
// Walls drawn without rims.
constexpr const char* kWallsWithoutRim[] = {"wall18", "wall19", "wall21"};

engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

}  // namespace

float MapRootLayer::backgroundScale(int sceneLevel) { return MapBackground::scaleOf(sceneLevel); }

// The layer enters itself in the hub twice, once as its own class and once as the MapRoot
// interface, so that code which knows only the interface can reach it too. The observer added here
// has its counterpart in the destructor.
MapRootLayer::MapRootLayer()
    : m_leftFloorRim(engine::Array::create()),
      m_rightFloorRim(engine::Array::create()),
      m_leftWallUpRim(engine::Array::create()),
      m_rightWallUpRim(engine::Array::create()) {
    Global* hub = Global::instance();
    hub->mapRootLayer = this;
    hub->mapRoot = this;
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(MapRootLayer::replaceHouseSuccessCallBack), ClubNotifications::kReplaceHouseSuccess,
        nullptr);
}

// Undoes the constructor: the observer goes, so that a later notification does not call a
// destroyed layer, and both hub entries are given up.
MapRootLayer::~MapRootLayer() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    Global* hub = Global::instance();
    Global::clearEntry(hub->mapRootLayer, this);
    Global::clearEntry<MapRoot>(hub->mapRoot, this);
}

MapRootLayer* MapRootLayer::create() { return engine::createAutoreleased<MapRootLayer>(); }

// Builds the layer from back to front, since children of equal z are drawn in the order they were
// added. The geometry comes before the rims and buttons, because their places are worked out from
// the map's position and the hub's tile size. Without a club record, level 1 is used; without a
// tile map, the extents count as 0 and no rim pieces are made.
bool MapRootLayer::init() {
    if (!engine::Layer::init()) return false;
    Global* hub = Global::instance();
    const Bar* bar = MapLogic::create()->getMyBar();
    if (!bar) engine::log(engine::LogLevel::Error, "club map: no club record, the map is shown bare");
    const int level = bar ? bar->sceneLevel : 1;
    initGameBackGround(level);

    m_map = GameMap::gameMapWithTMXFile("scene.tmx");
    const SceneConfig* scene = ConfigLogic::create()->getSceneConfigByLevel(level);
    if (!scene)
        engine::log(engine::LogLevel::Error, "club map: no premises row for level %d, placed at the centre", level);
    // A level without a configuration row gets the offset (0, 0), which puts the map's top corner
    // at the window's centre and leaves the layer unshifted.
    const int x = scene ? scene->x : 0, y = scene ? scene->y : 0;
    const engine::Size win = winSize();
    m_door = Door::create();
    if (m_map) {
        // The position names the top corner of the diamond.
        m_map->setAnchorPoint(engine::Point(0.5f, 1.0f));
        addChild(m_map);
    }
    addChild(m_door);
    const engine::Size tile = m_map ? m_map->getTileSize() : engine::Size();
    engine::Point at;
    if (hub->displayMode == 1) {
        // The map is moved by the premises offset and the layer is moved back, fully across but
        // only by half in height. With a 1024 x 768 window and the offset (100, 60), the map
        // stands at (562, 414) and the layer at (-50, -15), so the top corner appears at (512,
        // 399) in the window. The halving of y is an integer division, so an odd y loses its
        // fraction.
        at = engine::Point(win.width / 2 + x * 0.5f, win.height / 2 + y * 0.5f);
        setPosition(-x * 0.5f, (-y / 2) * 0.5f);
        m_door->setPosition(at.x - 24, at.y + 21);
        // Mode 1 stores half the tile size, matching the factor 0.5 on the offsets; the other
        // modes store it unchanged. Each rim and corner computation below reads these two values,
        // so they must be set before createWallRim.
        hub->mapTileWidth = tile.width / 2;
        hub->mapTileHeight = tile.height / 2;
    } else {
        at = engine::Point(win.width / 2 + x * Global::wScale, win.height / 2 + y * Global::hScale);
        setPosition(-x * Global::wScale, (-y / 2) * Global::hScale);
        m_door->setPosition(at.x - 48 * Global::wScale, at.y + 42 * Global::hScale);
        hub->mapTileWidth = tile.width;
        hub->mapTileHeight = tile.height;
    }
    if (m_map) {
        m_map->setPosition(at);
        hub->mapColumns = static_cast<int>(m_map->getMapSize().width);
        hub->mapRows = static_cast<int>(m_map->getMapSize().height);
    }

    createWallRim();
    createFloorRim();
    createWallUpRim();
    // Comes after the rims are made because it only changes sprites that already exist.
    setWallRimVisible();
    if (hub->isHome()) {
        // The frames must be in the cache before createButtons builds its buttons from frame
        // names.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("MainUI.plist");
        createButtons();
    }

    // Shares z 1 with the buttons but is added after them, so the items are drawn above the
    // buttons.
    m_itemLayer = ItemObjectLayer::create();
    addChild(m_itemLayer, kItemLayerZ);
    m_manager = engine::adopt(new ItemObjectManager());
    addChild(MapControlLayer::create());
    return true;
}

void MapRootLayer::initGameBackGround(int sceneLevel) {
    const float scale = backgroundScale(sceneLevel);
    const engine::Size win = winSize();
    // Quarters 0 to 3 lie up-left, up-right, down-left and down-right of the window's centre.
    const engine::Point anchors[] = {{1, 0}, {0, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "bg%d%d.pvr.ccz", sceneLevel, i);
        engine::Sprite* quarter = engine::Sprite::create(name);
        // A quarter that failed to load is stored as null too, so that index i keeps meaning
        // quarter i and the size check below can read the entries by index.
        m_background.push_back(quarter);
        if (!quarter) continue;
        quarter->setAnchorPoint(anchors[i]);
        quarter->setPosition(win.width / 2, win.height / 2);
        quarter->setScale(scale);
        addChild(quarter);
    }
    if (m_background[0] && m_background[1] && m_background[2]) {
        // Quarters 0 and 1 lie side by side and give the width; quarters 0 and 2 lie one above the
        // other and give the height. Two quarters 512 wide at scale 1.5 make 1536.
        m_backgroundWidth = (m_background[0]->getContentSize().width + m_background[1]->getContentSize().width) * scale;
        m_backgroundHeight =
            (m_background[0]->getContentSize().height + m_background[2]->getContentSize().height) * scale;
    } else {
        // Without the picture the window is the area the map may show.
        engine::log(engine::LogLevel::Error, "club map: premises picture of level %d missing", sceneLevel);
        m_backgroundWidth = win.width;
        m_backgroundHeight = win.height;
    }
}

void MapRootLayer::update(float) {
    // The manager is made near the end of init, so a step that comes before then does nothing.
    if (m_manager) m_manager->update();
}

int MapRootLayer::xExtent() const { return m_map ? m_map->getXExtent() : 0; }

int MapRootLayer::yExtent() const { return m_map ? m_map->getYExtent() : 0; }

engine::Point MapRootLayer::mapPosition() const { return m_map ? m_map->getPosition() : engine::Point(); }

// Each tile along a side goes half a tile across and half a tile down, and the height holds one
// extra half tile. With tiles of 80 x 40 and n = 3 the result is (120, 80), while the side itself
// ends 60 below the top corner. Callers subtract the y part because y grows upwards.
engine::Point MapRootLayer::getOffsetPostionByMap(int n) const {
    const Global* hub = Global::instance();
    const float tw = hub->mapTileWidth, th = hub->mapTileHeight;
    return engine::Point(n * tw / 2, (n - 1) * th / 2 + th);
}

void MapRootLayer::createWallRim() {
    m_leftWallRim = engine::Sprite::create("k5.png");
    m_rightWallRim = engine::Sprite::create("k6.png");
    for (engine::Sprite* rim : {m_leftWallRim, m_rightWallRim}) {
        if (!rim) continue;
        rim->setAnchorPoint(engine::Point(0.5f, 0.0f));
        addChild(rim);
    }
    setWallRimPosition();
}

// The left side of the diamond is yExtent tiles long and the right side xExtent. With the top
// corner at (500, 600), tiles of 80 x 40 and a y extent of 3, the left rim stands at (380, 520).
// The two sprites are moved when the land grows, not made anew.
void MapRootLayer::setWallRimPosition() {
    const engine::Point map = mapPosition();
    const engine::Point left = getOffsetPostionByMap(yExtent()), right = getOffsetPostionByMap(xExtent());
    if (m_leftWallRim) m_leftWallRim->setPosition(map.x - left.x, map.y - left.y);
    if (m_rightWallRim) m_rightWallRim->setPosition(map.x + right.x, map.y - right.y);
}

void MapRootLayer::addRim(engine::Array* list, const char* picture, const engine::Point& at) {
    engine::Sprite* rim = engine::Sprite::create(picture);
    // A missing picture leaves a gap in the rim; the list never receives a null, so the loops over
    // it need no check.
    if (!rim) return;
    rim->setAnchorPoint(engine::Point(0.0f, 1.0f));
    rim->setPosition(at);
    addChild(rim);
    list->addObject(rim);
}

void MapRootLayer::clearRim(engine::Array* list) {
    while (!list->empty()) {
        auto* rim = static_cast<engine::Node*>(list->lastObject());
        // The sprite leaves the layer while the list still holds its reference, so the pointer
        // stays valid through the call; the list lets go of it only afterwards.
        rim->removeFromParentAndCleanup(true);
        list->removeLastObject();
    }
}

void MapRootLayer::createFloorRim() {
    const Global* hub = Global::instance();
    const float tw = hub->mapTileWidth, th = hub->mapTileHeight;
    const engine::Point map = mapPosition();
    const engine::Point l = getOffsetPostionByMap(yExtent()), r = getOffsetPostionByMap(xExtent());
    const engine::Point left(map.x - l.x, map.y - l.y), right(map.x + r.x, map.y - r.y);
    // Starting at i - 1 takes back the extra half tile of getOffsetPostionByMap, so the first
    // piece begins exactly at the diamond's corner. With left at (380, 520) and tiles of 80 x 40
    // the pieces go to (380, 540), (420, 520) and so on, down towards the front. The left front
    // edge runs along x, hence xExtent pieces.
    for (int i = 0; i < xExtent(); ++i)
        addRim(m_leftFloorRim.get(), "k3.png", engine::Point(left.x + i * tw / 2, left.y - (i - 1) * th / 2));
    // Mirrors the left edge, but the pieces are anchored at their left side, so each starts one
    // more half tile inwards: i + 1 instead of i.
    for (int i = 0; i < yExtent(); ++i)
        addRim(m_rightFloorRim.get(), "k4.png", engine::Point(right.x - (i + 1) * tw / 2, right.y - (i - 1) * th / 2));
}

void MapRootLayer::clearFloorRim() {
    clearRim(m_leftFloorRim.get());
    clearRim(m_rightFloorRim.get());
}

void MapRootLayer::createWallUpRim() {
    const Global* hub = Global::instance();
    const float tw = hub->mapTileWidth, th = hub->mapTileHeight;
    const engine::Point map = mapPosition();
    // The rim starts above the map's top corner by a fixed height, 88 points in modes 1 and 2 and
    // 176 otherwise. Mode 2 thus takes the smaller height although its tile size is not halved.
    const engine::Point top(map.x, map.y + (hub->displayMode == 1 || hub->displayMode == 2 ? 88 : 176));
    // From a top of (500, 688) with tiles of 80 x 40, the left pieces go to (460, 688) and (420,
    // 668), the right ones to (500, 688) and (540, 668).
    for (int i = 0; i < yExtent(); ++i)
        addRim(m_leftWallUpRim.get(), "k4.png", engine::Point(top.x - (i + 1) * tw / 2, top.y - i * th / 2));
    for (int i = 0; i < xExtent(); ++i)
        addRim(m_rightWallUpRim.get(), "k3.png", engine::Point(top.x + i * tw / 2, top.y - i * th / 2));
}

void MapRootLayer::clearWallUpRim() {
    clearRim(m_leftWallUpRim.get());
    clearRim(m_rightWallUpRim.get());
}

// Reads the side flag without changing it; the callers flip it once they have placed the buttons.
void MapRootLayer::placeExtensionButton() {
    const engine::Point map = mapPosition();
    const engine::Point offset = getOffsetPostionByMap(m_buttonOnLeft ? yExtent() : xExtent());
    const engine::Point at(m_buttonOnLeft ? map.x - offset.x : map.x + offset.x, map.y - offset.y);
    if (m_extensionButton) m_extensionButton->setPosition(at);
}

void MapRootLayer::createButtons() {
    m_extensionButton = EngineUtility::frameButton("img_Expand_Home.png");
    if (m_extensionButton) {
        m_extensionButton->addTargetWithActionForControlEvents(
            this, cccontrol_selector(MapRootLayer::onExtensionHouseBtnClicked), engine::kControlEventTouchUpInside);
        addChild(m_extensionButton, kButtonZ);
    }
    placeExtensionButton();
    // The button now stands on the left, so the flag is turned to name the right side for the next
    // enlargement.
    m_buttonOnLeft = !m_buttonOnLeft;
    m_replaceButton = EngineUtility::frameButton("img_Change_Home.png");
    if (m_replaceButton) {
        m_replaceButton->addTargetWithActionForControlEvents(
            this, cccontrol_selector(MapRootLayer::onReplaceHouseBtnClicked), engine::kControlEventTouchUpInside);
        const engine::Point at = m_extensionButton ? m_extensionButton->getPosition() : mapPosition();
        m_replaceButton->setPosition(at.x - 78 * Global::wScale, at.y - 21 * Global::hScale);
        addChild(m_replaceButton, kButtonZ);
    }
}

void MapRootLayer::setButtonVisible(bool visible) {
    if (m_extensionButton) m_extensionButton->setVisible(visible);
    if (m_replaceButton) m_replaceButton->setVisible(visible);
}

void MapRootLayer::switchingLens(const engine::Point& layerPoint, const engine::Point& screenPoint) {
    // The window point is turned into layer coordinates first, so the difference is the shift the
    // layer needs: a converted point (300, 200) and a layer point (250, 260) give (50, -60).
    const engine::Point converted = convertToNodeSpace(screenPoint);
    if (MapControlLayer* control = Global::instance()->mapControlLayer)
        control->updateMapRootLayerPosition(converted - layerPoint, 0.5f);
}

void MapRootLayer::onExtensionHouseBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_map) m_map->extensionHouse();
}

void MapRootLayer::onReplaceHouseBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global* hub = Global::instance();
    if (hub->isInGuide()) return;
    // Turned off before the browser opens, so that a second tap cannot open another one.
    if (m_replaceButton) m_replaceButton->setEnabled(false);
    engine::Node* browser =
        Global::openSubUI("frm_ChangeHome.ccbi", "ChangeHomeLayer", ViewMovingHouseLoader::loader(), hub->clubStage);
    // A browser that could not be read would leave the button off for good.
    if (!browser) enableReplaceHouseButton();
}

void MapRootLayer::onExtensionHouseSuccess() {
    setWallRimPosition();
    // The create methods only append to the lists, so the old pieces must go first or they would
    // stay on screen beside the new ones.
    clearFloorRim();
    createFloorRim();
    clearWallUpRim();
    createWallUpRim();
    placeExtensionButton();
    if (m_replaceButton) {
        const engine::Size win = winSize();
        const engine::Point at = m_extensionButton ? m_extensionButton->getPosition() : mapPosition();
        // The distance is a share of the window, 78 points at a width of 1024 and 156 at 2048. The
        // button goes to the outer side of the enlarge button, left or right by the flag.
        const float aside = win.width * 78 / 1024;
        m_replaceButton->setPosition(m_buttonOnLeft ? at.x - aside : at.x + aside, at.y - win.height * 21 / 768);
    }
    // Flipped last, since both buttons above are placed by the same value; successive enlargements
    // therefore alternate between the two sides.
    m_buttonOnLeft = !m_buttonOnLeft;
}

void MapRootLayer::replaceHouseSuccessCallBack(engine::Ref*) {
    SoundEffects::create()->play(kMovingSound);
    PlayerLogic::create()->load(Global::instance()->ownUserId);
}

// One matching wall name is enough to hide the wall rims; without a map they stay visible. The
// floor rims are not touched.
void MapRootLayer::setWallRimVisible() {
    bool visible = true;
    if (m_map)
        for (const char* wall : kWallsWithoutRim) visible &= m_map->getWallLayerName() != wall;
    for (engine::Sprite* rim : {m_leftWallRim, m_rightWallRim})
        if (rim) rim->setVisible(visible);
    for (engine::Array* list : {m_leftWallUpRim.get(), m_rightWallUpRim.get()})
        for (engine::Ref* rim : *list) static_cast<engine::Node*>(rim)->setVisible(visible);
}

void MapRootLayer::enableReplaceHouseButton() {
    if (m_replaceButton) m_replaceButton->setEnabled(true);
}

engine::Node* MapRootLayer::landExpansionButton() const { return m_extensionButton; }
engine::Node* MapRootLayer::moveHouseButton() const { return m_replaceButton; }
