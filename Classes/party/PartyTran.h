// The party-server client: one TCP connection per room, connected and read on threads of its own, handed to the room on the main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/core/Ref.h"
#include "net/ODSocket.h"
#include "net/PartyInbox.h"
#include "party/PartyTranInterface.h"

namespace engine {
class Dictionary;
}

class JoinPartyObject;

// Frames, every integer 4 bytes big-endian:
//   client message: [L][L bytes of {"m": "<id>", "p": {...}}] ("p" left out when it has no entries);
//   client voice:   [H+B][H][{"m": "178", "p": {"from", "to", "vt"}}][B bytes of speech.amr];
//   every server frame: [T][H][{"ret", "method" or "m", "p"}][T-H bytes of body].
// The connect thread and the receive thread meet the main thread only at the inbox (PartyInbox); its
// entries are plain bytes, never engine objects. Frames are read whole with ODSocket::RecvFrame and its
// caps; a frame cut short is dropped. A drain hands on the inbox's budget and leaves the rest, in order,
// for the next one; a long list of drops is handed on a budget at a time too. Whatever ends the
// connection other than close() (a failed connect, the server going or going silent, a frame over the
// caps or cut, more waiting than the inbox takes) reaches the receiver once, as connectState(-3).
// close() (and the destructor) shuts the socket and waits for both threads, so none outlives the client.
class PartyTran : public engine::Ref {
public:
    // An autoreleased client that starts connecting at once: a dotted IPv4 address, or a host name looked up
    // on the connect thread.
    static PartyTran* create(const std::string& address, int port);
    ~PartyTran() override;
    PartyTran(const PartyTran&) = delete;
    PartyTran& operator=(const PartyTran&) = delete;

    void setPartyTranInterface(PartyTranInterface* receiver) { m_receiver = receiver; }
    // Hands what arrived to the receiver (main thread; the room calls it every 0.2 s).
    void listenRecvData();

    // Writes one message; nothing while not connected or once closed. True when the whole frame went out.
    bool sendMessage(engine::Dictionary* payload, int id);
    // -1 {"p": "ping", "clickCount"}: the bowl clicks not yet reported, when there are any; they count as
    // reported once the frame was written.
    void sPing();
    void sEnterPartyToSelf(JoinPartyObject* join);  // 103 {"pid", "uid", "uname"}
    void sExitParty();                              // 104 {"p": "exit"}
    void sMove(engine::Dictionary* move);           // 151 {"op": "11", "x", "y"} or {"op": "12", "it", "pl"}
    void sChatMessage(engine::Dictionary* chat);    // 152 {"msg", "uid"}
    void sBuyDrink(engine::Dictionary* purchase);   // 155 {"c", "t"}
    void sAddFriend(engine::Dictionary* request);   // 161 {"uid"}
    void sAddFriendRevert(engine::Dictionary* re);  // 162 {"re"}
    // 178 {"from", "to", "vt"} with the recording "speech.amr" of the writable folder as its body; nothing
    // when the recording cannot be read.
    void sVoiceChat(engine::Dictionary* voice);
    void sInvite(engine::Dictionary* invite);  // 304 {"ids", "msg"}

    ODSocket getSocket() const { return m_socket; }
    // Entries read and not yet handed on (the next drains take them).
    std::size_t waiting() const { return m_inbox.size(); }
    bool isConnected() const { return m_connected.load() && !m_closed.load(); }
    // Ends the connection: the socket shut, both threads waited for, the receiver forgotten, the queue
    // dropped. Sends are skipped from then on.
    void close();

    // The result-code text of a server frame whose "ret" is not 0.
    static std::string resultText(int ret);

    // Traffic of every client so far, for the desktop host's fast stepping, which holds its clock while
    // a connect is under way or bytes are on their way (any thread).
    static int connecting() { return s_connecting.load(); }
    static int openConnections() { return s_open.load(); }
    static std::uint64_t bytesWritten() { return s_bytesWritten.load(); }
    static std::uint64_t bytesRead() { return s_bytesRead.load(); }

private:
    PartyTran(std::string address, int port);

    using Entry = PartyInbox::Entry;
    void connectLoop();
    void handle(Entry& entry);
    void dispatch(Entry& entry);
    void reportNoConnection(const std::string& why);
    bool writeMessage(engine::Dictionary* payload, int id);

    const std::string m_address;
    const int m_port;
    PartyInbox m_inbox;
    std::thread m_connectThread;
    std::thread m_receiveThread;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_closed{false};
    PartyTranInterface* m_receiver = nullptr;
    ODSocket m_socket;
    bool m_noConnectionReported = false;
    bool m_unhandledLogged = false;

    // Counted once each way: from a successful connect until the receive thread ends or close().
    void countOpen(bool open);
    std::atomic<bool> m_counted{false};

    static inline std::atomic<int> s_connecting{0};
    static inline std::atomic<int> s_open{0};
    static inline std::atomic<std::uint64_t> s_bytesWritten{0};
    static inline std::atomic<std::uint64_t> s_bytesRead{0};
};
