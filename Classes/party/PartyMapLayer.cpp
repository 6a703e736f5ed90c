// The party room's world: premises picture, tile map, door, rims and item layer; pan and pinch zoom.
#include "party/PartyMapLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "club/Bar.h"
#include "club/Door.h"
#include "club/GameMap.h"
#include "club/MapBackground.h"
#include "club/MapControlLayer.h"
#include "data/ConfigLogic.h"
#include "data/SceneConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "party/PartyItemLayer.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/RetinaTools.h"

namespace {

engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

float distance(const engine::Point& a, const engine::Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Premises levels are 1 to 4; another level shows the nearest one.
int shownLevel(int level) { return std::clamp(level, 1, 4); }

}  // namespace

// Points to the layer initialised last and holds no reference, so the destructor has to clear it.
PartyMapLayer* PartyMapLayer::s_myLayer = nullptr;

PartyMapLayer::PartyMapLayer() : m_roles(engine::Dictionary::create()) {}

PartyMapLayer::~PartyMapLayer() {
    // Compared first, because a newer layer may already have taken the pointer over while this one
    // was waiting to be released.
    if (s_myLayer == this) s_myLayer = nullptr;
}

PartyMapLayer* PartyMapLayer::createWith(Bar* bar) {
    auto* layer = new PartyMapLayer();
    layer->initWith(bar);
    // The reference from new is handed to the autorelease pool, so a caller that wants to keep the
    // layer must add it to a parent or retain it.
    layer->autorelease();
    return layer;
}

bool PartyMapLayer::initWith(Bar* bar) {
    if (!engine::Layer::init()) return false;
    // Without a bar an empty one is created, so the steps below can read m_bar without null
    // checks.
    if (bar) m_bar = bar;
    else m_bar = engine::adopt(new Bar());
    s_myLayer = this;
    setTouchEnabled(true);
    const int level = shownLevel(m_bar->sceneLevel);
    // The order matters: the background sets m_mapWidth and m_mapHeight, the tile map is placed
    // from them, and the door and rims are placed from the tile map.
    initBackground(level);
    initTileMap(level);
    initDoor();
    initRim();
    init_scale();
    PartyItemLayer* items = PartyItemLayer::create();
    items->setTag(kItemLayerTag);
    addChild(items, 0, kItemLayerTag);
    items->initBuilding(m_bar->builds.get());
    init_scale();
    return true;
}

void PartyMapLayer::initBackground(int level) {
    const float s = MapBackground::scaleOf(level);
    engine::Layer* holder = engine::Layer::create();
    engine::Size first;
    for (int i = 0; i < 4; ++i) {
        char name[32];
        // The name is built from level and piece: piece 3 of level 2 is "bg23.pvr.ccz".
        std::snprintf(name, sizeof name, "bg%d%d.pvr.ccz", level, i);
        engine::Sprite* piece = engine::Sprite::create(name);
        if (!piece) {
            engine::log(engine::LogLevel::Error, "party map: premises picture %s missing", name);
            // A missing piece is skipped and the others still take their places, since each
            // position comes from the piece's own size.
            continue;
        }
        const engine::Size size = piece->getContentSize();
        if (i == 0) first = size;
        piece->setScale(s);
        piece->setAnchorPoint(engine::Point(0, 0));
        // The upper row is lowered 3 pixels so that it overlaps the lower one.
        const float x = (i % 2 == 1) ? size.width * s : 0;
        // Pieces 0 and 1 form the upper row, and odd ones stand on the right. With pieces of 512
        // by 384 at scale 2, piece 1 goes to (1024, 765).
        const float y = (i < 2) ? size.height * s - 3 : 0;
        piece->setPosition(engine::Point(x, y));
        holder->addChild(piece);
    }
    addChild(holder);
    // The area is taken as twice the first piece in each direction, 2048 by 1536 in the same
    // example. If piece 0 is missing, both values are 0 and the window size is used below.
    m_mapWidth = static_cast<int>(first.width * s + first.width * s);
    m_mapHeight = static_cast<int>(first.height * s + first.height * s);
    if (m_mapWidth <= 0 || m_mapHeight <= 0) {
        // Without the picture the window is the area the map may show.
        m_mapWidth = static_cast<int>(winSize().width);
        m_mapHeight = static_cast<int>(winSize().height);
    }
}

void PartyMapLayer::initTileMap(int level) {
    GameMap* map = GameMap::gameMapWithTMXFile("scene.tmx", m_bar.get());
    // Without a tile map, initDoor measures from the origin and initRim adds nothing.
    if (!map) return;
    map->initFloorFromServer(m_bar->floor.get());
    map->initWallFromServer(m_bar->wall.get());
    const SceneConfig* scene = ConfigLogic::create()->getSceneConfigByLevel(level);
    if (!scene) engine::log(engine::LogLevel::Error, "party map: no premises row for level %d", level);
    // A level without a row gives zero offsets, which leaves the map at the middle of the area.
    const float x = scene ? RetinaTools::RetinaScale(static_cast<float>(scene->x)) : 0;
    const float y = scene ? RetinaTools::RetinaScale(static_cast<float>(scene->y)) : 0;
    // The anchor is the middle of the map's top edge, so the map's position is the point from
    // which initRim measures downwards.
    map->setAnchorPoint(engine::Point(0.5f, 1.0f));
    map->setPosition(engine::Point(static_cast<float>(m_mapWidth / 2) + x, static_cast<float>(m_mapHeight / 2) + y));
    addChild(map, 0, kGameMapTag);
}

void PartyMapLayer::initDoor() {
    Door* door = Door::create();
    door->initFromServer(m_bar->door.get());
    const engine::Point map = getGameMap() ? getGameMap()->getPosition() : engine::Point();
    door->setPosition(map + engine::Point(-RetinaTools::RetinaScale(48), RetinaTools::RetinaScale(42)));
    addChild(door);
}

// The offset from the map's top point to the end of a side n tiles long. With hw = 32 and hh = 16,
// n = 3 gives (96, 64): three half widths across and four half heights down.
engine::Point PartyMapLayer::getOffsetPostionByMap(int n) const {
    const GameMap* map = getGameMap();
    const engine::Size tile = map ? map->getTileSize() : engine::Size();
    const float hw = RetinaTools::RetinaScaleForSize(tile.width, 0.5f) / 2;
    const float hh = RetinaTools::RetinaScaleForSize(tile.height, 0.5f) / 2;
    return engine::Point(n * hw, (n - 1) * hh + 2 * hh);
}

void PartyMapLayer::initRim() {
    const GameMap* map = getGameMap();
    if (!map) return;
    const engine::Point m = map->getPosition();
    const int columns = m_bar->col, rows = m_bar->row;
    const engine::Size tile = map->getTileSize();
    const float hw = RetinaTools::RetinaScaleForSize(tile.width, 0.5f) / 2;
    const float hh = RetinaTools::RetinaScaleForSize(tile.height, 0.5f) / 2;
    // The left corner lies the columns' offset to the left and below the map's position; the right
    // corner lies the rows' offset to the right and below.
    const engine::Point lc = m - getOffsetPostionByMap(columns);
    const engine::Point rc(m.x + getOffsetPostionByMap(rows).x, m.y - getOffsetPostionByMap(rows).y);
    const engine::Point top(m.x, m.y + RetinaTools::RetinaScale(176));
    auto add = [this](const char* picture, const engine::Point& anchor, const engine::Point& at) {
        // A rim picture that can't be loaded is left out without affecting the others.
        if (engine::Sprite* rim = engine::Sprite::create(picture)) {
            rim->setAnchorPoint(anchor);
            rim->setPosition(at);
            addChild(rim);
        }
    };
    add("k5.png", engine::Point(0.5f, 0), lc);
    add("k6.png", engine::Point(0.5f, 0), rc);
    const engine::Point corner(0, 1);
    // The two lower edges run down from the left and right corners and meet: both end at x = m.x +
    // (rows - columns) * hw.
    for (int i = 0; i < rows; ++i) add("k3.png", corner, engine::Point(lc.x + i * hw, lc.y - (i - 1) * hh));
    // Pieces are anchored at their upper left corner, so those running leftwards start one step
    // further left, hence i + 1. With hw = 32, the first piece stands at rc.x - 32 and the second
    // at rc.x - 64.
    for (int i = 0; i < columns; ++i) add("k4.png", corner, engine::Point(rc.x - (i + 1) * hw, rc.y - (i - 1) * hh));
    for (int i = 0; i < columns; ++i) add("k4.png", corner, engine::Point(top.x - (i + 1) * hw, top.y - i * hh));
    for (int i = 0; i < rows; ++i) add("k3.png", corner, engine::Point(top.x + i * hw, top.y - i * hh));
}

void PartyMapLayer::init_scale() {
    const engine::Size win = winSize();
    const float w = static_cast<float>(m_mapWidth), h = static_cast<float>(m_mapHeight);
    // Takes the larger ratio, so the picture still covers the window when zoomed out fully. A 2000
    // by 1000 map in a 1000 by 600 window gives 0.5 and 0.6; at 0.6 it measures 1200 by 600.
    if (w > 0 && h > 0) m_minScale = (win.width / w < win.height / h) ? win.height / h : win.width / w;
    m_scale = 1.0f;
    m_maxScale = kLargestScale;
    resetTouches();
    setContentSize(engine::Size(w, h));
    setAnchorPoint(engine::Point(0, 0));
}

void PartyMapLayer::resetTouches() {
    m_first = m_second = engine::Point();
    // A distance of 0 means that no pinch has been measured yet; ccTouchesMoved relies on this.
    m_lastDistance = 0;
}

GameMap* PartyMapLayer::getGameMap() const { return dynamic_cast<GameMap*>(getChildByTag(kGameMapTag)); }

PartyItemLayer* PartyMapLayer::getPartyItemLayer() const {
    return dynamic_cast<PartyItemLayer*>(getChildByTag(kItemLayerTag));
}

engine::Point PartyMapLayer::clamp(const engine::Point& p, float s) const {
    const engine::Size win = winSize();
    const float w = static_cast<float>(m_mapWidth) * s, h = static_cast<float>(m_mapHeight) * s;
    // Keeps the window inside the map. With a window 1000 wide and a scaled map of 1200, x stays
    // between -200 and 0; a map smaller than the window is held at 0.
    return engine::Point(std::min(std::max(p.x, win.width - w), 0.0f), std::min(std::max(p.y, win.height - h), 0.0f));
}

void PartyMapLayer::updateMapLayerPoint(const engine::Point& delta) {
    setPosition(clamp(getPosition() + delta, m_scale));
}

void PartyMapLayer::ccTouchesBegan(const engine::TouchSet& touches, engine::Event*) {
    sendPlatformMessage("mapTouches", "1");
    if (touches.empty()) return;
    m_first = touches[0]->getLocation();
    // A single finger clears any earlier pinch, so a second finger joining later is measured
    // afresh.
    if (touches.size() == 1) return resetTouches();
    m_second = touches[1]->getLocation();
    m_lastDistance = distance(m_first, m_second);
}

void PartyMapLayer::ccTouchesMoved(const engine::TouchSet& touches, engine::Event*) {
    if (touches.empty()) return;
    if (touches.size() == 1) {
        updateMapLayerPoint(touches[0]->getDelta());
        // Dragging forgets the last distance; otherwise a pinch following the drag would be
        // compared with an old value and the zoom would jump.
        return resetTouches();
    }
    m_first = touches[0]->getLocation();
    m_second = touches[1]->getLocation();
    const float d = distance(m_first, m_second);
    // The first move of a pinch only measures.
    if (m_lastDistance == 0) {
        m_lastDistance = d;
        return;
    }
    // Must be converted before setScale, as the result depends on the layer's current scale and
    // position.
    const engine::Point middle = convertToNodeSpace((m_first + m_second) * 0.5f);
    m_previousScale = getScale();
    const float s = MapControlLayer::pinchScale(m_previousScale, d, m_lastDistance, m_minScale, m_maxScale);
    const engine::Point p = getPosition() + MapControlLayer::pinchOffset(middle, m_previousScale, s);
    // Drags clamp with m_scale, so it has to follow the scale really set on the layer.
    m_scale = s;
    setScale(s);
    setPosition(clamp(p, s));
    // Each move is compared with the one before it, not with the start of the pinch.
    m_lastDistance = d;
}

void PartyMapLayer::ccTouchesEnded(const engine::TouchSet&, engine::Event*) { sendPlatformMessage("mapTouches", "0"); }
