// Test party server: a loopback TCP peer that records the frames it receives and sends scripted bytes.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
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
    // Writes only the first keep bytes, then ends the connection: a frame cut in the middle.
    bool sendCut(std::string_view bytes, std::size_t keep);
    // Ends the current client's connection.
    void closeClient();

    // What the clients sent, across connections.
    std::vector<Frame> frames() const;
    std::string receivedBytes() const;
    bool waitForFrames(std::size_t count, double seconds);
    // Waits until the current client has gone (it closed, or the server ended it).
    bool waitForClientGone(double seconds);
    // Set when a client announced a length no frame may have; the server then ended that connection.
    std::string protocolError() const;
    int connectionsAccepted() const;

private:
    void run();
    void serve(int fd);
    // Parses whole frames off the front of the pending bytes; false on a protocol error.
    bool parsePending();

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
};
