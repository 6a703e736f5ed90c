// The player logic's tables and resources: the singleton, resource changes, level-ups and owned items.
#include "data/PlayerLogic.h"

#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/ConfigRecord.h"
#include "data/FeatureListeners.h"
#include "data/ItemConfig.h"
#include "data/ItemObj.h"
#include "data/LoadItemsTran.h"
#include "data/LvReward.h"
#include "data/Player.h"
#include "data/PlayerConfig.h"
#include "data/PlayerLoad.h"
#include "data/PlayerLogicShared.h"
#include "data/PlayerRes.h"
#include "data/TaskProgress.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "net/ReplyValues.h"
#include "net/SaveJwdTran.h"
#include "net/Transaction.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/SharedNotifications.h"

using namespace playerLogic;

namespace {

// The system assistants every friend table holds.
constexpr int kAssistantCount = 3;

// Reward entry types of a level's reward list.
enum RewardType { kRewardItem = 2, kRewardGold = 4, kRewardPartyPoints = 5, kRewardCoins = 6 };

}  // namespace

PlayerLogic* PlayerLogic::create() { return instance(); }

// This table is held by pointer, unlike its neighbours, and would be null until created here.
PlayerLogic::PlayerLogic() : sentRequestTable(engine::Dictionary::create()) {}

int PlayerLogic::getNeighborNum() const {
    // The count is made signed before the subtraction: a table still empty gives 0 - 3 = -3, which
    // is returned as 0.
    const int friends = static_cast<int>(friendTable.count()) - kAssistantCount;
    return friends > 0 ? friends : 0;
}

engine::RefPtr<PlayerRes> PlayerLogic::dict2Res(const engine::Dictionary* dict) const {
    engine::RefPtr<PlayerRes> res = engine::adopt(new PlayerRes());
    res->hotMax = 1000;
    res->readDelta(dict);
    return res;
}

// The order matters: the totals are added up first, the consequences read those new totals, and
// the screens are told last, so what they show already includes a level's reward.
void PlayerLogic::resourceChange(const PlayerRes* delta) {
    if (!delta) return;
    Global* hub = Global::instance();
    Player& own = hub->ownPlayer;
    PlayerRes& res = own.res;

    // Each change comes from a reply: a total saturates rather than wrapping round.
    res.hp = ReplyValues::sum(res.hp, delta->hp);
    res.level = ReplyValues::sum(res.level, delta->level);
    res.coins = ReplyValues::sum(res.coins, delta->coins);
    res.cash = ReplyValues::sum(res.cash, delta->cash);
    res.degree = ReplyValues::sum(res.degree, delta->degree);
    res.xp = ReplyValues::sum(res.xp, delta->xp);
    res.hot = ReplyValues::sum(res.hot, delta->hot);
    res.partyPoint = ReplyValues::sum(res.partyPoint, delta->partyPoint);
    // The VIP level is kept on the player itself, not among the counters in res.
    own.vip = ReplyValues::sum(own.vip, delta->vip);
    res.addCash = ReplyValues::sum(res.addCash, delta->addCash);
    res.vipjf = ReplyValues::sum(res.vipjf, delta->vipjf);
    res.useCash = ReplyValues::sum(res.useCash, delta->useCash);
    res.starlight = ReplyValues::sum(res.starlight, delta->starlight);
    // Checked on each change, even one without star-light: with a cap of 500, 480 + 50 = 530 is
    // cut to 500.
    if (res.starlightMax < res.starlight) res.starlight = res.starlightMax;

    if (delta->vip > 0) post("CHANGE_VIP_LEVEL");
    if (delta->degree > 0) TaskProgress::report(6, nullptr, 0);
    // The cap is applied just when the delta raises hot; a loss or a zero change leaves the total
    // as summed.
    if (delta->hot > 0 && res.hot > PlayerRes::kHotCap) res.hot = PlayerRes::kHotCap;
    // levelUp takes the new total, not the delta: level 7 with a delta of 1 passes 8.
    if (delta->level > 0) levelUp(res.level);

    // The party test comes first, so in a party room the home post and listener are skipped; away
    // from both, the totals change without a notice.
    if (hub->inParty) {
        post(SharedNotifications::kPlayerResoureChange);
    } else if (hub->isHome()) {
        post("rootwin_resource_auto_update");
        FeatureListeners::resourcesChanged(m_resourceListener);
    }
}

void PlayerLogic::levelUp(int level) {
    Global* hub = Global::instance();
    ConfigLogic* config = ConfigLogic::create();
    TaskProgress::levelRose();
    // The row is copied into the player. A level without a row gets a default one, all zeros and
    // no list, rather than keeping the previous level's limits.
    if (const PlayerConfig* row = config->getPlayerConfigByLevel(level)) hub->ownPlayer.config = *row;
    else hub->ownPlayer.config = PlayerConfig();
    Global::showMsgBoxWithLevelUp();
    if (level == 10) {
        post("OPEN_ACTIVE");
        if (hub->ownPlayer.billed == 0) post("OPEN_FIRST_RECHARGE");
    }
    creditLevelReward(level);
}

void PlayerLogic::creditLevelReward(int level) {
    const LvReward* row = ConfigLogic::create()->getLvRewardByLv(level);
    // Leaving here also skips the share box below, so onceLevelUp stays unset and a later level
    // with a reward row can still offer it.
    if (!row) return;
    Global* hub = Global::instance();
    Player& own = hub->ownPlayer;
    // The RefPtr keeps the parsed list, and with it the entries, alive through the loop.
    const engine::RefPtr<engine::Array> entries = ConfigRecord::parseList(row->reward);
    for (engine::Ref* item : *entries) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(item);
        if (!entry) continue;
        const int num = ReplyValues::integer(entry, "num");
        switch (ReplyValues::integer(entry, "type")) {
            case kRewardCoins: own.res.coins = ReplyValues::sum(own.res.coins, num); break;
            case kRewardItem: {
                const std::string& code = ReplyValues::text(entry, "code");
                // An owned record is raised in place; a new one gets its count first and enters
                // the table through putItem.
                ItemObj* owned = getItemByCode(code);
                if (!owned) owned = ItemObj::createForCode(code, own.id);
                owned->addNum(num);
                putItem(owned);
                break;
            }
            case kRewardPartyPoints: own.res.partyPoint = ReplyValues::sum(own.res.partyPoint, num); break;
            case kRewardGold: own.res.cash = ReplyValues::sum(own.res.cash, num); break;
            // A reward type not listed above credits nothing, and the loop goes on with the next
            // entry.
            default: break;
        }
    }
    if (entries->count() > 0) Global::showMsgWithLabel(kLevelRewardText);
    // The share box is offered once, until something resets the flag.
    if (!hub->onceLevelUp) {
        char text[512];
        // snprintf stops at the buffer's size, so a very long nickname shortens the text instead
        // of overrunning it.
        std::snprintf(text, sizeof text, kLevelShareFormat, own.nickname.c_str(), level);
        Global::showShareMsgBox(text, "");
        hub->onceLevelUp = true;
    }
}

ItemObj* PlayerLogic::getItemByCode(const std::string& code) const {
    // The cast turns both a missing code and an object of another class into null, so callers test
    // just for null.
    return dynamic_cast<ItemObj*>(itemTable.objectForKey(code));
}

void PlayerLogic::putItem(ItemObj* item) {
    if (!item) return;
    // Storing the record already there would move it to the end of the table for nothing.
    if (itemTable.objectForKey(item->code) == item) return;
    itemTable.setObject(item, item->code);
}

void PlayerLogic::pingError() {
    // The reader of this part gets a null pointer and must not look into it.
    PlayerLoad::hand("sessionLost", nullptr);
    Global::showMessageBox(
        CommonMessage::createWithMessage(kSessionLostText, "MsgCommand_SYSTEM_ERROR", "MsgCommand_SYSTEM_ERROR"));
}

void PlayerLogic::saveJWD(double longitude, double latitude) {
    auto* params = engine::Dictionary::create();
    // The coordinates travel as text with six decimals: 116.4 becomes "116.400000".
    params->setObject(engine::String::createWithFormat("%f", longitude), "longitude");
    params->setObject(engine::String::createWithFormat("%f", latitude), "latitude");
    Transaction::send<SaveJwdTran>(params);
}

// ---- owned items ----

void PlayerLogic::loadItems() {
    auto* params = engine::Dictionary::create();
    setText(params, Global::instance()->ownUserId, "uid");
    Transaction::send<LoadItemsTran>(params);
}

void PlayerLogic::loadItemsOk(const engine::Dictionary* reply) {
    // A refused reply shows its code and leaves itemTable untouched.
    if (!ReplyValues::succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    if (const engine::Array* entries = ReplyValues::arrayAt(reply, "p")) rebuildItems(entries);
}

// Also run by the own-club load. The table is emptied first, so an empty list leaves no items, and
// an ItemObj pointer taken earlier must not be used afterwards unless its holder has its own
// reference.
void PlayerLogic::rebuildItems(const engine::Array* entries) {
    ConfigLogic* config = ConfigLogic::create();
    itemTable.removeAllObjects();
    for (engine::Ref* object : *entries) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
        if (!entry) continue;
        const std::string& code = ReplyValues::text(entry, "code");
        const ItemConfig* row = config->getItemConfig(code);
        // A code without an item row is logged and left out, since the record needs a copy of that
        // row for its type.
        if (!row) {
            engine::log(engine::LogLevel::Warn, "%s对应的配置项不存在", code.c_str());
            continue;
        }
        auto* item = new ItemObj();
        item->code = code;
        item->addNum(ReplyValues::integer(entry, "num"));
        item->id = ReplyValues::integer(entry, "id");
        item->ownerId = ReplyValues::integer(entry, "objIDofPlayer");
        item->config = *row;
        itemTable.setObject(item, code);
        // new gave the record one reference and the table took its own; dropping ours leaves the
        // table as the holder. Without this the record would outlive its removal.
        item->release();
    }
}

ItemObj* PlayerLogic::addOwnedItem(const std::string& code, int ownerId, int change) {
    ItemObj* owned = getItemByCode(code);
    // ownerId matters just for a record made here; one already owned keeps its owner.
    if (!owned) owned = ItemObj::createForCode(code, ownerId);
    owned->addNum(change);
    putItem(owned);
    return owned;
}

void PlayerLogic::useItems(const engine::Array* used) {
    if (!used) return;
    for (engine::Ref* object : *used) {
        const auto* spent = dynamic_cast<const ItemObj*>(object);
        // A count of 0 or less is skipped because subtracting a negative one would add items: 5 -
        // (-2) = 7.
        if (!spent || spent->num <= 0) continue;
        ItemObj* owned = getItemByCode(spent->code);
        if (!owned) continue;
        owned->addNum(-spent->num);
        putItem(owned);
    }
}

engine::Array* PlayerLogic::getItemsByType(int type) const {
    auto* found = engine::Array::create();
    for (const auto& entry : itemTable) {
        auto* item = dynamic_cast<ItemObj*>(entry.getObject());
        // Used-up records stay in the table with count 0, so they are filtered here. The array
        // holds the records themselves, not copies: a change made through it shows in itemTable.
        if (item && item->config.type == type && item->num > 0) found->addObject(item);
    }
    return found;
}
