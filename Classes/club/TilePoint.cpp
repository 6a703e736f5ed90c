// Path search nodes and their parent chains.
#include "club/TilePoint.h"

TilePoint* TilePoint::createTilePoint(const engine::Point& point) {
    auto* node = new TilePoint();
    node->tilePosition = point;
    node->autorelease();
    return node;
}

TilePoint* TilePoint::createTileParent(TilePoint* node) {
    auto* copy = new TilePoint();
    copy->initWithParent(node);
    copy->autorelease();
    return copy;
}

TilePoint::~TilePoint() {
    // A route can be thousands of nodes long: let go of the chain in a loop, not by recursion, taking
    // over each ancestor that only this chain still holds.
    TilePoint* parent = m_parent;
    while (parent && parent->retainCount() == 1) {
        TilePoint* grand = parent->m_parent;
        parent->m_parent = nullptr;
        parent->release();
        parent = grand;
    }
    if (parent) parent->release();
}

bool TilePoint::initWithParent(TilePoint* node) {
    if (!node) return false;
    tilePosition = node->tilePosition;
    g = node->g;
    h = node->h;
    setParent(node);
    return true;
}

void TilePoint::setParent(TilePoint* node) {
    if (node == m_parent) return;
    if (node) node->retain();
    TilePoint* old = m_parent;
    m_parent = node;
    if (old) old->release();
}

bool TilePoint::isEqule(const TilePoint* other) const {
    return other && g == other->g && h == other->h && tilePosition.x == other->tilePosition.x &&
           tilePosition.y == other->tilePosition.y;
}
