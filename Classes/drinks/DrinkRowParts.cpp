// What a drink's row holds and draws alike in the drinks windows of both generations.
#include "drinks/DrinkRowParts.h"

#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "data/Lang.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"

// Ties a row's nodes to its layout and fills them from a drink. show stores the drink before
// anything is drawn, and the three drawing steps read that stored drink, so each can also be
// called alone after a change. The bar is built apart from this, from the bound picture, and so
// needs the layout to be read first.
MemberBindings DrinkRowParts::bind(const Names& names) {
    MemberBindings table;
    table.add(names.name, name)
        .add(names.icon, icon)
        .add(names.sell, sell)
        .add(names.buy, buy)
        .add(names.stock, stock)
        .add(names.barPicture, barPicture)
        .add(names.lockText, lockText);
    return table;
}

bool DrinkRowParts::show(Drink* shown) {
    // Stored before the null test, so passing null also lets go of the former drink, while the
    // labels keep their old text.
    drink = shown;
    if (!drink) return false;
    showPrices();
    showIcon();
    showName();
    return true;
}

void DrinkRowParts::showPrices() const {
    if (!drink) return;
    if (sell) sell->setString(std::to_string(drink->drinkCf.sellPrice));
    if (buy) buy->setString(std::to_string(drink->drinkCf.buyPrice));
}

void DrinkRowParts::showIcon() const {
    if (drink) GlobalDrawing::changeSpriteWithPlist(drink->drinkCf.icon + ".png", icon.get());
}

void DrinkRowParts::showName() {
    if (!drink) return;
    shownName = ConfigLogic::create()->getLangByCode(drink->code)->name;
    if (name) name->setString(shownName);
}

bool DrinkRowParts::placeBar(engine::Point rate) {
    engine::Node* parent = barPicture ? barPicture->getParent() : nullptr;
    // A second call ends here, which keeps a single bar per row.
    if (bar || !parent) return false;
    bar = engine::RefPtr<engine::ProgressTimer>(engine::ProgressTimer::create(barPicture.get()));
    bar->setType(engine::ProgressTimerType::Bar);
    bar->setAnchorPoint(engine::Point(0, 0));
    bar->setMidpoint(engine::Point(0, 0));
    // With the midpoint at the bottom left, a rate of (1, 0) fills rightwards and (0, 1) upwards.
    bar->setBarChangeRate(rate);
    bar->setScale(1);
    bar->setPosition(barPicture->getPosition());
    parent->addChild(bar.get());
    barPicture->setVisible(false);
    return true;
}
