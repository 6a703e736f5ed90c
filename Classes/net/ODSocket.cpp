// Party-connection socket: frames written whole, frames read whole, lengths checked before anything is allocated.
#include "net/ODSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

#include <chrono>

namespace {

// Moves length-prefixed frames over a TCP connection whose descriptor is shared by all copies of
// an ODSocket. Each call first takes its own reference through current(), so a Close on another
// thread can interrupt it but cannot free the descriptor number under it. Sending joins the
// big-endian lengths and the payload into one buffer for sendAll; receiving reads the lengths,
// checks them and then fills the buffers through recvAll under one deadline. Once a frame is
// broken off midway the connection is shut down, since the next length could no longer be found.
void appendInt(std::string& out, std::int32_t value) {
    const auto bytes = ODSocket::getBytes(value, true);
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

// Runs when the last reference goes. Closing earlier would let the system give the same number to
// another file while a call still uses it.
ODSocket::Descriptor::~Descriptor() { ::close(fd); }

ODSocket::ODSocket(int fd) {
    if (fd >= 0) m_descriptor = std::make_shared<Descriptor>(fd);
}

ODSocket& ODSocket::operator=(int fd) {
    // After the swap, next holds the old descriptor. It is declared before the lock and so
    // destroyed after it: a close happens outside the mutex.
    std::shared_ptr<Descriptor> next = fd >= 0 ? std::make_shared<Descriptor>(fd) : nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_descriptor.swap(next);
    return *this;
}

// The copy shares the connection but has its own timeout from here on.
ODSocket::ODSocket(const ODSocket& other)
    : m_descriptor(other.current()), m_readTimeoutMs(other.m_readTimeoutMs.load()) {}

ODSocket& ODSocket::operator=(const ODSocket& other) {
    if (this == &other) return *this;
    m_readTimeoutMs = other.m_readTimeoutMs.load();
    // other's mutex is released before this one is taken. Holding both could deadlock when two
    // threads assign a = b and b = a.
    std::shared_ptr<Descriptor> next = other.current();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_descriptor.swap(next);
    return *this;
}

std::shared_ptr<ODSocket::Descriptor> ODSocket::current() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A copy closed elsewhere: this one lets go too, so the descriptor is not kept open by it.
    if (m_descriptor && m_descriptor->closed.load()) m_descriptor.reset();
    return m_descriptor;
}

// The number is only lent: no reference is kept after the return, so it can be closed while the
// caller holds it.
ODSocket::operator int() const {
    const auto d = current();
    return d ? d->fd : kNoSocket;
}

bool ODSocket::Create(int domain, int type, int protocol) {
    // The old connection goes first, so a failed Create leaves no socket at all.
    Close();
    const int fd = ::socket(domain, type | SOCK_CLOEXEC, protocol);
    *this = fd;
    return fd >= 0;
}

// Takes a numeric IPv4 address only; names are not looked up. After a failure the descriptor stays
// open until Close, Create or the last owner's end.
bool ODSocket::Connect(const std::string& ip, unsigned short port, int timeoutMs) {
    const auto d = current();
    if (!d) return false;
    const int fd = d->fd;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, ip.c_str(), &addr.sin_addr) != 1) return false;

    // Non-blocking connect so the wait is bounded; the socket is blocking again afterwards.
    const int oldFlags = ::fcntl(fd, F_GETFL, 0);
    if (oldFlags < 0 || ::fcntl(fd, F_SETFL, oldFlags | O_NONBLOCK) < 0) return false;
    bool connected = false;
    int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    if (rc == 0) {
        connected = true;
    } else if (errno == EINPROGRESS) {
        // Fixed once, so that interrupted polls do not start the whole timeout again.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0) break;
            pollfd p{fd, POLLOUT, 0};
            rc = ::poll(&p, 1, static_cast<int>(left));
            if (rc < 0 && errno == EINTR) continue;
            if (rc > 0) {
                // Writable means only that the attempt has ended; SO_ERROR tells success (0) from
                // a refusal.
                int error = 0;
                socklen_t len = sizeof error;
                connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
            }
            break;
        }
    }
    ::fcntl(fd, F_SETFL, oldFlags);
    return connected;
}

bool ODSocket::sendAll(int fd, const std::string& bytes, int flags) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a lost peer
        // into an error instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, flags | MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Part of a frame is on the wire: nothing sent later could be read correctly.
            if (sent > 0) ::shutdown(fd, SHUT_RDWR);
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Frame with one length. 5 bytes of data go out as 0, 0, 0, 5 and the data; the result is 9, as it
// counts the prefix.
int ODSocket::Send(const char* data, int length, int flags) {
    if (length < 0 || length > kMaxHeaderLength || (length > 0 && data == nullptr)) return -1;
    const auto d = current();
    if (!d) return -1;
    std::string frame;
    frame.reserve(4 + static_cast<std::size_t>(length));
    appendInt(frame, length);
    frame.append(data ? data : "", static_cast<std::size_t>(length));
    return sendAll(d->fd, frame, flags) ? static_cast<int>(frame.size()) : -1;
}

int ODSocket::SendRecrod(const char* header, int headerLength, const char* body, int bodyLength, int flags) {
    if (headerLength < 0 || headerLength > kMaxHeaderLength || bodyLength < 0 || bodyLength > kMaxBodyLength ||
        (headerLength > 0 && header == nullptr) || (bodyLength > 0 && body == nullptr))
        return -1;
    const auto d = current();
    if (!d) return -1;
    std::string frame;
    frame.reserve(8 + static_cast<std::size_t>(headerLength) + static_cast<std::size_t>(bodyLength));
    // The total covers header and body but neither length field. Header 10 and body 200 give 210,
    // then 10, and a result of 218.
    appendInt(frame, headerLength + bodyLength);
    appendInt(frame, headerLength);
    frame.append(header ? header : "", static_cast<std::size_t>(headerLength));
    frame.append(body ? body : "", static_cast<std::size_t>(bodyLength));
    return sendAll(d->fd, frame, flags) ? static_cast<int>(frame.size()) : -1;
}

// With a timeout of 0 this is simply now, so callers pass hasDeadline along to have it ignored.
std::chrono::steady_clock::time_point ODSocket::deadlineFromNow() const {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(m_readTimeoutMs.load());
}

namespace {

// Waits until the descriptor is readable or the deadline passed: 1 readable, 0 timed out, -1 error.
int waitReadable(int fd, bool hasDeadline, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        int wait = -1;
        if (hasDeadline) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0) return 0;
            // Capped so that the value fits poll's int; when a capped wait runs out, the loop
            // computes the rest and waits again.
            wait = left > 1000000 ? 1000000 : static_cast<int>(left);
        }
        pollfd p{fd, POLLIN, 0};
        const int rc = ::poll(&p, 1, wait);
        if (rc < 0 && errno == EINTR) continue;
        if (rc < 0) return -1;
        if (rc > 0) return 1;  // data, end of stream, hang-up or error: the receive tells which
    }
}

}  // namespace

// Gives the byte count, 0 when the peer closed, or -1. A timeout is -1 with errno EAGAIN.
int ODSocket::Recv(char* buffer, int length, int flags) {
    if (length < 0 || (length > 0 && buffer == nullptr)) return -1;
    const auto d = current();
    if (!d) return -1;
    const bool hasDeadline = m_readTimeoutMs.load() > 0;
    const int ready = waitReadable(d->fd, hasDeadline, deadlineFromNow());
    if (ready == 0) errno = EAGAIN;
    if (ready <= 0) return -1;
    if (flags & MSG_WAITALL) {
        // Waiting for the whole length is done here, so the deadline holds for all of it; what came
        // before the peer closed or the time ran out is returned, as the flag does on an interruption.
        const auto deadline = deadlineFromNow();
        std::size_t got = 0;
        const auto wanted = static_cast<std::size_t>(length);
        while (got < wanted) {
            // The wait above already found the socket readable, so the first receive needs no
            // second one.
            const int wait = got == 0 ? 1 : waitReadable(d->fd, hasDeadline, deadline);
            if (wait <= 0) {
                if (got > 0) break;
                if (wait == 0) errno = EAGAIN;
                return -1;
            }
            // The flag is taken out because the system's own wait for the full length would ignore
            // the deadline.
            const ssize_t n = ::recv(d->fd, buffer + got, wanted - got, flags & ~MSG_WAITALL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (got == 0) return n == 0 && !d->closed.load() ? 0 : -1;
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        if (d->closed.load()) return -1;
        return static_cast<int>(got);
    }
    ssize_t n;
    do {
        n = ::recv(d->fd, buffer, static_cast<std::size_t>(length), flags);
    } while (n < 0 && errno == EINTR);
    // A local close shuts the connection down, which reads as the end of the stream: it is a failure of
    // this receive, not the peer closing.
    if (n <= 0 && d->closed.load()) return -1;
    return static_cast<int>(n);
}

// The result tells whether the stream stopped before the first byte or inside the field, which
// decides if the connection is still usable. A length of 0 gives All at once.
ODSocket::Read ODSocket::recvAll(int fd, char* buffer, std::size_t length, bool hasDeadline,
                                 std::chrono::steady_clock::time_point deadline) {
    std::size_t got = 0;
    while (got < length) {
        const int ready = waitReadable(fd, hasDeadline, deadline);
        if (ready == 0) return got == 0 ? Read::TimedOutBefore : Read::TimedOutInside;
        if (ready < 0) return Read::Error;
        const ssize_t n = ::recv(fd, buffer + got, length - got, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) return Read::Error;
        if (n == 0) return got == 0 ? Read::ClosedBefore : Read::ClosedInside;
        got += static_cast<std::size_t>(n);
    }
    return Read::All;
}

// Voice frames carry two lengths, other forms one. The caller's frame is changed only on Ok.
ODSocket::RecvStatus ODSocket::RecvFrame(FrameForm form, Frame& frame) {
    const auto d = current();
    if (!d) return RecvStatus::Failed;
    const int fd = d->fd;
    const bool hasDeadline = m_readTimeoutMs.load() > 0;
    // One deadline for the whole frame: a peer sending single bytes cannot stretch it.
    const auto deadline = deadlineFromNow();
    auto refuse = [fd] {
        ::shutdown(fd, SHUT_RDWR);
        return RecvStatus::ProtocolError;
    };
    // What a read that did not get all its bytes means; inside tells whether part of the frame came.
    auto failed = [&](Read r, bool inside) {
        // Close on any copy shuts the connection down, which looks like the peer closing.
        if (d->closed.load()) return RecvStatus::Failed;
        switch (r) {
            case Read::ClosedBefore: return inside ? RecvStatus::Truncated : RecvStatus::Closed;
            case Read::ClosedInside: return RecvStatus::Truncated;
            case Read::TimedOutBefore:
            case Read::TimedOutInside:
                // Part of a frame is gone from the stream: what follows cannot be read any more.
                if (inside || r == Read::TimedOutInside) ::shutdown(fd, SHUT_RDWR);
                return RecvStatus::TimedOut;
            default: return RecvStatus::Failed;
        }
    };

    unsigned char field[4];
    Read rc = recvAll(fd, reinterpret_cast<char*>(field), sizeof field, hasDeadline, deadline);
    if (rc != Read::All) return failed(rc, false);
    const std::int32_t total = getInt(field, true);
    if (total < 0) return refuse();

    // In the one-length form the whole payload is the header and the body stays empty.
    std::int32_t headerLength = total;
    std::int32_t bodyLength = 0;
    if (form == FrameForm::Voice) {
        rc = recvAll(fd, reinterpret_cast<char*>(field), sizeof field, hasDeadline, deadline);
        if (rc != Read::All) return failed(rc, true);
        headerLength = getInt(field, true);
        // With a total of 210, a header of 10 leaves 200 for the body; 211 would make it negative
        // and is refused.
        if (headerLength < 0 || headerLength > total) return refuse();
        bodyLength = total - headerLength;
    }
    if (headerLength > kMaxReceivedHeaderLength || bodyLength > kMaxBodyLength) return refuse();

    std::string header(static_cast<std::size_t>(headerLength), '\0');
    std::string body(static_cast<std::size_t>(bodyLength), '\0');
    if (headerLength > 0 && (rc = recvAll(fd, header.data(), header.size(), hasDeadline, deadline)) != Read::All)
        return failed(rc, true);
    if (bodyLength > 0 && (rc = recvAll(fd, body.data(), body.size(), hasDeadline, deadline)) != Read::All)
        return failed(rc, true);
    frame.header = std::move(header);
    frame.body = std::move(body);
    return RecvStatus::Ok;
}

int ODSocket::Close() {
    std::shared_ptr<Descriptor> d;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        d.swap(m_descriptor);
    }
    // The flag is set before the shutdown, so a receive woken by it reports a local close, not the
    // peer's. Of several copies closing, only the first gets 0.
    if (!d || d->closed.exchange(true)) return -1;
    ::shutdown(d->fd, SHUT_RDWR);
    return 0;  // the descriptor is closed here, or by the last call still using it
}

std::array<unsigned char, 4> ODSocket::getBytes(std::int32_t value, bool bigEndian) {
    // Unsigned, so shifting a negative value is well defined. 258 gives 0, 0, 1, 2 big-endian and
    // 2, 1, 0, 0 otherwise.
    const auto u = static_cast<std::uint32_t>(value);
    std::array<unsigned char, 4> b{};
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
        b[static_cast<std::size_t>(i)] = static_cast<unsigned char>((u >> shift) & 0xFF);
    }
    return b;
}

// Reverses getBytes. Four bytes of 0xFF give -1, which is why RecvFrame tests its lengths for
// negative values.
std::int32_t ODSocket::getInt(const unsigned char* bytes, bool bigEndian) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
        u |= static_cast<std::uint32_t>(bytes[i]) << shift;
    }
    return static_cast<std::int32_t>(u);
}
