// Test party server: a loopback TCP peer that records the frames it receives and sends scripted bytes.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

// One client at a time: the server accepts on 127.0.0.1, reads the client's frames on its own thread and
// records them; the test thread writes to the client through the send operations. A new client replaces
// nothing: it is accepted once the previous one has gone.
class PartyServer {
public:
    // How the server reads what a client sends. Auto tells the two apart by the byte after the first
    // length: a message's JSON text never starts with a zero byte, a voice frame's header length does.
    enum class Form { Message, Voice, Auto };
    struct Frame {
        Form form = Form::Message;  // Message or Voice, as read
        std::string header;         // the JSON text (of a message, or of a voice frame's header)
        std::string body;           // the audio of a voice frame
    };

    explicit PartyServer(Form incoming = Form::Auto);
    ~PartyServer();
    PartyServer(const PartyServer&) = delete;
    PartyServer& operator=(const PartyServer&) = delete;

    // Listens on an ephemeral loopback port; returns it, or -1.
    int start();
    void stop();
    int port() const { return m_port; }

    // The frame bytes of each form, for scripts and for comparing with what a client sent.
    static std::string messageFrame(std::string_view json);
    static std::string voiceFrame(std::string_view header, std::string_view body);
    // 4 big-endian bytes of a value (also for scripting lengths no sound sender would write).
    static std::string bigEndian(std::uint32_t value);

    // Waits (real time) until a client is connected.
    bool waitForClient(double seconds);
    // One write of all the bytes; false when no client is connected or the write failed.
    bool send(std::string_view bytes);
    // The bytes in several writes of the given sizes (the rest in a last write), pausing between writes
    // with Nagle's algorithm off, so the client really sees the pieces arrive apart.
    bool sendSplit(std::string_view bytes, const std::vector<std::size_t>& pieces);
    // Several frames joined into one write.
    bool sendJoined(const std::vector<std::string>& frames);
    // What a hostile peer does: the frame count times over, in writes of about a megabyte; false once the
    // client ended the connection (or none is connected). Blocks until the client has read it all.
    bool flood(std::string_view frame, std::size_t count);
    // Writes only the first keep bytes, then ends the connection: a frame cut in the middle.
    bool sendCut(std::string_view bytes, std::size_t keep);
    // Ends the current client's connection.
    void closeClient();

    // What the clients sent, across connections.
    std::vector<Frame> frames() const;
    std::string receivedBytes() const;
    // Forgets what was received so far (frames and bytes).
    void clearFrames();
    // Every byte read from clients (counted once the room has answered it) and written to them since the
    // start; clearFrames leaves these.
    std::uint64_t bytesReceivedInAll() const;
    std::uint64_t bytesSentInAll() const;
    bool hasClient() const;
    bool waitForFrames(std::size_t count, double seconds);
    // Waits until the current client has gone (it closed, or the server ended it).
    bool waitForClientGone(double seconds);
    // Set when a client announced a length no frame may have; the server then ended that connection.
    std::string protocolError() const;
    int connectionsAccepted() const;

    // Room mode: the server answers as a party server would, from the data folder (tools/data unless
    // given). 103 answers 103 (the announced player and a guest, "col", "row", "sceneLevel" and "builds"
    // of player 20001's club, the bowl keys), then 108 and 109; -1 answers -1 echoing "clickCount"; 151,
    // 152 and 178 (with its body) come back to the sender (152 with "from", "to" and "so" added when
    // missing); 155 answers 163; 161 answers 162; 157 answers 159 accepted, the challenger first; 202 deals
    // (op 1), raises the count of a bid by one (op 2) and answers an open with a result of "is" 2 (op 3);
    // 301 wins ten times the bet with the code 666; 104 ends the connection. What else a room says (105,
    // 106, 112, 113, 196, 210, 211) a test pushes.
    void enableRoom(const std::string& dataDir = LUMIVANE_TOOLS_DATA);
    // Room mode: the 103 answer also lists this many more guests (ids 30001 on, standing on the floor), for
    // a full room; 0 by default.
    void setExtraGuests(int count);
    // A server frame: [T][H][{"ret":"<ret>","method":"<id>","p":payload}][body].
    static std::string serverFrame(int id, std::string_view payloadJson, std::string_view body = {}, int ret = 0);
    // Writes a server frame to the current client.
    bool push(int id, std::string_view payloadJson, std::string_view body = {});

private:
    void run();
    void serve(int fd);
    // Parses whole frames off the front of the pending bytes; false on a protocol error.
    bool parsePending();
    // What the room answers to one client frame (under m_mutex; written after it is let go).
    void answerInRoom(const Frame& frame);

    Form m_incoming;
    int m_listen = -1;
    int m_port = -1;
    std::thread m_thread;

    std::mutex m_writeMutex;  // taken before m_mutex: held by a send, and by the reader while it closes
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopping = false;
    int m_client = -1;
    int m_accepted = 0;
    std::string m_pending;  // received, not yet a whole frame
    std::string m_received;
    std::vector<Frame> m_frames;
    std::string m_protocolError;
    // Room mode: the room's fixed parts, and the answers waiting to be written.
    bool m_room = false;
    std::string m_roomBuilds;  // the "builds" array as JSON text
    std::string m_roomSize;    // "col", "row", "sceneLevel" as JSON members
    std::string m_roomUid;     // the player the last 103 announced
    int m_extraGuests = 0;
    std::vector<std::string> m_answers;
    std::pair<std::string, std::string> m_lastBid;  // the dice game's last bid ("num", "po")
    std::uint64_t m_bytesReceived = 0;
    std::uint64_t m_bytesSent = 0;
    bool m_endAfterAnswers = false;
};
