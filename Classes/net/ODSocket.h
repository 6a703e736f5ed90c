// Thin wrapper over a POSIX stream socket for the party connection: connect, length-prefixed frames, raw reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Frame forms on the party connection (every integer 4 bytes, big-endian):
//   message frame: N, then N bytes of JSON text;
//   voice frame:   T = H + B, then H, then H bytes of JSON header, then B bytes of audio.
// A copy shares the descriptor; destroying a copy leaves the socket open, only Close ends it.
// No lock is taken: one thread may block in a receive while another sends.
class ODSocket {
public:
    static constexpr int kNoSocket = -1;
    // Caps on what a frame may carry; a peer announcing more is ending the conversation, not sending data.
    static constexpr std::int32_t kMaxHeaderLength = 64 * 1024;     // JSON of a message frame or a voice header
    static constexpr std::int32_t kMaxBodyLength = 2 * 1024 * 1024;  // audio of a voice frame
    static constexpr int kDefaultConnectTimeoutMs = 10000;

    ODSocket(int fd = kNoSocket) : m_sock(fd) {}
    ODSocket& operator=(int fd) {
        m_sock = fd;
        return *this;
    }
    // The descriptor; kNoSocket (-1) when there is none, also after Close.
    operator int() const { return m_sock; }
    bool isOpen() const { return m_sock >= 0; }

    // Nothing to prepare on this platform.
    static int Init() { return 0; }

    // Opens a socket (close-on-exec) and keeps its descriptor; a socket held before is closed first.
    bool Create(int domain, int type, int protocol = 0);
    // Connects to a dotted IPv4 address (no name lookup); false on a bad address, refusal or time-out.
    bool Connect(const std::string& ip, unsigned short port, int timeoutMs = kDefaultConnectTimeoutMs);

    // Sends a message frame. Returns 4 + length when the whole frame went out, -1 otherwise; SIGPIPE is
    // never raised. A frame that failed halfway leaves the stream unusable, so the connection is shut down.
    int Send(const char* data, int length, int flags = 0);
    // Sends a voice frame; returns 8 + headerLength + bodyLength, or -1 as Send does.
    int SendRecrod(const char* header, int headerLength, const char* body, int bodyLength, int flags = 0);

    // One receive call: bytes read, 0 when the peer closed, -1 on error.
    int Recv(char* buffer, int length, int flags = 0);

    enum class FrameForm { Message, Voice };
    struct Frame {
        std::string header;  // the JSON text (of a message frame, or the header of a voice frame)
        std::string body;    // the audio of a voice frame; empty for a message frame
    };
    enum class RecvStatus {
        Ok,             // a whole frame is in the out parameter
        Closed,         // the peer closed between frames
        Truncated,      // the peer closed inside a frame; the part read is dropped
        Failed,         // the receive failed (including a shutdown by Close from another thread)
        ProtocolError,  // a length was negative, over its cap, or a header longer than its total
    };
    // Reads one whole frame of the given form, however the peer split or joined its writes. On a
    // protocol error the connection is shut down (the peer sees it end); the descriptor stays until Close,
    // so a copy on another thread never writes to a reused descriptor number.
    RecvStatus RecvFrame(FrameForm form, Frame& frame);

    // Shuts the connection down (waking a thread blocked in a receive), closes the descriptor and
    // holds kNoSocket. Returns 0, or -1 when there was no socket.
    int Close();

    // The 4 bytes of a value, most significant first when bigEndian.
    static std::array<unsigned char, 4> getBytes(std::int32_t value, bool bigEndian);
    // The inverse of getBytes: 4 bytes read in the given order.
    static std::int32_t getInt(const unsigned char* bytes, bool bigEndian);

private:
    bool sendAll(const std::string& bytes, int flags);
    // 1 when all read, 0 when the peer closed before the first byte, -2 when it closed after it, -1 on error.
    int recvAll(char* buffer, std::size_t length);

    int m_sock;
};
