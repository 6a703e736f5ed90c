// What a drink's row draws alike in the drinks windows of both generations.
#include "drinks/DrinkRowParts.h"

#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "data/Lang.h"
#include "drinks/Drink.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"

engine::ProgressTimer* DrinkRowParts::barInPlaceOf(engine::Sprite* picture, engine::Point rate) {
    engine::Node* parent = picture ? picture->getParent() : nullptr;
    if (!parent) return nullptr;
    engine::ProgressTimer* bar = engine::ProgressTimer::create(picture);
    bar->setType(engine::ProgressTimerType::Bar);
    bar->setAnchorPoint(engine::Point(0, 0));
    bar->setMidpoint(engine::Point(0, 0));
    bar->setBarChangeRate(rate);
    bar->setScale(1);
    bar->setPosition(picture->getPosition());
    parent->addChild(bar);
    picture->setVisible(false);
    return bar;
}

void DrinkRowParts::showPrices(const Drink& drink, engine::LabelTTF* sell, engine::LabelTTF* buy) {
    if (sell) sell->setString(std::to_string(drink.drinkCf.sellPrice));
    if (buy) buy->setString(std::to_string(drink.drinkCf.buyPrice));
}

void DrinkRowParts::showIcon(const Drink& drink, engine::Sprite* icon) {
    GlobalDrawing::changeSpriteWithPlist(drink.drinkCf.icon + ".png", icon);
}

std::string DrinkRowParts::name(const Drink& drink) { return ConfigLogic::create()->getLangByCode(drink.code)->name; }
