// Base of both generations of the outfit window.
#include "shop/OutfitWin.h"

#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "engine/core/Array.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"

// Binds the window's shared members under the names a derived window passes in, and reads the own
// player's sex and attire to pick configuration rows. The two lookups read the player afresh on
// each call, so a row fetched before a change of attire is out of date after it.
OutfitWin::OutfitWin(const Names& names) : m_names(names) {}

OutfitWin::~OutfitWin() = default;

bool OutfitWin::init() { return initWithTouches(); }

MemberBindings OutfitWin::outfitMembers() {
    MemberBindings table;
    table.add(m_names.picture, m_picture)
        .add(m_names.charm, m_charm)
        .add(m_names.grid, m_grid)
        .add(m_names.wear, m_wear)
        .add(m_names.ask, m_ask);
    return table;
}

// The large picture is named after the row's code, whereas the cell uses its icon: code "f01"
// gives "f01.png".
void OutfitWin::showPicture(const FashionConfig& row) const {
    GlobalDrawing::changeSpriteWithPlist(row.code + ".png", m_picture.get());
}

engine::Array* OutfitWin::ownSexOutfits() {
    return ConfigLogic::create()->getFashionsBySex(GlobalPlayers::get()->ownPlayer.gender);
}

FashionConfig* OutfitWin::wornOutfit() {
    return ConfigLogic::create()->getFashionConfigByCode(GlobalPlayers::get()->ownPlayer.attire);
}
