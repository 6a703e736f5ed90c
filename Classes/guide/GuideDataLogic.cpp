// The new-player guide's demonstration club.
#include "guide/GuideDataLogic.h"

#include "club/Bar.h"
#include "club/MapLogic.h"
#include "data/ConfigLogic.h"
#include "data/ItemConfig.h"
#include "data/ItemObj.h"
#include "data/Player.h"
#include "data/PlayerConfig.h"
#include "data/PlayerLogic.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/Navigator.h"

GuideDataLogic* GuideDataLogic::create() { return instance(); }

void GuideDataLogic::startGuideData(int id) {
    // A call made while another is still running returns at once, so the stage data is not rebuilt
    // halfway through.
    if (busy) return;
    busy = true;
    GlobalPlayers* hub = GlobalPlayers::get();
    hub->employeeTable = engine::RefPtr<engine::Dictionary>(engine::Dictionary::create());

    Player& own = hub->ownPlayer;
    // own refers to the hub's player, so this clears it in place. Fields not set below keep their
    // defaults instead of the former player's values.
    own = Player();
    own.nickname = "新手引导";
    own.id = id;
    own.gender = 1;
    own.attire = "nplayer15";
    own.icon = "head101.png";
    own.res = PlayerRes();
    PlayerRes& res = own.res;
    res.level = kLevel;
    res.xp = 0;
    res.coins = 34522421;
    res.cash = 543242;
    res.degree = 15678;
    res.partyPoint = 3422211;
    res.hotMax = 30;
    res.hot = 0;

    auto* bar = new Bar();
    bar->col = kColumns;
    bar->row = kRows;
    bar->sceneLevel = kSceneLevel;
    MapLogic::create()->setMyBar(bar);
    // Eight passengers for each tile: 24 x 24 x 8 = 4608.
    own.passenger = kColumns * kRows * 8;

    ConfigLogic* config = ConfigLogic::create();
    // The row is copied into the player. If level 60 has no row, the config stays as the reset
    // above left it.
    if (const PlayerConfig* row = config->getPlayerConfigByLevel(kLevel)) own.config = *row;
    hub->shownOwnerId = id;

    PlayerLogic* player = PlayerLogic::create();
    engine::Array* items = config->getShopItems(-1);
    for (unsigned int i = 0; items && i < items->count(); ++i) {
        const auto* row = dynamic_cast<const ItemConfig*>(items->objectAtIndex(i));
        if (!row) continue;
        // The item is made for own.id, so the player's id has to be set before this loop.
        ItemObj* item = ItemObj::createForCode(row->code, own.id);
        item->num = kItemCount;
        // The id is the position in the shop list. It stays unique within the loop, but skipped
        // entries leave gaps in the numbering.
        item->id = static_cast<int>(i);
        item->config = *row;
        player->putItem(item);
    }

    engine::RefPtr<engine::Dictionary> none(engine::Dictionary::create());
    DrinkLogic::create()->loadDrinksOk(none.get());
    // No "p": only the assistants and the guide friend.
    player->loadNeighborsOk(none.get());
    // The club loads last, once the player, bar, items, drinks and friends are all in place.
    Navigator::get().toClubLoading();
    busy = false;
}
