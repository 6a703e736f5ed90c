// The layer of the club map that holds furniture, staff, guests, hooligans and markers.
#include "club/ItemObjectLayer.h"

#include <algorithm>

#include "club/PickUpItem.h"
#include "club/RoleControllLayer.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/core/Selectors.h"
#include "shell/hub/Global.h"

ItemObjectLayer::ItemObjectLayer() { Global::instance()->itemObjectLayer = this; }

ItemObjectLayer::~ItemObjectLayer() { Global::clearEntry(Global::instance()->itemObjectLayer, this); }

ItemObjectLayer* ItemObjectLayer::create() { return engine::createAutoreleased<ItemObjectLayer>(); }

RoleControllLayer* ItemObjectLayer::getRoleControll() {
    if (auto* existing = dynamic_cast<RoleControllLayer*>(getChildByTag(kRoleControllTag))) return existing;
    RoleControllLayer* controller = RoleControllLayer::create();
    if (!controller) return nullptr;
    addChild(controller, kRoleControllZ, kRoleControllTag);
    return controller;
}

void ItemObjectLayer::addWorker() {
    // Waits for the staff figures of the posts (bartender, dancer, DJ, waiter, bodyguard).
}

void ItemObjectLayer::deleteWorker(engine::String*) {
    // Waits for the staff figures of the posts.
}

void ItemObjectLayer::startCreatMoneySprite(int amount) {
    m_coinsLeft = amount < kCoinStep ? 1 : std::min(amount, kCoinCap) / kCoinStep;
    schedule(schedule_selector(ItemObjectLayer::updateByCreateMoneySprite), 0.01f);
}

void ItemObjectLayer::updateByCreateMoneySprite(float) {
    if (m_coinsLeft < 1) return;
    --m_coinsLeft;
    createMoneySprite();
}

void ItemObjectLayer::createMoneySprite() {
    RoleControllLayer* controller = getRoleControll();
    PickUpItem* coin = controller ? PickUpItem::createWithItem("i_0030.png") : nullptr;
    if (!coin) return;
    coin->setKind(PickUpItem::kCoinShower);
    controller->addChild(coin, RoleControllLayer::kRewardZ);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float x = static_cast<float>(engine::Random::next() % 650 + 150) / 1024 * win.width;
    const float y = static_cast<float>(engine::Random::next() % 350 + 200) / 768 * win.height;
    coin->actionMoveTo(engine::Point(x, y));
}
