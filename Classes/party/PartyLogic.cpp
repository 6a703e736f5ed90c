// The party service.
#include "party/PartyLogic.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "data/ConfigLogic.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "data/TaskProgress.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "party/CheckPartyTran.h"
#include "party/CreatePartyTran.h"
#include "party/FastJoinTran.h"
#include "party/LoadParty.h"
#include "party/Party.h"
#include "party/PartyNotifications.h"
#include "party/SearchPartyTran.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/GlobalPartyState.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/Navigator.h"

namespace {

// Sends the party requests, checks their replies and leads the player into a room, and keeps the
// counters of the room's bowl. installReplies routes each reply back to the shared instance; lists
// go on to the registered LoadParty receiver, while the create and join replies pass through
// refusalText and roomOf before enterParty changes the scene. The guide bypasses the server for
// lists and password joins. The bowl fields are filled from messages and changed by clicks, apart
// from the scene flow.
constexpr const char* kLevelTooLowText = "老板！只有达到35级才能创建属于自己的派对哦，我们加油升级吧！";
constexpr const char* kEmptyNameText = "派对名不能为空";
constexpr const char* kRoomFullOk = "Message_SystemError_OK";

// Task kinds: entering a party, creating one.
constexpr int kTaskEnterParty = 11;
constexpr int kTaskCreateParty = 15;

struct CodeText {
    int ret;
    const char* text;
};

// The refusals of "searchIdleServer", each with its box.
constexpr CodeText kCreateRefusals[] = {
    {162, kLevelTooLowText}, {104, "密码必须由3-10位的字母和数字组成"}, {139, "一天之内只能创建一个派对"},
    {103, kEmptyNameText},   {203, "您已经创建过派对，无法重新创建"},   {94, "派对名必须为6-12位英文、数字、中文组成"},
};

// The refusals of "partyCheck" and "fastJoin" shown in the notice box; 201 has its confirm box.
constexpr CodeText kJoinRefusals[] = {
    {104, "派对密码错误"},
    {204, "派对已经过期"},
    {155, "该派对需要门票才能进入"},
};
constexpr int kRoomFull = 201;
constexpr const char* kRoomFullText = "派对房间已满";

// Null means the code has no text of its own, and the caller goes on to test for success. The
// table matters because codes are reused: 104 is a malformed password when creating but a wrong
// one when joining.
const char* refusalText(const CodeText* table, std::size_t size, int ret) {
    for (std::size_t i = 0; i < size; ++i)
        if (table[i].ret == ret) return table[i].text;
    return nullptr;
}

engine::String* text(const std::string& value) { return engine::String::create(value); }

// The room a success reply names, or nothing (logged) when the reply holds none to connect to.
struct Room {
    std::string address;
    int port = 0;
    int partyId = 0;
};
std::optional<Room> roomOf(const engine::Dictionary* reply, const char* request) {
    const engine::Dictionary* p = ReplyValues::dictIn(reply, "p");
    if (!p) {
        engine::log(engine::LogLevel::Warn, "%s: a success without \"p\"", request);
        return std::nullopt;
    }
    Room room;
    room.address = ReplyValues::text(p, "ip");
    // A missing or unusable port becomes 0, which isPartyAddress refuses below, so one test covers
    // both cases.
    room.port = ReplyValues::exactInteger(p, "port").value_or(0);
    room.partyId = ReplyValues::integer(p, "pid");
    if (!PartyLogic::isPartyAddress(room.address, room.port)) {
        engine::log(engine::LogLevel::Warn, "%s: no party server to connect to (port %d)", request, room.port);
        return std::nullopt;
    }
    return room;
}

// A reply that breaks the protocol: the failure box, and the player stays.
void brokenReply() { Transaction::showUnknownCode(Transaction::kProtocolErrorCode); }

}  // namespace

// The handlers capture nothing and fetch the instance when a reply arrives. Password checks and
// quick joins share joinPartyOK because their success leads to the same step.
void PartyLogic::installReplies() {
    SearchPartyTran::onReply(
        [](engine::Dictionary* reply, const SearchPartyTran&) { create()->loadPartysOver(reply); });
    CreatePartyTran::onReply(
        [](engine::Dictionary* reply, const CreatePartyTran&) { create()->createPartyOver(reply); });
    CheckPartyTran::onReply([](engine::Dictionary* reply, const CheckPartyTran&) { create()->joinPartyOK(reply); });
    FastJoinTran::onReply([](engine::Dictionary* reply, const FastJoinTran&) { create()->joinPartyOK(reply); });
}

bool PartyLogic::isPartyAddress(const std::string& address, int port) {
    if (port < 1 || port > 65535 || address.empty() || address.size() > 253) return false;
    in_addr ipv4{};
    // A valid dotted IPv4 address is accepted here; anything else still has to pass as a host
    // name. For example "1.2.3" fails here, passes the label checks below, and is refused at the
    // end because it has no character but digits and dots.
    if (::inet_pton(AF_INET, address.c_str(), &ipv4) == 1) return true;
    // A host name: labels of letters, digits and inner hyphens, 1 to 63 long. A name made of digits and
    // dots only would be an IPv4 address, and that one was not.
    bool onlyDigits = true;
    std::size_t start = 0;
    // The bound includes size() so that a trailing dot is caught: for "a." the second round starts
    // at 2, finds a label of length 0 and refuses it. After a valid last label, start is size() +
    // 1 and the loop ends.
    while (start <= address.size()) {
        const std::size_t end = std::min(address.find('.', start), address.size());
        const std::size_t length = end - start;
        // The zero length test must come first, since the character tests beside it index into the
        // label.
        if (length == 0 || length > 63 || address[start] == '-' || address[end - 1] == '-') return false;
        for (std::size_t i = start; i < end; ++i) {
            // The cast matters because isalnum and isdigit are undefined for negative values other
            // than EOF, which a plain char can hold for non-ASCII bytes.
            const unsigned char c = static_cast<unsigned char>(address[i]);
            if (!std::isalnum(c) && c != '-') return false;
            if (!std::isdigit(c)) onlyDigits = false;
        }
        start = end + 1;
    }
    return !onlyDigits;
}

// Builds the guide's list locally. isFree is 1, so the row shows no lock for this party.
engine::Array* PartyLogic::guideParties() {
    engine::RefPtr<Party> party = engine::adopt(new Party());
    party->name = "Lumivane";
    party->city = "武汉市";
    party->curNum = 10;
    party->maxPlayerNumber = 99;
    party->objID = 1;
    party->playerName = "Lumivane";
    party->isFree = 1;
    engine::Array* list = engine::Array::create();
    list->addObject(party.get());
    return list;
}

void PartyLogic::loadPartys(int type, const std::string& parm) {
    GlobalWindows::openWaitWin();
    if (GlobalGuideState::get()->isInGuide()) {
        // No request answers the guide's list, so nothing else would close the window.
        GlobalWindows::closeWaitWin();
        if (m_loadParty) m_loadParty->loadParty(guideParties());
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(text(std::to_string(type)), "type");
    params->setObject(text(parm), "parm");
    Transaction::send<SearchPartyTran>(params);
}

void PartyLogic::loadPartysOver(engine::Dictionary* reply) {
    GlobalWindows::closeWaitWin();
    const std::optional<int> ret = ReplyValues::exactInteger(reply, "ret");
    // An empty optional also differs from 0, so a reply without a usable "ret" lands here and is
    // shown as a protocol error.
    if (ret != 0) return Transaction::showUnknownCode(ret.value_or(Transaction::kProtocolErrorCode));
    const engine::Array* found = ReplyValues::arrayIn(reply, "p");
    if (!found) return;  // the list stays as it was
    engine::Array* parties = engine::Array::create();
    for (engine::Ref* entry : *found) {
        // adopt takes over the reference from creation, and the RefPtr drops it at the end of the
        // round; the list holds the party from then on.
        engine::RefPtr<Party> party = engine::adopt(Party::create(dynamic_cast<const engine::Dictionary*>(entry)));
        parties->addObject(party.get());
    }
    // The receiver is null once its window has gone, and a late list is then dropped.
    if (m_loadParty) m_loadParty->loadParty(parties);
}

void PartyLogic::createParty(const Party* party) {
    if (!party) return;
    // Both checks run before the wait window opens, so a refusal leaves nothing to close. Level 34
    // is refused, 35 passes.
    if (GlobalPlayers::get()->ownPlayer.res.level < kCreateLevel) return GlobalWindows::showMsgBox(kLevelTooLowText);
    if (party->name.empty()) return GlobalWindows::showMsgBox(kEmptyNameText);
    GlobalWindows::openWaitWin();
    engine::RefPtr<engine::Dictionary> params = engine::adopt(party->toSaveJson());
    Transaction::send<CreatePartyTran>(params.get());
}

void PartyLogic::createPartyOver(engine::Dictionary* reply) {
    GlobalWindows::closeWaitWin();
    // A missing "ret" turns into the protocol error code, which is not in the table and so ends in
    // the unknown code box.
    const int ret = ReplyValues::exactInteger(reply, "ret").value_or(Transaction::kProtocolErrorCode);
    if (const char* refusal = refusalText(kCreateRefusals, std::size(kCreateRefusals), ret))
        return GlobalWindows::showMsgBox(refusal);
    if (ret != 0) return Transaction::showUnknownCode(ret);
    const std::optional<Room> room = roomOf(reply, "searchIdleServer");
    if (!room) return brokenReply();
    // Creation is reported and the party's id saved before the scene change. enterParty then
    // reports the entering task too, so one creation advances both task kinds.
    TaskProgress::report(kTaskCreateParty, nullptr, 1);
    SaveUserInfo::saveOwnerPartyId(room->partyId);
    enterParty(room->address, room->port, room->partyId);
}

void PartyLogic::joinParty(const std::string& password, int partyId) {
    if (GlobalGuideState::get()->isInGuide()) {
        // A call made while the scene is being replaced (from inside the change) does nothing.
        if (m_entering) return;
        // The flag covers just the scene change, so a nested call returns early while a later one
        // works again. Password and party id play no part in the guide.
        m_entering = true;
        Navigator::get().toGuidePartyLoading();
        m_entering = false;
        return;
    }
    GlobalWindows::openWaitWin();
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(text(password), "pw");
    params->setObject(text(std::to_string(partyId)), "pid");
    Transaction::send<CheckPartyTran>(params);
}

void PartyLogic::fastJoin(int id) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(text(std::to_string(id)), "id");
    Transaction::send<FastJoinTran>(params);
}

void PartyLogic::joinPartyOK(engine::Dictionary* reply) {
    GlobalWindows::closeWaitWin();
    const int ret = ReplyValues::exactInteger(reply, "ret").value_or(Transaction::kProtocolErrorCode);
    // A full room is handled ahead of the table because it needs a box with its own confirm
    // message. A code such as 155 falls through to the table, shows its text, and the player
    // stays.
    if (ret == kRoomFull)
        return GlobalWindows::showMessageBox(CommonMessage::createWithMessage(kRoomFullText, kRoomFullOk, kRoomFullOk));
    if (const char* refusal = refusalText(kJoinRefusals, std::size(kJoinRefusals), ret))
        return GlobalWindows::showMsgBox(refusal);
    if (ret != 0) return Transaction::showUnknownCode(ret);
    // Quick joins arrive here as well, so their broken replies are also logged under "partyCheck".
    const std::optional<Room> room = roomOf(reply, "partyCheck");
    if (!room) return brokenReply();
    // The club's main screen goes with the club; the room's resources reach no screen of it.
    PlayerLogic::create()->setPlayerResoureChange(nullptr);
    // "p" is known to exist here, since roomOf returned a room. The click count is taken over
    // before the room is entered.
    m_bowlClickCount = ReplyValues::integer(ReplyValues::dictIn(reply, "p"), "bcc");
    enterParty(room->address, room->port, room->partyId);
}

bool PartyLogic::enterParty(const std::string& address, int port, int partyId) {
    // The reply handlers have checked the address through roomOf already; this test covers direct
    // callers and runs before inParty or the scene changes.
    if (!isPartyAddress(address, port)) {
        engine::log(engine::LogLevel::Warn, "a party room at port %d cannot be entered: no address to connect to",
                    port);
        brokenReply();
        return false;
    }
    GlobalPartyState::get()->inParty = true;
    Navigator::get().toPartyLoading(address, port, partyId);
    TaskProgress::report(kTaskEnterParty, nullptr, 1);
    return true;
}

// Two counts rise together: one for clicks still to be reported, one for the total shown by
// bowlClickCount, which a server message can overwrite.
void PartyLogic::bowlClick() {
    ++m_unsentBowlClicks;
    ++m_bowlClickCount;
}

// Subtracting keeps clicks made after the ping was put together: if it carried 3 and 2 more
// followed, 5 - 3 leaves 2 for the next. The floor of 0 guards against a count larger than what is
// pending.
void PartyLogic::bowlClicksReported(int count) { m_unsentBowlClicks = std::max(0, m_unsentBowlClicks - count); }

void PartyLogic::bowlBegin() {
    // State and time are set before the notification, so observers that read them in their
    // callback see the open bowl.
    m_bowlStatus = kBowlOpen;
    m_bowlTime = 0;
    engine::NotificationCenter::getInstance()->postNotification(PartyNotifications::kPartyBowlCallback);
}

void PartyLogic::initBowlData(const engine::Dictionary* message) {
    // In this order, so that "bowlRewardItemNum" wins over "bowlReward" when both come.
    const std::pair<const char*, int*> keys[] = {
        {"bowlStatus", &m_bowlStatus},           {"bowlTime", &m_bowlTime},
        {"bowlClickCount", &m_bowlClickCount},   {"bowlMaxCount", &m_bowlMaxCount},
        {"bowlRewardCount", &m_bowlRewardCount}, {"bowlReward", &m_bowlReward},
        {"bowlPlayerNum", &m_bowlPlayerNum},     {"bowlRewardItemNum", &m_bowlReward},
    };
    // Presence is tested first so that a partial message doesn't reset the rest: one with just
    // "bowlTime" changes m_bowlTime alone. With "bowlReward" 2 and "bowlRewardItemNum" 5,
    // m_bowlReward becomes 2, then 5.
    for (const auto& [key, field] : keys)
        if (ReplyValues::has(message, key)) *field = ReplyValues::integer(message, key);
}

engine::Array* PartyLogic::getAllPartyMusic() const { return ConfigLogic::create()->getAllMuscis(); }
