// Party-connection socket: frames written whole, frames read whole, lengths checked before anything is allocated.
#include "net/ODSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

void appendInt(std::string& out, std::int32_t value) {
    const auto bytes = ODSocket::getBytes(value, true);
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

bool ODSocket::Create(int domain, int type, int protocol) {
    if (isOpen()) Close();
    m_sock = ::socket(domain, type | SOCK_CLOEXEC, protocol);
    return m_sock >= 0;
}

bool ODSocket::Connect(const std::string& ip, unsigned short port, int timeoutMs) {
    if (!isOpen()) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, ip.c_str(), &addr.sin_addr) != 1) return false;

    // Non-blocking connect so the wait is bounded; the socket is blocking again afterwards.
    const int oldFlags = ::fcntl(m_sock, F_GETFL, 0);
    if (oldFlags < 0 || ::fcntl(m_sock, F_SETFL, oldFlags | O_NONBLOCK) < 0) return false;
    bool connected = false;
    int rc = ::connect(m_sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    if (rc == 0) {
        connected = true;
    } else if (errno == EINPROGRESS) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0) break;
            pollfd p{m_sock, POLLOUT, 0};
            rc = ::poll(&p, 1, static_cast<int>(left));
            if (rc < 0 && errno == EINTR) continue;
            if (rc > 0) {
                int error = 0;
                socklen_t len = sizeof error;
                connected = ::getsockopt(m_sock, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
            }
            break;
        }
    }
    ::fcntl(m_sock, F_SETFL, oldFlags);
    return connected;
}

bool ODSocket::sendAll(const std::string& bytes, int flags) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(m_sock, bytes.data() + sent, bytes.size() - sent, flags | MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Part of a frame is on the wire: nothing sent later could be read correctly.
            if (sent > 0) ::shutdown(m_sock, SHUT_RDWR);
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

int ODSocket::Send(const char* data, int length, int flags) {
    if (!isOpen() || length < 0 || length > kMaxHeaderLength || (length > 0 && data == nullptr)) return -1;
    std::string frame;
    frame.reserve(4 + static_cast<std::size_t>(length));
    appendInt(frame, length);
    frame.append(data ? data : "", static_cast<std::size_t>(length));
    return sendAll(frame, flags) ? static_cast<int>(frame.size()) : -1;
}

int ODSocket::SendRecrod(const char* header, int headerLength, const char* body, int bodyLength, int flags) {
    if (!isOpen() || headerLength < 0 || headerLength > kMaxHeaderLength || bodyLength < 0 ||
        bodyLength > kMaxBodyLength || (headerLength > 0 && header == nullptr) || (bodyLength > 0 && body == nullptr))
        return -1;
    std::string frame;
    frame.reserve(8 + static_cast<std::size_t>(headerLength) + static_cast<std::size_t>(bodyLength));
    appendInt(frame, headerLength + bodyLength);
    appendInt(frame, headerLength);
    frame.append(header ? header : "", static_cast<std::size_t>(headerLength));
    frame.append(body ? body : "", static_cast<std::size_t>(bodyLength));
    return sendAll(frame, flags) ? static_cast<int>(frame.size()) : -1;
}

int ODSocket::Recv(char* buffer, int length, int flags) {
    if (!isOpen() || length < 0 || (length > 0 && buffer == nullptr)) return -1;
    ssize_t n;
    do {
        n = ::recv(m_sock, buffer, static_cast<std::size_t>(length), flags);
    } while (n < 0 && errno == EINTR);
    return static_cast<int>(n);
}

int ODSocket::recvAll(char* buffer, std::size_t length) {
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::recv(m_sock, buffer + got, length - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) return got == 0 ? 0 : -2;
        got += static_cast<std::size_t>(n);
    }
    return 1;
}

ODSocket::RecvStatus ODSocket::RecvFrame(FrameForm form, Frame& frame) {
    if (!isOpen()) return RecvStatus::Failed;
    // Maps a read inside the frame: the peer closing there cuts the frame short.
    auto inside = [](int rc) { return rc == 0 || rc == -2 ? RecvStatus::Truncated : RecvStatus::Failed; };
    auto refuse = [this] {
        ::shutdown(m_sock, SHUT_RDWR);
        return RecvStatus::ProtocolError;
    };

    unsigned char field[4];
    int rc = recvAll(reinterpret_cast<char*>(field), sizeof field);
    if (rc == 0) return RecvStatus::Closed;
    if (rc == -2) return RecvStatus::Truncated;
    if (rc < 0) return RecvStatus::Failed;
    const std::int32_t total = getInt(field, true);
    if (total < 0) return refuse();

    std::int32_t headerLength = total;
    std::int32_t bodyLength = 0;
    if (form == FrameForm::Voice) {
        rc = recvAll(reinterpret_cast<char*>(field), sizeof field);
        if (rc != 1) return inside(rc);
        headerLength = getInt(field, true);
        if (headerLength < 0 || headerLength > total) return refuse();
        bodyLength = total - headerLength;
    }
    if (headerLength > kMaxHeaderLength || bodyLength > kMaxBodyLength) return refuse();

    std::string header(static_cast<std::size_t>(headerLength), '\0');
    std::string body(static_cast<std::size_t>(bodyLength), '\0');
    if (headerLength > 0 && (rc = recvAll(header.data(), header.size())) != 1) return inside(rc);
    if (bodyLength > 0 && (rc = recvAll(body.data(), body.size())) != 1) return inside(rc);
    frame.header = std::move(header);
    frame.body = std::move(body);
    return RecvStatus::Ok;
}

int ODSocket::Close() {
    if (!isOpen()) return -1;
    ::shutdown(m_sock, SHUT_RDWR);
    ::close(m_sock);
    m_sock = kNoSocket;
    return 0;
}

std::array<unsigned char, 4> ODSocket::getBytes(std::int32_t value, bool bigEndian) {
    const auto u = static_cast<std::uint32_t>(value);
    std::array<unsigned char, 4> b{};
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
        b[static_cast<std::size_t>(i)] = static_cast<unsigned char>((u >> shift) & 0xFF);
    }
    return b;
}

std::int32_t ODSocket::getInt(const unsigned char* bytes, bool bigEndian) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
        u |= static_cast<std::uint32_t>(bytes[i]) << shift;
    }
    return static_cast<std::int32_t>(u);
}
