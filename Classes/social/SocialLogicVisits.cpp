// The social service's visiting part: garbage, breaks and likes in a friend's club, the bonus machine, party
// invitations answered and horn broadcasts.
#include "social/SocialLogic.h"

#include <cstdio>
#include <string>

#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/Garbage.h"
#include "data/ConfigLogic.h"
#include "data/ItemLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/Player.h"
#include "data/PlayerLogic.h"
#include "data/TaskProgress.h"
#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "net/NetNotifications.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/Screens.h"
#include "shell/sound/SoundEffects.h"
#include "shell/util/StringConvertUtils.h"
#include "social/AppleWinIndexTran.h"
#include "social/AppleWinTran.h"
#include "social/BroadTran.h"
#include "social/DestoryBuildTran.h"
#include "social/DropGarbageTran.h"
#include "social/GiveGoodTran.h"
#include "social/RemovePartyInvitesTran.h"
#include "social/ScrollLabelCommand.h"
#include "social/SocialNotifications.h"
#include "social/TakeAppleTran.h"

namespace {

// Reply codes of the visiting requests.
constexpr int kTooMuchGarbageCode = 126;
constexpr int kDropLimitCode = 127;
constexpr int kSystemClubCode = 132;
constexpr int kNoStaminaCode = 116;
constexpr int kBreakLimitCode = 129;
constexpr int kTooManyBrokenCode = 131;
constexpr int kLikedTodayCode = 138;
// Both item-consuming requests get this code: getRandAppleOver reads it as a missing wishing card,
// sendBroadOK as a missing horn. Each then offers a purchase instead of showing the bare code.
constexpr int kNoItemCode = 140;
constexpr int kMutedCode = 88;
// What the guard's catch leaves in a drop or break reply.
constexpr int kCaughtId = -1;

// Task kinds and sound effects.
constexpr int kDropTask = 23;
constexpr int kBreakTask = 26;
constexpr int kBroadcastTask = 46;
constexpr int kDropSound = 7;
// Neither a task nor a sound: the amount destoryBuildOver hands to checkHp when the server refuses
// a break for lack of stamina.
constexpr int kBreakStamina = 2;

// Prize kinds of the bonus machine.
constexpr int kPrizeItem = 2;
constexpr int kPrizeDecoration = 3;
// A horn kind, not a prize kind: sendBroad refuses it to a player without VIP, and hornItem maps
// it to item44.
constexpr int kEmperorHorn = 4;

// Numbers are turned into text by the callers, so request parameters and the dictionaries kept for
// a reply hold engine Strings only. sendBroadOK, for example, gets msgType back as a number
// through ReplyValues::integer.
void put(engine::Dictionary* dict, const std::string& text, const char* key) {
    dict->setObject(engine::String::create(text), key);
}

void post(const char* name, engine::Ref* object = nullptr) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
}

// The hub keeps the user id as text, while Building::destroyerId needs the number.
int ownId() { return Player::idOfText(GlobalPlayers::get()->ownUserId); }

// The owner of the club on screen is in the friend table (the built-in friends too).
bool ownerIsFriend() {
    return PlayerLogic::create()->friendTable.objectForKey(GlobalPlayers::get()->shownOwnerId) != nullptr;
}

// An OK/Cancel box whose OK asks to buy the item.
void offerPurchase(const char* format, const std::string& item, const char* okName, engine::Ref* okObject) {
    // An item without a language entry is named by its code, so the box still says what is to be
    // bought.
    const Lang* lang = ConfigLogic::create()->getLangByCode(item);
    engine::RefPtr<engine::String> text(
        engine::String::createWithFormat(format, lang ? lang->name.c_str() : item.c_str()));
    // okObject travels with the OK notification and has to carry all that its handler needs, such
    // as the whole unsent broadcast in sendBroadOK.
    GlobalWindows::showMessageBox(CommonMessage::createWithMessage(text->getString(), okName, "", okObject));
}

}  // namespace

// ---- garbage ----

void SocialLogic::dropGarage(Garbage* garbage) {
    // startDropGarage passes null here when its object is not a Garbage, so null simply means
    // nothing to drop.
    if (!garbage) return;
    GlobalPlayers* hub = GlobalPlayers::get();
    // Friendship is tested before the built-in ids. Built-in friends are in the friend table too,
    // so they pass this test and are turned away two lines below with their own text.
    if (!ownerIsFriend()) return GlobalWindows::showMsgBox(kNotFriendDropText);
    if (getGaragesCount() >= kGarbageRecordLimit) return GlobalWindows::showMsgBox(kTooMuchGarbageText);
    if (hub->shownOwnerId <= kLastSystemFriendId) return GlobalWindows::showMsgBox(kSystemDropText);
    // Only the owner and the position go out. The piece is not added to the club yet, because its
    // id comes with the reply and dropGarageOver builds the stored object from that.
    auto* params = engine::Dictionary::create();
    put(params, std::to_string(hub->shownOwnerId), "id");
    put(params, std::to_string(garbage->x), "x");
    put(params, std::to_string(garbage->y), "y");
    put(params, "0", "skin");
    GlobalWindows::openWaitWin();
    Transaction::send<DropGarbageTran>(params);
}

// Adapter for callers that can hand over only a Ref; an object of another type becomes null and is
// ignored.
void SocialLogic::startDropGarage(engine::Ref* garbage) { dropGarage(dynamic_cast<Garbage*>(garbage)); }

// Finishes what dropGarage started. The wait window is closed before anything else, so no early
// return below can leave it open.
void SocialLogic::dropGarageOver(const engine::Dictionary* reply) {
    GlobalWindows::closeWaitWin();
    if (!ReplyValues::succeeded(reply)) {
        switch (const int ret = ReplyValues::integer(reply, "ret")) {
            case kTooMuchGarbageCode: return GlobalWindows::showMsgBox(kTooMuchGarbageText);
            case kDropLimitCode: return GlobalWindows::showMsgBox(kDropLimitText);
            case kSystemClubCode: return GlobalWindows::showMsgBox(kSystemClubDropText);
            default: return Transaction::showUnknownCode(ret);
        }
    }
    Garbage* garbage = Garbage::create(ReplyValues::dictIn(reply, "p"));
    if (!garbage) {
        engine::log(engine::LogLevel::Warn, "dropGarbage: a reply without its garbage");
        return;
    }
    // A caught drop arrives as a garbage record with id -1. It has to leave here, or a piece that
    // does not exist would be stored under -1, reported to the tasks and drawn.
    if (garbage->id == kCaughtId) return GlobalWindows::showMsgBox(kCaughtText);
    // The player on this device dropped it, so the mark for other people's garbage is cleared
    // before the piece is stored and shown.
    garbage->droppedByOther = 0;
    m_garbage->setObject(garbage, garbage->id);
    TaskProgress::report(kDropTask, nullptr, 1);
    Screens::get().addGarbage(garbage);
    SoundEffects::create()->play(kDropSound);
}

// ---- breaking decorations ----

void SocialLogic::destoryBuild() {
    // Checks friendship, the number of broken decorations and the built-in clubs before picking a
    // target. The server repeats some limits, and destoryBuildOver translates its refusals.
    GlobalPlayers* hub = GlobalPlayers::get();
    if (!ownerIsFriend()) return GlobalWindows::showMsgBox(kNotFriendBreakText);
    BuildLogic* builds = BuildLogic::create();
    if (builds->getBrokenCount() > kBrokenLimit) return GlobalWindows::showMsgBox(kTooManyBrokenText);
    if (hub->shownOwnerId <= kLastSystemFriendId) return GlobalWindows::showMsgBox(kSystemBreakText);
    engine::Array* ids = builds->getAllBuildIDs();
    // A club with nothing left to break has nothing to pick from (and no remainder to take).
    if (!ids || ids->count() == 0) {
        engine::log(engine::LogLevel::Warn, "visit: the club on screen has no decoration to break");
        return;
    }
    // The client chooses the decoration: one random index into the id list, and the request names
    // the id found there.
    const auto* id = dynamic_cast<const engine::Integer*>(
        ids->objectAtIndex(static_cast<unsigned>(engine::Random::nextIndex(ids->count()))));
    // Leaving here is harmless to the screen, since the wait window opens only once the target is
    // known.
    if (!id) return;
    auto* params = engine::Dictionary::create();
    put(params, std::to_string(hub->shownOwnerId), "uid");
    put(params, std::to_string(id->getValue()), "id");
    GlobalWindows::openWaitWin();
    Transaction::send<DestoryBuildTran>(params);
}

// The target is picked at random, so the object that comes with the call is not used.
void SocialLogic::startDestoryBuild(engine::Ref*) { destoryBuild(); }

// Books the outcome of destoryBuild. The counters change before the reply's id is examined, so a
// caught break and an id missing from the club on screen both count, while a refused request
// counts nothing.
void SocialLogic::destoryBuildOver(const engine::Dictionary* reply) {
    GlobalWindows::closeWaitWin();
    if (!ReplyValues::succeeded(reply)) {
        switch (const int ret = ReplyValues::integer(reply, "ret")) {
            case kNoStaminaCode: ItemLogic::create()->checkHp(kBreakStamina, true); return;
            case kBreakLimitCode: return GlobalWindows::showMsgBox(kBreakLimitText);
            case kTooManyBrokenCode: return GlobalWindows::showMsgBox(kTooManyBrokenText);
            default: return Transaction::showUnknownCode(ret);
        }
    }
    // A caught break counts as a break too.
    ++GlobalPlayers::get()->ownPlayer.res.destroyTimes;
    BuildLogic* builds = BuildLogic::create();
    builds->countBroken();
    // Here "p" is a plain number, the decoration's id or -1 when caught, and not a record as in
    // the garbage reply.
    const int id = ReplyValues::integer(reply, "p");
    if (id == kCaughtId) return GlobalWindows::showMsgBox(kCaughtText);
    // The RefPtr keeps the building alive while it is put back into the table and handed to the
    // observers.
    engine::RefPtr<Building> broken(builds->getFrientBuildByID(id));
    if (!broken) {
        engine::log(engine::LogLevel::Warn, "destoryBuild: decoration %d is not in the club on screen", id);
        return;
    }
    // All three fields are set before the building is put back and posted, so whoever receives the
    // notification sees the finished state.
    broken->destroyerId = ownId();
    broken->broken = 1;
    broken->repairable = 0;
    builds->putFrinedBuild(broken.get());
    TaskProgress::report(kBreakTask, nullptr, 1);
    post(SocialNotifications::kDestroyBuildSuccess, broken.get());
}

// ---- likes ----

void SocialLogic::giveGood(int playerId) {
    // The friend test looks at the club on screen, while the request uses playerId. giveGoodOk
    // then counts the like on the shown player, so the caller has to pass the id of the owner
    // being visited.
    if (!ownerIsFriend()) return GlobalWindows::showMsgBox(kNotFriendLikeText);
    if (playerId <= kLastSystemFriendId) return GlobalWindows::showMsgBox(kSystemLikeText);
    auto* params = engine::Dictionary::create();
    put(params, std::to_string(playerId), "id");
    GlobalWindows::openWaitWin();
    Transaction::send<GiveGoodTran>(params);
}

// Closes the wait window of giveGood, then raises the shown player's count and hands out the gift,
// if the reply has one.
void SocialLogic::giveGoodOk(const engine::Dictionary* reply) {
    GlobalWindows::closeWaitWin();
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == kLikedTodayCode) return GlobalWindows::showMsgBox(kLikedTodayText);
        return Transaction::showUnknownCode(ret);
    }
    GlobalPlayers* hub = GlobalPlayers::get();
    // Incremented before it is read, so the posted number includes this like: a count of 41 is
    // announced as 42.
    const int good = ++hub->shownPlayer.res.good;
    // On success "p" is the code of a gift item. An empty code means a like without a gift, and
    // only the count and the thank-you box follow.
    if (const std::string& code = ReplyValues::text(reply, "p"); !code.empty()) {
        // The item is added first and looked up afterwards, so the notification carries the
        // player's record as it is after the gain.
        addOwnedItem(code, 1);
        auto* shown = engine::Dictionary::create();
        auto* items = engine::Array::create();
        items->addObject(PlayerLogic::create()->getItemByCode(code));
        shown->setObject(items, "item");
        post(SocialNotifications::kMapCommandPlayerStarOver, shown);
    }
    post(SocialNotifications::kUpdateGoodCount, engine::String::create(std::to_string(good)));
    GlobalWindows::showMsgBox(kLikedText);
}

// ---- the bonus machine ----

void SocialLogic::getRandApple() { Transaction::send<TakeAppleTran>(); }

// First step of a spin. It stores the entries in m_machine, getAppleIndex asks the server for a
// position among them, getAppleIndexOver looks the prize up there and claims it, and
// takeAppleWinOver books it. The later steps depend on m_machine still holding the entries of this
// reply.
void SocialLogic::getRandAppleOver(const engine::Dictionary* reply) {
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret != kNoItemCode) return Transaction::showUnknownCode(ret);
        return GlobalWindows::showMessageBox(CommonMessage::createWithMessage(
            kNoWishingCardText, "MsgCommand_NO_ITEM", "", engine::String::create(kWishingCard)));
    }
    // Comes before the BonusesMachine_init post below, so that the machine has been opened when
    // its entries are announced.
    Screens::get().openBonusMachine();
    PlayerLogic* player = PlayerLogic::create();
    // The server has accepted the card by now; this brings the local count in line. Without a
    // local record there is nothing to lower.
    if (ItemObj* card = player->getItemByCode(kWishingCard)) {
        card->addNum(-1);
        player->putItem(card);
    }
    const engine::Array* entries = ReplyValues::arrayIn(reply, "p");
    // A fresh array for each game, so positions never reach into entries of an earlier one. If the
    // reply has no list it stays empty, and getAppleIndexOver rejects every position.
    m_machine = engine::Array::create();
    if (entries)
        for (engine::Ref* entry : *entries) m_machine->addObject(entry);
    post("BonusesMachine_init", reply ? reply->objectForKey("p") : nullptr);
    ItemLogic::create()->replaceItemCallBack();
}

// Kinds below 2 skip the cash check; from 2 up the player needs at least kSpinCashNeeded, or no
// request goes out. The kind is sent as "t" and also kept with the request, because
// getAppleIndexOver needs it again for the claim.
void SocialLogic::getAppleIndex(int kind) {
    if (kind >= 2 && GlobalPlayers::get()->ownPlayer.res.cash < kSpinCashNeeded)
        return post(NetNotifications::kMsgCommandCashNotenough);
    auto* params = engine::Dictionary::create();
    put(params, std::to_string(kind), "t");
    Transaction::send<AppleWinIndexTran>(params, kind);
}

void SocialLogic::getAppleIndexOver(const engine::Dictionary* reply, int kind) {
    if (!ReplyValues::succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    // The server counts from 1. With 8 entries, position 3 reads index 2 and is posted as "c" =
    // "2"; positions 0 and 9 fall outside and end in the protocol error below, as does an entry
    // that is not a dictionary.
    const int position = ReplyValues::integer(reply, "p");
    const int count = m_machine ? static_cast<int>(m_machine->count()) : 0;
    auto* won = position >= 1 && position <= count
                    ? dynamic_cast<engine::Dictionary*>(m_machine->objectAtIndex(static_cast<unsigned>(position - 1)))
                    : nullptr;
    if (!won) {
        // A prize the machine does not hold cannot be shown nor taken.
        engine::log(engine::LogLevel::Warn, "appleWinIndex: position %d outside the machine's %d entries", position,
                    count);
        return Transaction::showUnknownCode(Transaction::kProtocolErrorCode);
    }
    auto* shown = engine::Dictionary::create();
    put(shown, std::to_string(position - 1), "c");
    shown->setObject(won, "w");
    post("BonusesMachine", shown);
    // The same three fields are written twice: params goes to the server together with "t", while
    // prize stays with the request so that takeAppleWinOver knows what to book.
    auto* params = engine::Dictionary::create();
    auto* prize = engine::Dictionary::create();
    for (const char* key : {"type", "num", "code"}) {
        put(params, ReplyValues::text(won, key), key);
        put(prize, ReplyValues::text(won, key), key);
    }
    put(params, std::to_string(kind), "t");
    Transaction::send<AppleWinTran>(params, prize);
}

// Books the prize remembered by getAppleIndexOver. The reply itself only confirms the claim and,
// for decorations, lists the ids in "p".
void SocialLogic::takeAppleWinOver(const engine::Dictionary* reply, const engine::Dictionary* prize) {
    if (!ReplyValues::succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    const std::string& code = ReplyValues::text(prize, "code");
    const int num = ReplyValues::integer(prize, "num");
    switch (ReplyValues::integer(prize, "type")) {
        case kPrizeItem:
            // A negative count would take items away, so it grants nothing.
            if (num < 0) break;
            addOwnedItem(code, num);
            ItemLogic::create()->replaceItemCallBack();
            break;
        case kPrizeDecoration: storeDecorations(code, num, ReplyValues::arrayIn(reply, "p")); break;
        default: break;
    }
}

// ---- party invitations ----

void SocialLogic::removePartyInvites(int id) {
    // Cleared at once, without waiting for the server's answer.
    partyInviteOpen = false;
    auto* params = engine::Dictionary::create();
    put(params, std::to_string(id), "id");
    Transaction::send<RemovePartyInvitesTran>(params);
}

// ---- horn broadcasts ----

const char* SocialLogic::hornItem(int kind) {
    switch (kind) {
        case 1: return "item41";
        case 2: return "item42";
        case 3: return "item43";
        case 4: return "item44";
        // Kind 0, the ordinary horn of the input window, lands here, as does any number outside 1
        // to 4.
        default: return "item16";
    }
}

// Works on its own copy and puts one asterisk for each replaced character. sendBroadOK applies it
// to the whole message, sender's name included.
std::string SocialLogic::filterBroadcast(std::string text) {
    StringConvertUtils::replace_all(text, "钓鱼岛", "***");
    StringConvertUtils::replace_all(text, "尖阁列岛", "****");
    return text;
}

void SocialLogic::sendBroad(const std::string& text, int type, const std::string& extra, bool plain) {
    GlobalPlayers* hub = GlobalPlayers::get();
    if (type == kEmperorHorn && hub->ownPlayer.vip == 0) return GlobalWindows::showMsgBox(kEmperorHornText);
    // Unless plain is set, the sender's name goes in front: nickname "Anna" and text "hi" give
    // "Anna说:hi".
    const std::string shown = plain ? text : hub->ownPlayer.nickname + "说:" + text;
    auto* params = engine::Dictionary::create();
    put(params, shown, "msg");
    put(params, extra, "addInfo");
    put(params, std::to_string(type), "msgType");
    // A second copy that stays on the client: sendBroadOK takes text, kind and extra from it, not
    // from the reply.
    auto* sent = engine::Dictionary::create();
    put(sent, shown, "msg");
    put(sent, extra, "addInfo");
    put(sent, std::to_string(type), "msgType");
    Transaction::send<BroadTran>(params, sent);
}

// Shows the accepted broadcast in the scrolling label and uses up one horn. The muted refusal is
// handled first, as it needs nothing from the sent message.
void SocialLogic::sendBroadOK(const engine::Dictionary* reply, const engine::Dictionary* sent) {
    const int ret = ReplyValues::integer(reply, "ret");
    if (!ReplyValues::succeeded(reply) && ret == kMutedCode) return GlobalWindows::showMsgBox(kMutedText);
    const int kind = ReplyValues::integer(sent, "msgType");
    const std::string item = hornItem(kind);
    const std::string& extra = ReplyValues::text(sent, "addInfo");
    const std::string text = filterBroadcast(ReplyValues::text(sent, "msg"));
    if (!ReplyValues::succeeded(reply)) {
        // Only a missing horn leads to the purchase offer; other codes are just shown.
        if (ret != kNoItemCode) return Transaction::showUnknownCode(ret);
        // Buying the horn can send the broadcast again.
        auto* again = engine::Dictionary::create();
        put(again, item, "code");
        // This text already has the name in front if one was added, so a resend through sendBroad
        // must set plain, or the name would appear twice.
        put(again, text, "msg");
        put(again, extra, "addInfo");
        put(again, std::to_string(kind), "msgType");
        return offerPurchase(kHornShortFormat, item, "MsgCommand_NO_GUYONG", again);
    }
    PlayerLogic* player = PlayerLogic::create();
    // The local count is lowered only from 1 upwards, so it cannot drop below zero here. The task
    // and the label below do not depend on it.
    if (ItemObj* horn = player->getItemByCode(item); horn && horn->num > 0) {
        horn->addNum(-1);
        player->putItem(horn);
        ItemLogic::create()->replaceItemCallBack();
    }
    TaskProgress::report(kBroadcastTask, nullptr, 1);
    ScrollLabelCommand::create()->addLabel(text, kind, extra, true);
}
