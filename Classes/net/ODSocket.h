// Thin wrapper over a POSIX stream socket for the party connection: connect, length-prefixed frames, raw reads.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

// Frame forms on the party connection (every integer 4 bytes, big-endian):
//   message frame: N, then N bytes of JSON text;
//   voice frame:   T = H + B, then H, then H bytes of JSON header, then B bytes of audio.
// Copies share one descriptor and its state: Close on any copy ends the connection for all of them (a
// thread blocked in a receive wakes up) and every copy then holds no socket. The descriptor itself is
// closed once every copy has let go of it (at its next call, or when it is destroyed), never while a call
// is using it, so a late call never reaches a reused descriptor number.
// One thread may block in a receive while another sends; the small lock guards only the shared handle.
// Every receive has a deadline (setReadTimeout), so a peer that goes silent cannot hold the receive
// thread for ever.
class ODSocket {
public:
    static constexpr int kNoSocket = -1;
    // Caps on what a frame may carry; a peer announcing more is ending the conversation, not sending data.
    static constexpr std::int32_t kMaxHeaderLength = 64 * 1024;  // JSON of a message frame or a voice header sent
    // JSON of a received header: the enter reply lists every guest and every piece of furniture of the
    // room (some 180 bytes a guest), so a full room of a thousand guests still fits with room to spare.
    static constexpr std::int32_t kMaxReceivedHeaderLength = 1024 * 1024;
    static constexpr std::int32_t kMaxBodyLength = 2 * 1024 * 1024;  // audio of a voice frame
    static constexpr int kDefaultConnectTimeoutMs = 10000;
    static constexpr int kDefaultReadTimeoutMs = 60000;

    // Takes over a descriptor (kNoSocket for none).
    ODSocket(int fd = kNoSocket);
    ODSocket& operator=(int fd);
    ODSocket(const ODSocket& other);
    ODSocket& operator=(const ODSocket& other);
    ~ODSocket() = default;

    // The descriptor; kNoSocket (-1) when there is none, also after Close on this or any copy.
    operator int() const;
    bool isOpen() const { return static_cast<int>(*this) >= 0; }

    // Nothing to prepare on this platform.
    static int Init() { return 0; }

    // Opens a socket (close-on-exec) and keeps its descriptor; a socket held before is closed first.
    bool Create(int domain, int type, int protocol = 0);
    // Connects to a dotted IPv4 address (no name lookup); false on a bad address, refusal or time-out,
    // after which the socket is of no further use and should be closed.
    bool Connect(const std::string& ip, unsigned short port, int timeoutMs = kDefaultConnectTimeoutMs);

    // Sends a message frame. Returns 4 + length when the whole frame went out, -1 otherwise; SIGPIPE is
    // never raised. A frame that failed halfway leaves the stream unusable, so the connection is shut down.
    // A frame over the caps is not sent at all (-1) and the connection stays as it was.
    int Send(const char* data, int length, int flags = 0);
    // Sends a voice frame; returns 8 + headerLength + bodyLength, or -1 as Send does.
    int SendRecrod(const char* header, int headerLength, const char* body, int bodyLength, int flags = 0);

    // One receive call: bytes read, 0 when the peer closed, -1 on error, when nothing arrived within the
    // read time-out (errno EAGAIN) and when this or another copy closed the connection.
    int Recv(char* buffer, int length, int flags = 0);
    // How long a receive waits: Recv for its bytes, RecvFrame for the whole frame; 0 waits without end.
    // Copies made afterwards take the value with them.
    void setReadTimeout(int timeoutMs) { m_readTimeoutMs = timeoutMs < 0 ? 0 : timeoutMs; }
    int readTimeout() const { return m_readTimeoutMs; }

    enum class FrameForm { Message, Voice };
    struct Frame {
        std::string header;  // the JSON text (of a message frame, or the header of a voice frame)
        std::string body;    // the audio of a voice frame; empty for a message frame
    };
    enum class RecvStatus {
        Ok,             // a whole frame is in the out parameter
        Closed,         // the peer closed between frames
        Truncated,      // the peer closed inside a frame; the part read is dropped
        Failed,         // the receive failed (including a shutdown by Close on this or another copy)
        ProtocolError,  // a length was negative, over its cap, or a header longer than its total
        TimedOut,       // no whole frame within the read time-out: with nothing of it read the connection
                        // stays as it was and the call may be repeated; with part of it read the
                        // connection is shut down, as the rest of the stream cannot be read any more
    };
    // Reads one whole frame of the given form, however the peer split or joined its writes. On a
    // protocol error the connection is shut down (the peer sees it end); the descriptor stays until Close,
    // so a copy on another thread never writes to a reused descriptor number.
    RecvStatus RecvFrame(FrameForm form, Frame& frame);

    // Shuts the connection down (waking a thread blocked in a receive on any copy), lets go of the
    // descriptor, which is closed as soon as no call is using it, and holds kNoSocket. Returns 0, or -1
    // when there was no socket.
    int Close();

    // The 4 bytes of a value, most significant first when bigEndian.
    static std::array<unsigned char, 4> getBytes(std::int32_t value, bool bigEndian);
    // The inverse of getBytes: 4 bytes read in the given order.
    static std::int32_t getInt(const unsigned char* bytes, bool bigEndian);

private:
    struct Descriptor {
        explicit Descriptor(int f) : fd(f) {}
        ~Descriptor();
        const int fd;
        std::atomic<bool> closed{false};
    };
    // The shared descriptor while it is open; a call holds it for its whole length.
    std::shared_ptr<Descriptor> current() const;
    static bool sendAll(int fd, const std::string& bytes, int flags);
    enum class Read { All, ClosedBefore, ClosedInside, Error, TimedOutBefore, TimedOutInside };
    // Reads exactly length bytes before the deadline (a time_point of steady_clock; none when disabled).
    static Read recvAll(int fd, char* buffer, std::size_t length, bool hasDeadline,
                        std::chrono::steady_clock::time_point deadline);
    std::chrono::steady_clock::time_point deadlineFromNow() const;

    mutable std::mutex m_mutex;
    mutable std::shared_ptr<Descriptor> m_descriptor;
    std::atomic<int> m_readTimeoutMs{kDefaultReadTimeoutMs};
};
