// The social service's friends part: deleting and adding friends, messages, system mail, rankings and sharing.
#include "social/SocialLogic.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "club/BuildLogic.h"
#include "club/Building.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "mail/MailNotifications.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "social/AddFriendByNameTran.h"
#include "social/DelFriendTran.h"
#include "social/DelRequestTran.h"
#include "social/GetAllLiuYanTran.h"
#include "social/GetAllSendIDTran.h"
#include "social/GetSystemMsgTran.h"
#include "social/LiuYanTran.h"
#include "social/Neighbor.h"
#include "social/Rank.h"
#include "social/RankTran.h"
#include "social/ShareTran.h"
#include "social/SocialNotifications.h"
#include "social/SystemMsg.h"
#include "social/TakeSystemMsg.h"

namespace {

// Sends the friend, message, mail, ranking and sharing requests and applies their replies to the
// player's data and windows. Most actions come in two halves: a sender packs its parameters as
// text into a dictionary and sends a transaction, and a handler named with Over, Ok or OK receives
// the reply later. A handler checks "ret" before it changes player data, so a refused request
// leaves that data as it was. Senders that open the wait window rely on their handler to close it,
// which it does before judging the reply. Results that a window must show travel as notifications.
constexpr int kHiredFriendCode = 156;
constexpr int kKeepMeCode = 160;
constexpr int kNoSuchPlayerCode = 141;
constexpr int kFriendAlreadyCode = 142;

// Attachment kinds of a system mail.
constexpr int kAttachDecoration = 0;
constexpr int kAttachItem = 3;
constexpr int kAttachOutfit = 4;

// The dictionary holds engine objects, so the text is wrapped first. Callers turn numbers into
// text themselves, 12 becoming "12".
void put(engine::Dictionary* dict, const std::string& text, const char* key) {
    dict->setObject(engine::String::create(text), key);
}

void post(const char* name, engine::Ref* object = nullptr) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
}

// Judges a reply the player waits for: true on "ret" 0; otherwise the unknown-code box.
bool accepted(const engine::Dictionary* reply) {
    // Handlers with their own texts for certain codes, delFriendOver and addFriendByNameOver, test
    // the reply themselves instead of coming through here, or the player would get the general box
    // for those codes too.
    if (ReplyValues::succeeded(reply)) return true;
    Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    return false;
}

// A system mail's attachment, read from its JSON text.
struct Attachment {
    std::string code;
    int type = 0;
    int num = 0;
};

// The text is parsed anew at each use: once when the mail is listed, for its picture and count,
// and again when it is taken, for the grant.
Attachment attachmentOf(const SystemMsg& mail) {
    Attachment a;
    const engine::Dictionary* parsed = JsonDictCodec::deserializeAsConstChar(mail.fujian.c_str());
    a.code = ReplyValues::text(parsed, "code");
    a.type = ReplyValues::integer(parsed, "type");
    a.num = ReplyValues::integer(parsed, "num");
    return a;
}

// Outfit codes carry the wearer's figure: "n" for a man, "v" for a woman.
std::string outfitCode(const std::string& code) {
    // Mail attachments carry the bare code, so both the picture lookup and the grant must pass
    // through here to reach the same config row. Code "12" becomes "n12" for a non-zero gender and
    // "v12" for gender 0.
    return (GlobalPlayers::get()->ownPlayer.gender != 0 ? "n" : "v") + code;
}

// An empty icon stays empty, since adding the suffix would give ".png", a file name with no name
// in it.
std::string pictureOf(const std::string& icon) { return icon.empty() ? std::string() : icon + ".png"; }

// The kind decides which config table is searched. A code without a row gives an empty picture
// name, so the mail can still be listed.
std::string attachmentPicture(const Attachment& a) {
    ConfigLogic* config = ConfigLogic::create();
    if (a.type == kAttachDecoration) {
        const BuildConfig* row = config->getBuildConfigByCode(a.code);
        return row ? pictureOf(row->icon) : std::string();
    }
    if (a.type == kAttachOutfit) {
        const FashionConfig* row = config->getFashionConfigByCode(outfitCode(a.code));
        return row ? pictureOf(row->icon) : std::string();
    }
    // Reached by kAttachItem and by any kind that is neither a decoration nor an outfit.
    const ItemConfig* row = config->getItemConfig(a.code);
    return row ? pictureOf(row->icon) : std::string();
}

// Grants a mail's attachment; false when its count is negative (nothing is granted then).
bool grant(const Attachment& a, const engine::Dictionary* reply) {
    // Zero passes this test. The count is checked before the switch, so it also stops an outfit,
    // though the outfit branch never reads the number: a count of 5 still gives one outfit.
    if (a.num < 0) {
        engine::log(engine::LogLevel::Warn, "system mail attachment %s with count %d refused", a.code.c_str(), a.num);
        return false;
    }
    GlobalPlayers* hub = GlobalPlayers::get();
    switch (a.type) {
        case kAttachItem: SocialLogic::addOwnedItem(a.code, a.num); break;
        // The new outfit replaces the current attire and is also appended to the owned list. That
        // list ends every code with a comma, so the next one can simply be added: "n1," plus "n7"
        // gives "n1,n7,". The player's fields change even when the config has no row to mark as
        // owned.
        case kAttachOutfit: {
            const std::string code = outfitCode(a.code);
            hub->ownPlayer.attire = code;
            hub->ownPlayer.attires += code + ",";
            if (FashionConfig* row = ConfigLogic::create()->getFashionConfigByCode(code)) row->owned = true;
            break;
        }
        // Each decoration needs an id of its own, and those come in the reply's "p", which is why
        // grant takes the reply as well as the attachment.
        case kAttachDecoration: SocialLogic::storeDecorations(a.code, a.num, ReplyValues::arrayIn(reply, "p")); break;
        default: break;
    }
    return true;
}

}  // namespace

// Shared by mail attachments and share rewards. An item already owned has its count raised on the
// existing object; a new one is first created for the own player's id. Nothing here checks the
// sign of count, so callers must drop negative numbers first, as grant and shareOver do.
void SocialLogic::addOwnedItem(const std::string& code, int count) {
    PlayerLogic* logic = PlayerLogic::create();
    ItemObj* owned = logic->getItemByCode(code);
    if (!owned) owned = ItemObj::createForCode(code, GlobalPlayers::get()->ownPlayer.id);
    owned->addNum(count);
    logic->putItem(owned);
}

// Stores one building per id, up to the smaller of the count promised and the ids given. With num
// 5 and 3 ids, 3 pieces are stored and a warning is logged; with num 2 and 3 ids, 2 are stored and
// the third id is left unused.
void SocialLogic::storeDecorations(const std::string& code, int num, const engine::Array* ids) {
    // Clamped before the cast: -1 as size_t would be a huge number, and the minimum below would
    // then let every id through.
    const std::size_t wanted = static_cast<std::size_t>(std::max(num, 0));
    const std::size_t given = ids ? ids->count() : 0;
    const std::size_t count = std::min(given, wanted);
    const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(code);
    BuildLogic* builds = BuildLogic::create();
    for (std::size_t i = 0; i < count; ++i) {
        const auto* id = dynamic_cast<const engine::String*>(ids->objectAtIndex(static_cast<unsigned>(i)));
        engine::RefPtr<Building> piece = engine::adopt(new Building());
        piece->id = ReplyValues::integerOf(id ? id->getString() : std::string());
        piece->pack = 1;
        piece->oldPack = 1;
        piece->code = code;
        // The row is copied into each piece by value. Without a row the piece is still stored
        // under its id and code, with its config left as constructed.
        if (row) piece->config = *row;
        builds->putBuild(piece.get());
    }
    // Only a shortage is logged; surplus ids pass silently.
    if (given < wanted)
        engine::log(engine::LogLevel::Warn, "%d decorations of %s, %zu ids given", num, code.c_str(), given);
}

// ---- friends ----

void SocialLogic::delFriend(engine::Ref* idText) {
    // The cast gives null for a null object as well as for one that is not a string. Leaving here,
    // before the wait window opens, matters because no reply would come to close it.
    const auto* text = dynamic_cast<const engine::String*>(idText);
    if (!text) return;
    auto* params = engine::Dictionary::create();
    put(params, text->getString(), "id");
    GlobalWindows::openWaitWin();
    // The id goes out twice: as text for the server, and as a number kept with the transaction,
    // which delFriendOver gets back as the key into friendTable.
    Transaction::send<DelFriendTran>(params, ReplyValues::integerOf(text->getString()));
}

void SocialLogic::delFriendOver(const engine::Dictionary* reply, int id) {
    GlobalWindows::closeWaitWin();
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == kHiredFriendCode) return GlobalWindows::showMsgBox(kHiredFriendText);
        if (ret == kKeepMeCode) return GlobalWindows::showMsgBox(kKeepMeText);
        return Transaction::showUnknownCode(ret);
    }
    // The friend leaves the table only after the server agreed, and before the notification, so a
    // listener that reads friendTable finds the entry already gone.
    PlayerLogic::create()->friendTable.removeObjectForKey(id);
    post(SocialNotifications::kFriendsListRest);
}

// No wait window is opened here, and addFriendByNameOver accordingly closes none. The two must
// change together.
void SocialLogic::addFriendByName(const std::string& name) {
    auto* params = engine::Dictionary::create();
    put(params, name, "name");
    Transaction::send<AddFriendByNameTran>(params, name);
}

void SocialLogic::addFriendByNameOver(const engine::Dictionary* reply, const std::string&) {
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == kNoSuchPlayerCode) return GlobalWindows::showMsgBox(kNoSuchPlayerText);
        if (ret == kFriendAlreadyCode) return GlobalWindows::showMsgBox(kFriendAlreadyText);
        return Transaction::showUnknownCode(ret);
    }
    // Success only shows a label; friendTable is not touched here.
    GlobalWindows::showMsgWithLabel(kFriendAskedText);
}

// ---- messages ----

void SocialLogic::getBoradNei() {
    GlobalWindows::openWaitWin();
    Transaction::send<GetAllSendIDTran>();
}

// Turns the ids in "p" into the neighbours PlayerLogic already knows. An id with no known
// neighbour is dropped, and the notification is posted even if the list ends up empty.
void SocialLogic::getBoradNeiOk(const engine::Dictionary* reply) {
    GlobalWindows::closeWaitWin();
    if (!accepted(reply)) return;
    auto* friends = engine::Array::create();
    PlayerLogic* logic = PlayerLogic::create();
    if (const engine::Array* ids = ReplyValues::arrayIn(reply, "p")) {
        for (engine::Ref* object : *ids) {
            const auto* id = dynamic_cast<const engine::String*>(object);
            if (!id) continue;
            if (Neighbor* known = logic->getNeighborByID(ReplyValues::integerOf(id->getString())))
                friends->addObject(known);
        }
    }
    post(MailNotifications::kOpenMsgNeighbor, friends);
}

void SocialLogic::getAllMsg(int friendId) {
    auto* params = engine::Dictionary::create();
    put(params, std::to_string(friendId), "id");
    GlobalWindows::openWaitWin();
    Transaction::send<GetAllLiuYanTran>(params);
}

void SocialLogic::getAllMsgOk(const engine::Dictionary* reply) {
    GlobalWindows::closeWaitWin();
    if (!accepted(reply)) return;
    // "p" is passed on as it came, with no check of its type, so that check falls to the listener.
    post(MailNotifications::kOpenMsg, reply->objectForKey("p"));
}

void SocialLogic::liuyan(int friendId, const std::string& message) {
    auto* params = engine::Dictionary::create();
    put(params, std::to_string(friendId), "id");
    put(params, message, "msg");
    Transaction::send<LiuYanTran>(params);
}

void SocialLogic::liuyanOk(const engine::Dictionary* reply) {
    if (accepted(reply)) GlobalWindows::showMsgBox(kMessageLeftText);
}

// ---- letters and system mail ----

void SocialLogic::delRequests(int systemMail) {
    GlobalWindows::showMessageBox(CommonMessage::createWithMessage(
        kDeleteAllText, SocialNotifications::kDelAllRequest, "", engine::String::create(std::to_string(systemMail))));
}

void SocialLogic::startDelRequests(engine::Ref* flagText) {
    const auto* text = dynamic_cast<const engine::String*>(flagText);
    if (!text) return;
    auto* params = engine::Dictionary::create();
    put(params, text->getString(), "isSystem");
    GlobalWindows::openWaitWin();
    Transaction::send<DelRequestTran>(params, ReplyValues::integerOf(text->getString()));
}

void SocialLogic::delRequestsOver(const engine::Dictionary* reply, int systemMail) {
    GlobalWindows::closeWaitWin();
    if (!accepted(reply)) return;
    // Flag 0 empties the local request table. With any other value the table stays, and only the
    // notification below tells of the deletion.
    if (systemMail == 0) PlayerLogic::create()->requestTable.removeAllObjects();
    post(MailNotifications::kDeleteAllEmailSuccess);
}

void SocialLogic::loadSystemMsgs() { Transaction::send<GetSystemMsgTran>(); }

// Builds a fresh list on every load and hands it over with the notification; no copy is put into a
// PlayerLogic table.
void SocialLogic::loadSystemMsgsOver(const engine::Dictionary* reply) {
    if (!accepted(reply)) return;
    auto* mails = engine::Array::create();
    if (const engine::Array* entries = ReplyValues::arrayIn(reply, "p")) {
        for (engine::Ref* object : *entries) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            if (!entry) continue;
            engine::RefPtr<SystemMsg> mail = engine::adopt(SystemMsg::create(entry));
            // Only type 1 has its attachment read, the same test takeSystemMsgOver uses before
            // granting. Icon and num are filled in here for display; the grant reads the count
            // from the JSON text again.
            if (mail->type == 1) {
                const Attachment a = attachmentOf(*mail);
                mail->icon = attachmentPicture(a);
                mail->num = a.num;
            }
            mails->addObject(mail.get());
        }
    }
    post(MailNotifications::kOpenSystemMsg, mails);
}

void SocialLogic::takeSystemMsg(SystemMsg* mail) {
    if (!mail) return;
    auto* params = engine::Dictionary::create();
    put(params, std::to_string(mail->id), "id");
    // The mail object travels with the request because the handler needs its type and attachment
    // text once the reply arrives.
    Transaction::send<TakeSystemMsg>(params, mail);
}

void SocialLogic::takeSystemMsgOver(const engine::Dictionary* reply, SystemMsg* mail) {
    if (!accepted(reply) || !mail) return;
    if (mail->type != 1) return GlobalWindows::showMsgBox(kMailDeletedText);
    // The taken text depends on grant, so a refused negative count shows no success message.
    if (grant(attachmentOf(*mail), reply)) GlobalWindows::showMsgBox(kMailTakenText);
}

// ---- rankings ----

void SocialLogic::getRanks(int type) {
    auto* params = engine::Dictionary::create();
    put(params, std::to_string(type), "type");
    GlobalWindows::openWaitWin();
    Transaction::send<RankTran>(params, type);
}

// Passes the ranking lines on together with the player's place and a number. For types 0 to 2 that
// number becomes the reply's "num" minus the player's own degree, level or coins: type 2 with num
// 5000 and 3200 coins gives 1800. Other types keep "num" unchanged.
void SocialLogic::getRanksOk(const engine::Dictionary* reply, int type) {
    GlobalWindows::closeWaitWin();
    if (!accepted(reply)) return;
    const engine::Dictionary* p = ReplyValues::dictIn(reply, "p");
    auto* lines = engine::Array::create();
    if (const engine::Array* list = ReplyValues::arrayIn(p, "list")) {
        for (engine::Ref* object : *list) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            if (!entry) continue;
            engine::RefPtr<Rank> line = engine::adopt(Rank::create(entry));
            lines->addObject(line.get());
        }
    }
    const PlayerRes& own = GlobalPlayers::get()->ownPlayer.res;
    int num = ReplyValues::integer(p, "num");
    switch (type) {
        // Widened before the minus sign: negating the lowest int, -2147483648, would overflow in
        // int but fits in long long.
        case 0: num = ReplyValues::sum(num, -static_cast<long long>(own.degree)); break;
        case 1: num = ReplyValues::sum(num, -static_cast<long long>(own.level)); break;
        case 2: num = ReplyValues::sum(num, -static_cast<long long>(own.coins)); break;
        default: break;
    }
    // The local reference keeps the dictionary alive until the post below has returned.
    engine::RefPtr<engine::Dictionary> data = engine::adopt(new engine::Dictionary());
    data->setObject(lines, "list");
    put(data.get(), std::to_string(ReplyValues::integer(p, "no")), "no");
    put(data.get(), std::to_string(num), "num");
    // The type asked for, so that a window on another tab by now leaves the answer alone.
    put(data.get(), std::to_string(type), "type");
    post(SocialNotifications::kRankingDataOk, data.get());
}

// ---- sharing and the snatch card ----

void SocialLogic::share(engine::Ref* typeText) {
    const auto* text = dynamic_cast<const engine::String*>(typeText);
    auto* params = engine::Dictionary::create();
    // Unlike delFriend, a parameter that is not a string does not stop the request; it goes out
    // with an empty type.
    put(params, text ? text->getString() : std::string(), "type");
    Transaction::send<ShareTran>(params);
}

void SocialLogic::shareOver(const engine::Dictionary* reply) {
    if (!accepted(reply)) return;
    // The secretary's box appears whenever "p" is an array, even if no entry was granted. The
    // label after it is shown on every successful reply.
    if (const engine::Array* rewards = ReplyValues::arrayIn(reply, "p")) {
        for (engine::Ref* object : *rewards) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            const std::string& code = ReplyValues::text(entry, "code");
            const int num = ReplyValues::integer(entry, "num");
            // One unusable entry is skipped without losing the others. A count of zero is let
            // through.
            if (code.empty() || num < 0) continue;
            SocialLogic::addOwnedItem(code, num);
        }
        GlobalWindows::showMsgBoxBySecretary(kShareRewardText, 0);
    }
    GlobalWindows::showMsgWithLabel(kSharedText);
}

void SocialLogic::useQiangduo(engine::Ref* params) {
    // The notification object must be a dictionary of hire parameters; anything else, null
    // included, is ignored.
    if (auto* hire = dynamic_cast<engine::Dictionary*>(params)) PlayerLogic::create()->hireFriendByCard(hire);
}
