// The older party-server client: one TCP connection per hub, connected and read on threads of its own, handed to the hub on the main thread.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "engine/core/Ref.h"
#include "net/ODSocket.h"
#include "net/PartyInbox.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class JoinPartyObject;
class PartyTransactionDelegate;

// Frames, every integer 4 bytes big-endian:
//   client message: [L][L bytes of {"m": "<id>", "p": {...}}] (the ping, 104 and 203 carry "m" only);
//   client voice:   [H+B][H][{"m": "178", "p": {"form"}}][B bytes of speech.amr];
//   every server frame: [T][H][{"ret", "method" or "m", "p"}][T-H bytes of body].
// The worker threads meet the main thread only at the inbox (PartyInbox); its entries are typed
// (connected, could not connect, lost, a frame), so no server frame can pass for the connection. Frames are
// read whole with ODSocket::RecvFrame and its caps. A drain hands on the inbox's budget and leaves the
// rest, in order, for the next one. The destructor (and close) shuts the socket and waits for both threads.
class PartyTransaction : public engine::Ref {
public:
    // A client with no server to go to: the first drain reports that it could not connect.
    static PartyTransaction* create();
    // An autoreleased client that starts connecting to a dotted IPv4 address at once.
    static PartyTransaction* createWithForIp(const std::string& address, int port);
    ~PartyTransaction() override;
    PartyTransaction(const PartyTransaction&) = delete;
    PartyTransaction& operator=(const PartyTransaction&) = delete;

    void setDelegate(PartyTransactionDelegate* delegate) { m_delegate = delegate; }
    PartyTransactionDelegate* getDelegate() const { return m_delegate; }
    // 0 after creation, 1 once the enter reply was handed on, 2 once the hub built the room.
    int getInitState() const { return m_initState; }
    void setInitStateOver() { m_initState = 2; }
    // A copy sharing the connection: Close on it ends the connection for the client too.
    ODSocket getSocket() const { return m_socket; }
    bool isConnected() const { return m_connected.load(); }
    // Entries read and not yet handed on (the next drains take them).
    std::size_t waiting() const { return m_inbox.size(); }
    // The server ended the connection or went silent (or a frame broke the caps or was cut, or more waited
    // than the inbox takes).
    bool isClosed() const { return m_closed.load(); }

    // The drain (main thread; the hub calls it every 0.2 s): frames in arrival order, up to the inbox's
    // budget, then, once, a lost connection. Nothing once close() ran.
    void listenRecvData();
    // Ends the connection and waits for both threads; the delegate is forgotten and nothing more is sent.
    void close();

    // One message frame of the text, unless the connection was closed. True when the whole frame went out.
    bool SendMessage(const std::string& text);
    // {"m": "<id>", "p": parameters} ("p" left out for none), only while connected.
    bool SendMessageForMethod(engine::Dictionary* parameters, int id);

    void sendPing();                                             // -1, while not closed, connected or not
    void sendMessageForJoin(JoinPartyObject* join);              // 103 {"pid", "uid", "uname"}
    void SendMessageForToLoading(JoinPartyObject* join);         // 105, as 103
    void sendMessageOutParty();                                  // 104, while not closed; then not connected
    void sendMessageForMove(engine::Dictionary* parameters);     // 151 {"op" "11", "x", "y"} or {"op" "12", "it", "pl"}
    void sendMessageForSitdown(engine::Dictionary* parameters);  // 151
    void sendMessageForActivity(engine::Dictionary* parameters);           // 153, or 154 when "uid" is negative
    void sendMessageSellDrink(engine::Dictionary* parameters);             // 155
    void sendMessageDance(engine::Dictionary* parameters);                 // 156 {"uid"}
    void sendMessageAgreementDance(engine::Dictionary* parameters);        // 158 {"re"}
    void sendMessageDancePoint(engine::Dictionary* parameters);            // 160 {"my": {"x", "y"}, "to": {"x", "y"}}
    void sendMessageForMessage(engine::Dictionary* parameters);            // 152 {"msg", "uid"}
    void sendMessageAddFriends(engine::Dictionary* parameters);            // 161 {"uid"}
    void sendMessageAddFriendsRE(engine::Dictionary* parameters);          // 162 {"re"}
    void sendMessageFaQiDoujiu(engine::Dictionary* parameters);            // 157
    void sendMessageJiesouDoujiu(engine::Dictionary* parameters);          // 159 {"re"}
    void sendMessageInitDice(engine::Dictionary* parameters);              // 202
    void sendMessageCloseDoujiu();                                         // 203
    void sendMessageLottery(engine::Dictionary* parameters);               // 301
    void sendMessagePlayerOutToParty(engine::Dictionary* parameters);      // 302 {"id"}
    void sendMessagePlayerOutToPartyOver(engine::Dictionary* parameters);  // 303 {"id"}
    void sendMessageInvite(engine::Array* ids);                            // 304 {"ids": [...]}
    void sendMessageGive(engine::Dictionary* parameters);                  // 170 {"to", "code"}
    bool sendMessageMusic(engine::Dictionary* parameters);                 // 999; always true
    // 178 with the recording "speech.amr" of the writable folder as its body; only while connected, and
    // nothing when the recording cannot be read or is over the socket's cap.
    bool sendMessageSpeech(engine::Dictionary* parameters);

private:
    PartyTransaction(std::string address, int port);

    using Entry = PartyInbox::Entry;
    void connectLoop();
    void handle(Entry& entry);
    void handleFrame(const Entry& entry);
    void report(int state);
    void rewards(engine::Dictionary* p);

    const std::string m_address;
    const int m_port;
    PartyTransactionDelegate* m_delegate = nullptr;
    int m_initState = 0;
    ODSocket m_socket;
    PartyInbox m_inbox;
    std::thread m_connectThread;
    std::thread m_receiveThread;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_closed{false};    // the receive side saw the connection end
    std::atomic<bool> m_shutDown{false};  // close() ran
    bool m_lostReported = false;
    bool m_failureReported = false;
    bool m_unhandledLogged = false;
};
