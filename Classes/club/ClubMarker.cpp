// Placing, buttons and clearing of the club map's markers.
#include "club/ClubMarker.h"

#include "club/ClubFloor.h"
#include "club/GameMap.h"
#include "engine/core/Log.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "shell/util/EngineUtility.h"

// Places a marker on the club map, gives it an optional button and takes both away again. The
// button is a sibling of the marker on the item layer, not its child, so clear removes the two
// separately. makeItemMenu copies the marker's position once, so initPosition has to run before
// it.
ClubFloor* ClubMarker::itemLayer() {
    ClubFloor* layer = Global::instance()->clubFloor;
    if (!layer) engine::log(engine::LogLevel::Error, "club marker: no item layer to stand on");
    return layer;
}

void ClubMarker::initPosition(const engine::Point& tile) {
    const Global* hub = Global::instance();
    const float w = hub->mapTileWidth, h = hub->mapTileHeight;
    const engine::Point map = hub->gameMap ? hub->gameMap->getPosition() : engine::Point();
    const float below = hub->displayMode == 1 ? 2 * h : h;
    // Columns run down to the right and rows down to the left. With the map at (0, 0) and tiles of
    // 100 by 50, tile (3, 1) gets x = 50 * 2 = 100 and y = -25 * 4 - 50 = -150, or -200 in display
    // mode 1.
    setPosition(map.x + (w / 2) * (tile.x - tile.y), map.y - (h / 2) * (tile.x + tile.y) - below);
}

void ClubMarker::initWithType(int kind) {
    if (kind != 0 && kind != 1) return;
    m_kind = kind;
    if (kind == 1) makeButton();
    makeContent();
}

void ClubMarker::makeItemMenu(const char* frameName, int tag) {
    ClubFloor* layer = itemLayer();
    engine::ControlButton* button = EngineUtility::frameButton(frameName);
    if (!layer || !button) return;
    // The negative anchor lifts the button's lower edge half its height above the marker's
    // position.
    button->setAnchorPoint(engine::Point(0.5f, -0.5f));
    button->setPosition(getPosition());
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(ClubMarker::onClickedCallBack),
                                                engine::kControlEventTouchDown);
    if (tag != 0) button->setTag(tag);
    layer->addChild(button, kButtonZ);
    m_button = button;
}

void ClubMarker::addToItemLayer(ClubFloor* layer, int x, int y) { layer->addChild(this, depthOf(x, y)); }

void ClubMarker::clear() {
    // Leaving the layer may drop the last other reference, so this one keeps the marker alive
    // until the method returns.
    engine::RefPtr<ClubMarker> keep(this);
    if (m_button) {
        m_button->removeFromParentAndCleanup(true);
        m_button = nullptr;
    }
    removeFromParentAndCleanup(true);
}
