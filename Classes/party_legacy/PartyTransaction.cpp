// The older party-server client: its two threads, the drain with its table of server messages, and the sends.
#include "party_legacy/PartyTransaction.h"

#include <sys/socket.h>

#include <optional>

#include "club/Bar.h"
#include "club/MapLogic.h"
#include "data/ConfigLogic.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRes.h"
#include "data/TaskProgress.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "party/JoinPartyObject.h"
#include "party/PartyPlayerObject.h"
#include "party_legacy/PartyLegacyNotifications.h"
#include "party_legacy/PartyTransactionDelegate.h"
#include "shell/hub/GlobalPartyState.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/util/CFData.h"

namespace {

// Task ids for TaskProgress::report. A 301 reply reports both slot ids: with "w" of 50 it reports
// 50 under kTaskSlotWin and 1 under kTaskSlotPlay.
constexpr int kTaskPartyDrink = 12;
constexpr int kTaskPartyDrinkAll = 13;
constexpr int kTaskSlotWin = 31;
constexpr int kTaskSlotPlay = 28;

engine::String* text(const std::string& value) { return engine::String::create(value); }

// The id is stored as decimal text under the given key, the same form SendMessageForMethod uses
// for "m".
engine::Dictionary* withOwnId(const char* key) {
    engine::Dictionary* p = engine::Dictionary::create();
    p->setObject(text(std::to_string(GlobalPlayers::get()->ownPlayer.id)), key);
    return p;
}

}  // namespace

// Starts nothing by itself: the two create functions either queue a failure or start the connect
// thread.
PartyTransaction::PartyTransaction(std::string address, int port) : m_address(std::move(address)), m_port(port) {}

// The failure is queued instead of reported because no delegate is set yet. It waits in the inbox
// until the hub has called setDelegate and runs its first drain.
PartyTransaction* PartyTransaction::create() {
    auto* client = new PartyTransaction({}, 0);
    client->m_inbox.pushEvent(Entry::Kind::ConnectFailed, "no party server was given");
    client->autorelease();
    return client;
}

// The socket is made on the caller's thread before the connect thread exists, so close() can shut
// it at any moment after this returns. The thread holds a plain pointer to the client, which stays
// valid because the destructor joins the thread first. If Create fails, no thread is started and
// the failure is queued.
PartyTransaction* PartyTransaction::createWithForIp(const std::string& address, int port) {
    auto* client = new PartyTransaction(address, port);
    ODSocket::Init();
    if (!client->m_socket.Create(AF_INET, SOCK_STREAM, 0))
        client->m_inbox.pushEvent(Entry::Kind::ConnectFailed, "no socket could be made");
    else client->m_connectThread = std::thread([client] { client->connectLoop(); });
    client->autorelease();
    return client;
}

// A std::thread that is still joinable when destroyed ends the program, so the joins in close()
// must happen before the members go.
PartyTransaction::~PartyTransaction() { close(); }

// The order matters. m_shutDown goes up first, so the receive loop, the drain and the sends see
// it; the socket is shut next, because the joins would otherwise wait on a blocked call; the inbox
// is emptied last, when neither thread can push into it any more. A second call finds nothing to
// join, so the destructor may follow an explicit close(). It must not run on either worker thread,
// which would then be joining itself.
void PartyTransaction::close() {
    m_shutDown = true;
    m_delegate = nullptr;
    m_connected = false;
    // Shutting the socket wakes a thread waiting to connect or to read.
    m_socket.Close();
    if (m_connectThread.joinable()) m_connectThread.join();
    if (m_receiveThread.joinable()) m_receiveThread.join();
    m_inbox.clear();
}

// Runs on the connect thread and leaves the delegate alone: the outcome travels through the inbox
// and is told by the drain. The port is checked before the cast, since 70000 would otherwise wrap
// to 4464 and reach for a different port.
void PartyTransaction::connectLoop() {
    if (m_port < 1 || m_port > 65535 || !m_socket.Connect(m_address, static_cast<unsigned short>(m_port)))
        return m_inbox.pushEvent(Entry::Kind::ConnectFailed, "the party server could not be reached");
    // Set before the event is queued, so a delegate that sends its enter request as soon as it
    // hears of the connection is not refused by SendMessageForMethod.
    m_connected = true;
    m_inbox.pushEvent(Entry::Kind::Connected);
}

// Without a delegate, before setDelegate or after close(), the state is dropped and not kept for
// later.
void PartyTransaction::report(int state) {
    if (m_delegate) m_delegate->connectState(state);
}

void PartyTransaction::listenRecvData() {
    // The delegate may drop this client while it handles an entry.
    engine::RefPtr<PartyTransaction> protector(this);
    // The second function is the stop check: when a handler calls close(), the drain can see it
    // through m_shutDown.
    m_inbox.drain([this](Entry& entry) { handle(entry); }, [this] { return m_shutDown.load(); });
}

// Handles one inbox entry during a drain. m_failureReported and m_lostReported let each of the two
// endings reach the delegate once, however many such entries are queued.
void PartyTransaction::handle(Entry& entry) {
    switch (entry.kind) {
        case Entry::Kind::ConnectFailed:
            m_connected = false;
            if (m_failureReported) return;
            m_failureReported = true;
            engine::log(engine::LogLevel::Warn, "legacy party: no connection to %s:%d: %s", m_address.c_str(), m_port,
                        entry.header.c_str());
            return report(kLegacyPartyConnectFailed);
        case Entry::Kind::Connected:
            // Reading begins here, not in connectLoop, so no frame can be queued ahead of the
            // Connected entry. It also keeps m_receiveThread in the hands of the draining thread
            // alone. The thread is started before the report, so replies to what the delegate
            // sends from there are already being read.
            if (m_receiveThread.joinable()) return;  // one receive thread per connection
            m_receiveThread = std::thread([this] {
                m_inbox.receive(m_socket, [this] { return m_shutDown.load(); });
                // Raised as soon as reading ends, which stops further sends at once, while frames
                // already queued can still be handed on by later drains.
                m_closed = true;
            });
            return report(kLegacyPartyConnected);
        case Entry::Kind::Frame:
            // After 104 the hub has left: what still arrives is not delivered.
            if (m_connected) handleFrame(entry);
            return;
        case Entry::Kind::Lost:
            // What arrived before the connection ended was handed on first; the loss itself is told once.
            m_closed = true;
            m_connected = false;
            if (m_lostReported) return;
            m_lostReported = true;
            engine::log(engine::LogLevel::Warn, "legacy party: the connection to %s:%d ended: %s", m_address.c_str(),
                        m_port, entry.header.c_str());
            return report(kLegacyPartyLost);
    }
}

// Turns one server frame into bookkeeping or a delegate call. It checks the header and "ret",
// finds the message id and makes sure there is a "p". The first switch then takes the messages
// that have work to do here or that branch on "op"; the second passes the others straight to the
// delegate.
void PartyTransaction::handleFrame(const Entry& entry) {
    // The whole frame goes, header included, so the delegate does not get a 178 without its sound.
    if (entry.bodyDropped) {
        engine::log(engine::LogLevel::Warn, "legacy party: a voice message of more than %zu bytes was dropped",
                    PartyInbox::kMaxVoiceBytes);
        return;
    }
    engine::Dictionary* reply = JsonDictCodec::deserializeObject(entry.header);
    if (!reply) {
        engine::log(engine::LogLevel::Warn,
                    "legacy party: a frame whose header is no JSON object was dropped (%zu bytes)",
                    entry.header.size());
        return;
    }
    // A missing "ret" counts as 0, that is success. One that is present but cannot be read as an
    // integer leaves the optional empty, and the frame is dropped below instead of passing for a
    // success.
    const std::optional<int> ret = ReplyValues::has(reply, "ret") ? ReplyValues::exactInteger(reply, "ret") : 0;
    if (!ret) {
        engine::log(engine::LogLevel::Warn, "legacy party: a frame whose \"ret\" is no integer was dropped");
        return;
    }
    PartyTransactionDelegate* d = m_delegate;
    // The delegate gets the whole reply here, not "p", because "ret" sits at the top level.
    // Returning now also keeps refused requests out of the bookkeeping: a 163 with a nonzero "ret"
    // adds nothing to partyDrinksBoughtToday.
    if (*ret != 0) {
        if (d) d->recvPartyError(reply);
        return;
    }
    // The id may stand under "method" or "m"; "method" wins unless it reads as 0.
    int id = ReplyValues::integer(reply, "method");
    if (id == 0) id = ReplyValues::integer(reply, "m");
    engine::Dictionary* p = ReplyValues::dictAt(reply, "p");
    if (!p) {
        p = engine::Dictionary::create();
        reply->setObject(p, "p");
    }
    // 163, 301, 164 and 112 take effect even with no delegate set, since they change the player's
    // own progress and goods. The cases that need the delegate test it themselves.
    switch (id) {
        case 163:
            TaskProgress::report(kTaskPartyDrink, nullptr, 1);
            ++GlobalPartyState::get()->partyDrinksBoughtToday;
            return;
        case 301:
            engine::NotificationCenter::getInstance()->postNotification(PartyLegacyNotifications::kSlotmachine, p);
            TaskProgress::report(kTaskSlotWin, nullptr, ReplyValues::integer(p, "w"));
            TaskProgress::report(kTaskSlotPlay, nullptr, 1);
            return;
        case 164: TaskProgress::report(kTaskPartyDrinkAll, nullptr, 1); return;
        case 112: return rewards(p);
        // Accepted and ignored. Without this case it would fall to the default below and use up
        // the single log line for unknown ids.
        case 109: return;
        // Entries of "players" that are not dictionaries are skipped, and a missing list gives an
        // empty array. The adopted bar is held by this scope for the length of the call, so a
        // delegate that needs it longer must keep its own reference.
        case 103: {
            engine::Array* players = engine::Array::create();
            if (const engine::Array* listed = ReplyValues::arrayIn(p, "players"))
                for (engine::Ref* guest : *listed)
                    if (auto* fields = dynamic_cast<const engine::Dictionary*>(guest))
                        players->addObject(PartyPlayerObject::create(fields));
            engine::RefPtr<Bar> bar = engine::adopt(MapLogic::create()->getPartyBar(p));
            if (!d) return;
            // Set before the call, so that a setInitStateOver() made while the delegate builds the
            // room is not overwritten with 1.
            m_initState = 1;
            return d->recvJoinMessage(bar.get(), players);
        }
        // Being put out is noted in the global state and answered with 303 and the player's own
        // id. The delegate is not called, so the hub learns of it from kickedOutOfParty.
        case 302:
            if (!d) return;
            GlobalPartyState::get()->kickedOutOfParty = true;
            sendMessagePlayerOutToPartyOver(withOwnId("id"));
            return;
        case 202:
            if (!d) return;
            switch (ReplyValues::integer(p, "op")) {
                case 1: return d->recvPartyInitDice(p);
                case 2: return d->recvPartyDoujiuSendMessage(p);
                case 3: return d->recvPartyDoujiuOver(p);
                // Op 4 is delivered as an op 3 with zeros: "num" and "po" are overwritten with "0"
                // whatever the server sent, so recvPartyDoujiuOver finds both.
                case 4:
                    p->setObject(text("0"), "num");
                    p->setObject(text("0"), "po");
                    return d->recvPartyDoujiuOver(p);
                default: return;
            }
        // One id carries both kinds of movement, and "op" tells walking from sitting down. Other
        // values are dropped without a log line.
        case 151:
            if (!d) return;
            switch (ReplyValues::integer(p, "op")) {
                case PartyPlayerObject::kStanding: return d->recvMoveMessage(p);
                case PartyPlayerObject::kSeated: return d->recvChairCount(p);
                default: return;
            }
        // The header text and the sound bytes are packed together under "d", so the delegate
        // receives the recording along with the other fields of "p".
        case 178:
            p->setObject(
                CFData::createWithData(entry.header.data(), static_cast<unsigned int>(entry.header.size()),
                                       reinterpret_cast<const unsigned char*>(entry.body.data()), entry.body.size()),
                "d");
            if (d) d->recvPartySpeech(p);
            return;
        default: break;
    }
    // The cases below use the delegate without testing it. With none set, unknown ids are not
    // logged either.
    if (!d) return;
    switch (id) {
        case 196: return d->recvPartyDianGeGDT(p);
        case 200:
        case 999: return d->recvPartyDianGe(p);
        case 159: return d->recvPartyOpenDoujiuMain(p);
        case 157: return d->recvPartyMessageYaoqingDoujiu(p);
        case 198: return d->recvPartyEffect(p);
        case 162: return d->recvPartyMessageToFriends(p);
        case 161: return d->recvPartyMessageAddFriends(ReplyValues::integer(p, "uid"));
        case 199:
        case 152: return d->recvPartyMessage(p);
        case 160: return d->recvPartyDancePoint(p);
        case 158: return d->recvPartyDance(p);
        case 156: return d->recvPartyInviteDance(ReplyValues::integer(p, "uid"));
        // A missing "res" is treated as an empty list.
        case 113: {
            engine::Array* items = ReplyValues::arrayAt(p, "res");
            // The delegate is asked again for each part: it may be gone by the next drain.
            return m_inbox.continueWithList(items ? items : engine::Array::create(), [this](engine::Array* part) {
                if (m_delegate) m_delegate->recvPartyItem(part);
            });
        }
        case 108: return d->recvParyInfo(p);
        case 105: return d->recvAddOtherRole(p);
        case 106: return d->recvRemoveOtherRole(ReplyValues::integer(p, "uid"));
        case 170: return d->recvPartyGive(p);
        case 177: return d->recvPartyHotUP(p);
        case 179: return d->recvPartyUpdateHot(p);
        default:
            // Once: a peer repeating an unknown id must not write a line per frame.
            if (m_unhandledLogged) return;
            m_unhandledLogged = true;
            engine::log(engine::LogLevel::Info, "legacy party: message %d has no handler (later ones are not logged)",
                        id);
            return;
    }
}

// Applies what a 112 message grants. "res" and "items" are independent and either may be absent.
// "res" is gathered into one PlayerRes and applied in a single resourceChange; "items" maps item
// codes to amounts, so {"items": {"a1": 2}} calls addNum(2) on the item with code "a1".
void PartyTransaction::rewards(engine::Dictionary* p) {
    PlayerLogic* player = PlayerLogic::create();
    if (const engine::Dictionary* res = ReplyValues::dictIn(p, "res")) {
        engine::RefPtr<PlayerRes> delta = engine::adopt(new PlayerRes());
        delta->hp = ReplyValues::integer(res, "hp");
        delta->coins = ReplyValues::integer(res, "coins");
        delta->cash = ReplyValues::integer(res, "cash");
        delta->partyPoint = ReplyValues::integer(res, "point");
        player->resourceChange(delta.get());
    }
    if (const engine::Dictionary* items = ReplyValues::dictIn(p, "items")) {
        for (const auto& element : *items) {
            const std::string& code = element.getStrKey();
            if (code.empty()) continue;
            ItemObj* item = player->getItemByCode(code);
            // An item the player does not have yet is created for the own id. Both kinds then go
            // through addNum and putItem, so a new one is stored with its amount.
            if (!item) item = ItemObj::createForCode(code, GlobalPlayers::get()->ownPlayer.id);
            item->addNum(ReplyValues::integer(items, code));
            player->putItem(item);
        }
    }
}

// ---- sends ----

bool PartyTransaction::SendMessage(const std::string& json) {
    // m_connected is deliberately not tested here: the ping and 104 come through this method
    // directly, while other messages are held back by SendMessageForMethod.
    if (m_closed || m_shutDown) return false;
    // A refused write fails quietly; the receive side reports the lost connection.
    if (m_socket.Send(json.data(), static_cast<int>(json.size())) < 0) {
        engine::log(engine::LogLevel::Warn, "legacy party: a message of %zu bytes was not written", json.size());
        return false;
    }
    return true;
}

// Besides the time before connecting, this refuses everything after 104, which clears m_connected.
// The id is written as text: id 156 with {"uid": "7"} becomes {"m": "156", "p": {"uid": "7"}}.
bool PartyTransaction::SendMessageForMethod(engine::Dictionary* parameters, int id) {
    if (!m_connected) return false;
    engine::RefPtr<engine::Dictionary> message = engine::adopt(new engine::Dictionary());
    message->setObject(text(std::to_string(id)), "m");
    if (parameters) message->setObject(parameters, "p");
    return SendMessage(JsonDictCodec::serializeDictionary(message.get()));
}

// The frame of a message that carries "m" only.
static std::string bare(int id) {
    engine::RefPtr<engine::Dictionary> message = engine::adopt(new engine::Dictionary());
    message->setObject(engine::String::create(std::to_string(id)), "m");
    return JsonDictCodec::serializeDictionary(message.get());
}

void PartyTransaction::sendPing() { SendMessage(bare(-1)); }

// A null join sends nothing, here and in the 105 message below.
void PartyTransaction::sendMessageForJoin(JoinPartyObject* join) {
    if (join) SendMessageForMethod(join->commitData(), 103);
}

void PartyTransaction::SendMessageForToLoading(JoinPartyObject* join) {
    if (join) SendMessageForMethod(join->commitData(), 105);
}

// Clearing m_connected does not end the connection: the socket and the receive thread go on until
// close(). It makes SendMessageForMethod refuse and handle() discard frames still queued, though a
// lost connection is still reported.
void PartyTransaction::sendMessageOutParty() {
    SendMessage(bare(104));
    m_connected = false;
}

void PartyTransaction::sendMessageForMove(engine::Dictionary* p) { SendMessageForMethod(p, 151); }
void PartyTransaction::sendMessageForSitdown(engine::Dictionary* p) { SendMessageForMethod(p, 151); }
void PartyTransaction::sendMessageForActivity(engine::Dictionary* p) {
    // The sign of "uid" picks the message: -1 goes out as 154, while 0 and 7 go out as 153.
    SendMessageForMethod(p, ReplyValues::integer(p, "uid") < 0 ? 154 : 153);
}
void PartyTransaction::sendMessageSellDrink(engine::Dictionary* p) { SendMessageForMethod(p, 155); }
void PartyTransaction::sendMessageDance(engine::Dictionary* p) { SendMessageForMethod(p, 156); }
void PartyTransaction::sendMessageAgreementDance(engine::Dictionary* p) { SendMessageForMethod(p, 158); }
void PartyTransaction::sendMessageDancePoint(engine::Dictionary* p) { SendMessageForMethod(p, 160); }
void PartyTransaction::sendMessageForMessage(engine::Dictionary* p) { SendMessageForMethod(p, 152); }
void PartyTransaction::sendMessageAddFriends(engine::Dictionary* p) { SendMessageForMethod(p, 161); }
void PartyTransaction::sendMessageAddFriendsRE(engine::Dictionary* p) { SendMessageForMethod(p, 162); }
void PartyTransaction::sendMessageFaQiDoujiu(engine::Dictionary* p) { SendMessageForMethod(p, 157); }
void PartyTransaction::sendMessageJiesouDoujiu(engine::Dictionary* p) { SendMessageForMethod(p, 159); }
void PartyTransaction::sendMessageInitDice(engine::Dictionary* p) { SendMessageForMethod(p, 202); }
void PartyTransaction::sendMessageCloseDoujiu() { SendMessageForMethod(nullptr, 203); }
void PartyTransaction::sendMessageLottery(engine::Dictionary* p) { SendMessageForMethod(p, 301); }
void PartyTransaction::sendMessagePlayerOutToParty(engine::Dictionary* p) { SendMessageForMethod(p, 302); }
// Also sent by handleFrame itself, as the answer to a 302 from the server.
void PartyTransaction::sendMessagePlayerOutToPartyOver(engine::Dictionary* p) { SendMessageForMethod(p, 303); }
void PartyTransaction::sendMessageGive(engine::Dictionary* p) { SendMessageForMethod(p, 170); }

// A null list is sent as an empty one, so "ids" is present in each 304.
void PartyTransaction::sendMessageInvite(engine::Array* ids) {
    engine::Dictionary* p = engine::Dictionary::create();
    p->setObject(ids ? static_cast<engine::Ref*>(ids) : engine::Array::create(), "ids");
    SendMessageForMethod(p, 304);
}

bool PartyTransaction::sendMessageMusic(engine::Dictionary* p) {
    SendMessageForMethod(p, 999);
    return true;
}

bool PartyTransaction::sendMessageSpeech(engine::Dictionary* parameters) {
    // This method writes to the socket itself, so it repeats the checks that SendMessageForMethod
    // and SendMessage make for the other messages.
    if (!m_connected || m_closed || m_shutDown) return false;
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "speech.amr";
    const std::optional<std::string> recording = engine::FileUtils::getInstance()->getFileData(path);
    // The size is compared before it is narrowed to int for the send. A recording that exists but
    // is empty passes and goes out with a body of 0 bytes.
    if (!recording || recording->size() > static_cast<std::size_t>(ODSocket::kMaxBodyLength)) {
        engine::log(engine::LogLevel::Warn,
                    "legacy party: the recording %s is missing or too long: no voice message sent", path.c_str());
        return false;
    }
    engine::RefPtr<engine::Dictionary> header = engine::adopt(new engine::Dictionary());
    header->setObject(text("178"), "m");
    if (parameters) header->setObject(parameters, "p");
    const std::string json = JsonDictCodec::serializeDictionary(header.get());
    return m_socket.SendRecrod(json.data(), static_cast<int>(json.size()), recording->data(),
                               static_cast<int>(recording->size())) >= 0;
}
