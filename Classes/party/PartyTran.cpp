// The party-server client: its two threads, the queue drained on the main thread, the dispatch table and the sends.
#include "party/PartyTran.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstdio>
#include <optional>

#include "club/Bar.h"
#include "club/MapLogic.h"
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
#include "party/PartyLogic.h"
#include "party/PartyNotifications.h"
#include "party/PartyPlayerObject.h"
#include "shell/hub/GlobalPartyState.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/util/CFData.h"

namespace {

// Connects to the party server, turns what it sends into calls on a receiver, and writes the
// player's actions back as JSON. The connect thread resolves the address, connects and queues the
// outcome; handling that entry starts the receive thread, which feeds the same inbox. The receiver
// is called from listenRecvData, so its owner has to keep calling that, or even a finished connect
// goes unnoticed. Sends run through writeMessage on the caller's thread, except voice, which adds
// a binary body. close() ends both threads, and the destructor calls it.
constexpr int kTaskPartyDrinks = 12;

// Ids and counts travel as JSON strings, so numbers go through std::to_string and then through
// here.
engine::String* text(const std::string& value) { return engine::String::create(value); }

// The dotted IPv4 address of a host name; empty when it has none. On the connect thread only.
std::string lookUp(const std::string& host) {
    in_addr ipv4{};
    if (::inet_pton(AF_INET, host.c_str(), &ipv4) == 1) return host;
    addrinfo hints{};
    // Limits the answers to IPv4, which is what makes the sockaddr_in cast below valid. The first
    // answer is the one used.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return {};
    char dotted[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    // The text is copied into the local buffer here because freeaddrinfo releases the list that
    // the address points into.
    const bool ok = ::inet_ntop(AF_INET, &address->sin_addr, dotted, sizeof dotted) != nullptr;
    ::freeaddrinfo(found);
    return ok ? dotted : std::string();
}

}  // namespace

PartyTran::PartyTran(std::string address, int port) : m_address(std::move(address)), m_port(port) {}

// Returns an autoreleased client at once, while the connect is still running. A failure to make
// the socket is queued rather than returned, so the caller can set its receiver first and learn of
// every failure the same way.
PartyTran* PartyTran::create(const std::string& address, int port) {
    auto* client = new PartyTran(address, port);
    if (!client->m_socket.Create(AF_INET, SOCK_STREAM, 0)) {
        client->m_inbox.pushEvent(Entry::Kind::ConnectFailed, "no socket could be made");
    } else {
        ++s_connecting;
        // The thread holds a plain pointer and no reference. That works because the destructor
        // joins it through close() before the members go.
        client->m_connectThread = std::thread([client] { client->connectLoop(); });
    }
    client->autorelease();
    return client;
}

PartyTran::~PartyTran() { close(); }

// Can be called again without harm: the joins are guarded and countOpen(false) counts once. The
// flag is set first so the threads and a running drain see it, and the receiver is dropped so
// nothing more is reported to it. The inbox is cleared only after both joins, when no thread can
// add to it.
void PartyTran::close() {
    m_closed = true;
    m_receiver = nullptr;
    // Shutting the socket wakes a thread waiting to connect or to read.
    m_socket.Close();
    if (m_connectThread.joinable()) m_connectThread.join();
    if (m_receiveThread.joinable()) m_receiveThread.join();
    countOpen(false);
    m_inbox.clear();
}

void PartyTran::connectLoop() {
    // Counted from create(), so the connect is under way before the thread runs.
    struct Done {
        // Runs on each return path, after the outcome has been queued, so s_connecting falls only
        // once there is an entry to drain.
        ~Done() { --s_connecting; }
    } done;
    const std::string ip = lookUp(m_address);
    if (ip.empty())
        return m_inbox.pushEvent(Entry::Kind::ConnectFailed, "the party server's address has no IPv4 address");
    // The range is checked before the cast, which would otherwise wrap: 65537 would become port 1.
    if (m_port < 1 || m_port > 65535 || !m_socket.Connect(ip, static_cast<unsigned short>(m_port)))
        return m_inbox.pushEvent(Entry::Kind::ConnectFailed, "the party server could not be reached");
    // The state is set before the event is queued, so a receiver told of the connection can send
    // straight away.
    m_connected = true;
    countOpen(true);
    m_inbox.pushEvent(Entry::Kind::Connected);
}

void PartyTran::countOpen(bool open) {
    if (open) {
        // exchange makes each client count once in s_open. When the server closes, the receive
        // thread lowers the count; the later call from close() finds the flag already false and
        // changes nothing.
        if (!m_counted.exchange(true)) ++s_open;
    } else if (m_counted.exchange(false)) {
        --s_open;
    }
}

// The receiver hears of a lost connection once per client, however many failure entries arrive.
// The flag is set before the call because the receiver may close this client while handling it.
void PartyTran::reportNoConnection(const std::string& why) {
    m_connected = false;
    if (m_noConnectionReported) return;
    m_noConnectionReported = true;
    engine::log(engine::LogLevel::Warn, "party: no connection to %s:%d: %s", m_address.c_str(), m_port, why.c_str());
    if (m_receiver) m_receiver->connectState(kPartyLost);
}

void PartyTran::listenRecvData() {
    // A receiver may close and drop this client while it handles an entry; members are not touched after.
    engine::RefPtr<PartyTran> protector(this);
    // The second function lets the drain stop when a handler closes the client, so the entries
    // behind it are not handed on.
    m_inbox.drain([this](Entry& entry) { handle(entry); }, [this] { return m_closed.load(); });
}

void PartyTran::handle(Entry& entry) {
    switch (entry.kind) {
        case Entry::Kind::Connected:
            // Assigning to a std::thread that is still joinable would end the program.
            if (m_receiveThread.joinable()) return;  // one receive thread per connection
            m_receiveThread = std::thread([this] {
                m_inbox.receive(
                    m_socket, [this] { return m_closed.load(); }, [](std::size_t bytes) { s_bytesRead += bytes; });
                // Reached when reading ends for whatever reason, so the connection stops counting
                // as open before the owner calls close().
                countOpen(false);
            });
            engine::log(engine::LogLevel::Info, "party: connected to %s:%d", m_address.c_str(), m_port);
            if (m_receiver) m_receiver->connectState(kPartyConnected);
            return;
        case Entry::Kind::ConnectFailed:
        case Entry::Kind::Lost: return reportNoConnection(entry.header);
        case Entry::Kind::Frame: return dispatch(entry);
    }
}

// Text for a non-zero "ret". Codes without a case show the number: 500 gives "系统错误:500".
std::string PartyTran::resultText(int ret) {
    switch (ret) {
        case 105:
        case 503: return "资源不足";
        case 403: return "玩家不在派对中";
        case 406: return "买酒超过最大购买次数";
        case 407: return "对方已经达到好友上限";
        case 408: return "自己已经达到好友上限";
        case 409: return "买酒CD中";
        default: break;
    }
    char textOfCode[48];
    std::snprintf(textOfCode, sizeof textOfCode, "系统错误:%d", ret);
    return textOfCode;
}

// Checks a frame step by step, then routes it by id. A frame that fails a check is dropped and the
// connection stays up.
void PartyTran::dispatch(Entry& entry) {
    if (entry.bodyDropped) {
        engine::log(engine::LogLevel::Warn, "party: a voice message of more than %zu bytes was dropped",
                    PartyInbox::kMaxVoiceBytes);
        return;
    }
    engine::Dictionary* header = JsonDictCodec::deserializeObject(entry.header);
    if (!header) {
        engine::log(engine::LogLevel::Warn, "party: a frame whose header is no JSON object was dropped (%zu bytes)",
                    entry.header.size());
        return;
    }
    // A missing "ret" counts as 0, success. One that is present but not an integer gives an empty
    // optional and drops the frame.
    const std::optional<int> ret = ReplyValues::has(header, "ret") ? ReplyValues::exactInteger(header, "ret") : 0;
    if (!ret) {
        engine::log(engine::LogLevel::Warn, "party: a frame whose \"ret\" is no integer was dropped");
        return;
    }
    // An error reply ends here with a message box; its id is not looked at and the receiver is not
    // told.
    if (*ret != 0) return GlobalWindows::showMsgBox(resultText(*ret));
    int id = ReplyValues::integer(header, "method");
    // The id is taken from "method" first and from "m" when that gives 0.
    if (id == 0) id = ReplyValues::integer(header, "m");
    // One line a frame; a flood is handed on a budget a drain, so these are bounded per frame step too.
    engine::log(engine::LogLevel::Info, "party: received %d", id);
    PartyTranInterface* receiver = m_receiver;
    // Without a receiver the whole frame is skipped, including cases that touch only shared state,
    // such as the bowl messages.
    if (!receiver) return;
    engine::Dictionary* p = ReplyValues::dictAt(header, "p");
    if (!p) {
        // Gives the cases below a dictionary to read even when the frame has no "p".
        p = engine::Dictionary::create();
        header->setObject(p, "p");
    }
    switch (id) {
        case kPartyPing: return receiver->pingOver(p);
        case kPartyEnterSelf: {
            engine::Array* players = engine::Array::create();
            if (const engine::Array* listed = ReplyValues::arrayIn(p, "players"))
                for (engine::Ref* guest : *listed)
                    players->addObject(PartyPlayerObject::create(dynamic_cast<const engine::Dictionary*>(guest)));
            // The RefPtr owns the bar only until this case returns, so a receiver that keeps it
            // must hold its own reference.
            engine::RefPtr<Bar> bar = engine::adopt(MapLogic::create()->getPartyBar(p));
            // The bowl data is in place before the receiver builds the room.
            PartyLogic::create()->initBowlData(p);
            return receiver->enterPartyToSelfHandle(bar.get(), players);
        }
        case kPartyEnterOther: return receiver->enterPartyToOtherHandle(p);
        case kPartyExitOther: return receiver->exitPartyToOtherHandle(ReplyValues::integer(p, "uid"));
        case kPartyInfo: return receiver->setPartyInfo(p);
        case kPartyDrinks: {
            const std::string& update = ReplyValues::text(p, "update");
            // Empty, "0" and "false" mean no update; other text, such as "1", means an update.
            return receiver->setPartyDrink(ReplyValues::arrayAt(p, "drink"),
                                           !(update.empty() || update == "0" || update == "false"));
        }
        case kPartyRes: {
            engine::Dictionary* res = ReplyValues::dictAt(p, "res");
            return receiver->setPartyRes(res ? res : engine::Dictionary::create());
        }
        case kPartyDropItems: {
            engine::Array* items = ReplyValues::arrayAt(p, "res");
            // The receiver is asked again for each part: it may be gone by the next drain.
            return m_inbox.continueWithList(items ? items : engine::Array::create(), [this](engine::Array* part) {
                if (m_receiver) m_receiver->dropPartyItemHandle(part);
            });
        }
        case kPartyMove: {
            const int op = ReplyValues::integer(p, "op");
            // One message id covers both walking and sitting, told apart by "op". Other values are
            // ignored.
            if (op == PartyPlayerObject::kStanding) return receiver->moveHandle(p);
            if (op == PartyPlayerObject::kSeated) return receiver->sitHandle(p);
            return;
        }
        case kPartyChat: return receiver->messageHandle(p);
        case kPartyAddFriend: return receiver->addFriendHandle(ReplyValues::integer(p, "uid"));
        case kPartyAddFriendRevert: return receiver->addFriendRevertHandle(p);
        case kPartyDrinkBought: {
            const int num = ReplyValues::integer(p, "num");
            TaskProgress::report(kTaskPartyDrinks, nullptr, num);
            if (num == 1) ++GlobalPartyState::get()->partyDrinksBoughtToday;
            return receiver->buyDrink(ReplyValues::integer(p, "t"));
        }
        case kPartyVoiceChat: {
            // The raw header text and the voice bytes travel together under "d", so the receiver
            // gets the sound in the same dictionary as the message's fields.
            p->setObject(
                CFData::createWithData(entry.header.data(), static_cast<unsigned int>(entry.header.size()),
                                       reinterpret_cast<const unsigned char*>(entry.body.data()), entry.body.size()),
                "d");
            return receiver->voiceChatHandle(p);
        }
        case kPartyDianGe: return receiver->setPartyDianGeGDT(p);
        case kPartyBowlState:
        case kPartyBowlOpened:
            // Stored before the notification goes out, so observers that read PartyLogic find the
            // new state.
            PartyLogic::create()->initBowlData(p);
            engine::NotificationCenter::getInstance()->postNotification(PartyNotifications::kPartyBowlCallback);
            return;
        default:
            // Once: a peer repeating an unknown id must not write a line per frame.
            if (m_unhandledLogged) return;
            m_unhandledLogged = true;
            engine::log(engine::LogLevel::Info, "party: message %d has no handler (later ones are not logged)", id);
            return;
    }
}

// Wraps the payload as {"m": id as text, "p": payload}, leaving "p" out when the payload is null
// or empty. Returns true only when the socket took the message, which does not mean the server has
// handled it.
bool PartyTran::writeMessage(engine::Dictionary* payload, int id) {
    if (!isConnected()) return false;
    engine::RefPtr<engine::Dictionary> message = engine::adopt(new engine::Dictionary());
    message->setObject(text(std::to_string(id)), "m");
    if (payload && payload->count() > 0) message->setObject(payload, "p");
    const std::string json = JsonDictCodec::serializeDictionary(message.get());
    // A write the server refused (it closed) fails quietly; the receive side reports the lost connection.
    const int written = m_socket.Send(json.data(), static_cast<int>(json.size()));
    if (written < 0) {
        engine::log(engine::LogLevel::Warn, "party: message %d was not written", id);
        return false;
    }
    s_bytesWritten += static_cast<std::uint64_t>(written);
    engine::log(engine::LogLevel::Info, "party: sent %d", id);
    return true;
}

bool PartyTran::sendMessage(engine::Dictionary* payload, int id) { return writeMessage(payload, id); }

// The ping also carries bowl clicks not yet reported. With 3 waiting, the payload is "p":"ping"
// plus "clickCount":"3"; with none, the count is left out.
void PartyTran::sPing() {
    PartyLogic* bowl = PartyLogic::create();
    const int clicks = bowl->unsentBowlClicks();
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(text("ping"), "p");
    if (clicks > 0) payload->setObject(text(std::to_string(clicks)), "clickCount");
    // Clicks are marked as reported only after a successful write, and only the number sent. After
    // a failed write they stay for the next ping.
    if (writeMessage(payload, kPartyPing) && clicks > 0) bowl->bowlClicksReported(clicks);
}

void PartyTran::sEnterPartyToSelf(JoinPartyObject* join) {
    if (join) writeMessage(join->commitData(), kPartyEnterSelf);
}

// Has to be called before close(), which shuts the socket it writes to.
void PartyTran::sExitParty() {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(text("exit"), "p");
    writeMessage(payload, kPartyExit);
}

// These sends discard writeMessage's result; a caller that needs to know whether the message was
// written uses sendMessage.
void PartyTran::sMove(engine::Dictionary* move) { writeMessage(move, kPartyMove); }
void PartyTran::sChatMessage(engine::Dictionary* chat) { writeMessage(chat, kPartyChat); }
void PartyTran::sBuyDrink(engine::Dictionary* purchase) { writeMessage(purchase, kPartyBuyDrink); }
void PartyTran::sAddFriend(engine::Dictionary* request) { writeMessage(request, kPartyAddFriend); }
void PartyTran::sAddFriendRevert(engine::Dictionary* re) { writeMessage(re, kPartyAddFriendRevert); }
void PartyTran::sInvite(engine::Dictionary* invite) { writeMessage(invite, kPartyInvite); }

// Sends whatever speech.amr holds at this moment, so the recording must be finished before the
// call. It builds its own header instead of using writeMessage because the sound follows the JSON
// as raw bytes.
void PartyTran::sVoiceChat(engine::Dictionary* voice) {
    // Checked first so that no file is read when nothing can be sent.
    if (!isConnected()) return;
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "speech.amr";
    const std::optional<std::string> recording = engine::FileUtils::getInstance()->getFileData(path);
    if (!recording) {
        engine::log(engine::LogLevel::Warn, "party: the recording %s cannot be read: no voice message sent",
                    path.c_str());
        return;
    }
    // This limit also keeps the size within int for the cast in the send below.
    if (recording->size() > static_cast<std::size_t>(ODSocket::kMaxBodyLength)) {
        engine::log(engine::LogLevel::Warn, "party: the recording is over %d bytes: no voice message sent",
                    ODSocket::kMaxBodyLength);
        return;
    }
    engine::RefPtr<engine::Dictionary> header = engine::adopt(new engine::Dictionary());
    header->setObject(text(std::to_string(kPartyVoiceChat)), "m");
    if (voice && voice->count() > 0) header->setObject(voice, "p");
    const std::string json = JsonDictCodec::serializeDictionary(header.get());
    const int written = m_socket.SendRecrod(json.data(), static_cast<int>(json.size()), recording->data(),
                                            static_cast<int>(recording->size()));
    if (written < 0) {
        engine::log(engine::LogLevel::Warn, "party: the voice message was not written (%zu bytes)", recording->size());
        return;
    }
    s_bytesWritten += static_cast<std::uint64_t>(written);
    engine::log(engine::LogLevel::Info, "party: sent %d with %zu bytes of voice", kPartyVoiceChat, recording->size());
}
