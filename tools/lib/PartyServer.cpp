// Test party server over loopback TCP: one accept-and-read thread, writes from the caller's thread.
#include "PartyServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

// Same caps as the game's client, so a script can probe both sides of them.
constexpr std::uint32_t kMaxHeader = 64 * 1024;
constexpr std::uint32_t kMaxBody = 2 * 1024 * 1024;

std::uint32_t readBigEndian(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

auto deadlineAfter(double seconds) {
    return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(seconds));
}

}  // namespace

PartyServer::PartyServer(Form incoming) : m_incoming(incoming) {}

PartyServer::~PartyServer() { stop(); }

std::string PartyServer::bigEndian(std::uint32_t value) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * (3 - i))) & 0xFF);
    return out;
}

std::string PartyServer::messageFrame(std::string_view json) {
    return bigEndian(static_cast<std::uint32_t>(json.size())) + std::string(json);
}

std::string PartyServer::voiceFrame(std::string_view header, std::string_view body) {
    return bigEndian(static_cast<std::uint32_t>(header.size() + body.size())) +
           bigEndian(static_cast<std::uint32_t>(header.size())) + std::string(header) + std::string(body);
}

int PartyServer::start() {
    if (m_listen >= 0) return m_port;
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) return -1;
    int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listen, 4) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(m_listen);
        m_listen = -1;
        return -1;
    }
    m_port = ntohs(addr.sin_port);
    m_stopping = false;
    m_thread = std::thread([this] { run(); });
    return m_port;
}

void PartyServer::stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        if (m_client >= 0) ::shutdown(m_client, SHUT_RDWR);
    }
    if (m_listen >= 0) ::shutdown(m_listen, SHUT_RDWR);
    if (m_thread.joinable()) m_thread.join();
    if (m_listen >= 0) ::close(m_listen);
    m_listen = -1;
}

void PartyServer::run() {
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping) return;
        }
        // Polls so that stop() is seen even where shutdown does not wake a blocked accept.
        pollfd p{m_listen, POLLIN, 0};
        const int ready = ::poll(&p, 1, 50);
        if (ready <= 0) continue;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        serve(fd);
    }
}

void PartyServer::serve(int fd) {
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) {
            ::close(fd);
            return;
        }
        m_client = fd;
        ++m_accepted;
        m_pending.clear();
    }
    m_changed.notify_all();
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.append(buffer, static_cast<std::size_t>(n));
        m_pending.append(buffer, static_cast<std::size_t>(n));
        const bool ok = parsePending();
        m_changed.notify_all();
        if (!ok) {
            ::shutdown(fd, SHUT_RDWR);
            break;
        }
    }
    {
        // Closed under the write lock too, so a send in progress never writes to a reused descriptor number.
        std::lock_guard<std::mutex> writing(m_writeMutex);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_client = -1;
        ::close(fd);
    }
    m_changed.notify_all();
}

bool PartyServer::parsePending() {
    for (;;) {
        if (m_pending.size() < 4) return true;
        const std::uint32_t total = readBigEndian(m_pending, 0);
        Form form = m_incoming;
        if (form == Form::Auto) {
            if (total == 0) {
                form = Form::Message;
            } else if (m_pending.size() < 5) {
                return true;
            } else {
                form = m_pending[4] == '\0' ? Form::Voice : Form::Message;
            }
        }
        Frame frame;
        frame.form = form;
        std::size_t frameSize;
        if (form == Form::Message) {
            if (total > kMaxHeader) {
                m_protocolError = "message length " + std::to_string(total) + " over the cap";
                return false;
            }
            frameSize = 4 + total;
            if (m_pending.size() < frameSize) return true;
            frame.header = m_pending.substr(4, total);
        } else {
            if (m_pending.size() < 8) return true;
            const std::uint32_t header = readBigEndian(m_pending, 4);
            if (header > total || header > kMaxHeader || total - header > kMaxBody) {
                m_protocolError = "voice lengths " + std::to_string(total) + "/" + std::to_string(header) + " refused";
                return false;
            }
            frameSize = 8 + static_cast<std::size_t>(total);
            if (m_pending.size() < frameSize) return true;
            frame.header = m_pending.substr(8, header);
            frame.body = m_pending.substr(8 + header, total - header);
        }
        m_frames.push_back(std::move(frame));
        m_pending.erase(0, frameSize);
    }
}

bool PartyServer::waitForClient(double seconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_until(lock, deadlineAfter(seconds), [this] { return m_client >= 0; });
}

bool PartyServer::send(std::string_view bytes) {
    // The state lock is not held while writing, so the reading thread keeps recording a client that sends
    // while this write waits for it to read.
    std::lock_guard<std::mutex> writing(m_writeMutex);
    int fd;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        fd = m_client;
    }
    return fd >= 0 && writeAll(fd, bytes.data(), bytes.size());
}

bool PartyServer::sendSplit(std::string_view bytes, const std::vector<std::size_t>& pieces) {
    std::size_t at = 0;
    for (std::size_t piece : pieces) {
        if (at >= bytes.size()) break;
        const std::size_t n = std::min(piece, bytes.size() - at);
        if (!send(bytes.substr(at, n))) return false;
        at += n;
        // A real pause: the pieces must reach the client as separate arrivals.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return at >= bytes.size() || send(bytes.substr(at));
}

bool PartyServer::sendJoined(const std::vector<std::string>& frames) {
    std::string joined;
    for (const auto& f : frames) joined += f;
    return send(joined);
}

bool PartyServer::sendCut(std::string_view bytes, std::size_t keep) {
    const bool ok = send(bytes.substr(0, std::min(keep, bytes.size())));
    closeClient();
    return ok;
}

void PartyServer::closeClient() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Shutdown only: the reading thread owns the descriptor and closes it when its read ends.
    if (m_client >= 0) ::shutdown(m_client, SHUT_RDWR);
}

std::vector<PartyServer::Frame> PartyServer::frames() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

std::string PartyServer::receivedBytes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

bool PartyServer::waitForFrames(std::size_t count, double seconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_until(lock, deadlineAfter(seconds), [&] { return m_frames.size() >= count; });
}

bool PartyServer::waitForClientGone(double seconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_until(lock, deadlineAfter(seconds), [this] { return m_accepted > 0 && m_client < 0; });
}

std::string PartyServer::protocolError() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_protocolError;
}

int PartyServer::connectionsAccepted() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accepted;
}
