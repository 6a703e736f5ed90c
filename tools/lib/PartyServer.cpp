// Test party server over loopback TCP: one accept-and-read thread, writes from the caller's thread.
#include "PartyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

// Same caps as the game's client, so a script can probe both sides of them.
constexpr std::uint32_t kMaxHeader = 64 * 1024;
// Applies to the body of a voice frame alone, that is the total length minus the header length.
// Both caps are inclusive, so a header of exactly 65536 bytes passes and one of 65537 is refused.
constexpr std::uint32_t kMaxBody = 2 * 1024 * 1024;

// Needs four bytes from at onward; parsePending() checks the size before calling. The cast to
// unsigned char keeps a byte of 0x80 or more from being sign-extended over the higher bits. Bytes
// 00 00 01 02 give 258.
std::uint32_t readBigEndian(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// Loops because send() may take part of the data. MSG_NOSIGNAL turns a write to a closed
// connection into an error return instead of a SIGPIPE that would end the process. After false,
// some of the bytes may already have gone out.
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

// Made once per wait, so repeated wake-ups do not lengthen the timeout, and taken from the steady
// clock, so a change of the system time does not matter. The cast is needed because the seconds
// may be fractional: 0.25 becomes 250 ms.
auto deadlineAfter(double seconds) {
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

// The form chosen here governs how parsePending() splits what the client sends. Frames going out
// are built by the caller in either form.
PartyServer::PartyServer(Form incoming) : m_incoming(incoming) {}

// The thread must be joined before the members go away; destroying a joinable std::thread ends the
// process.
PartyServer::~PartyServer() { stop(); }

// Highest byte first, with shifts of 24, 16, 8 and 0 bits: 258 becomes 00 00 01 02. The inverse of
// readBigEndian().
std::string PartyServer::bigEndian(std::uint32_t value) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * (3 - i))) & 0xFF);
    return out;
}

// The length counts the bytes of the JSON, not its characters and not the four length bytes
// themselves.
std::string PartyServer::messageFrame(std::string_view json) {
    return bigEndian(static_cast<std::uint32_t>(json.size())) + std::string(json);
}

// The first length covers header and body together, the second the header alone; neither counts
// the eight length bytes. A 10-byte header with a 5-byte body gives lengths 15 and 10 and a frame
// of 23 bytes.
std::string PartyServer::voiceFrame(std::string_view header, std::string_view body) {
    return bigEndian(static_cast<std::uint32_t>(header.size() + body.size())) +
           bigEndian(static_cast<std::uint32_t>(header.size())) + std::string(header) + std::string(body);
}

// Calling it while the server is already listening returns the same port. Failure at any step
// leaves m_listen at -1, so start() can be tried again.
int PartyServer::start() {
    if (m_listen >= 0) return m_port;
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) return -1;
    int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname() below then writes the chosen one back
    // into addr.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listen, 4) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(m_listen);
        m_listen = -1;
        return -1;
    }
    m_port = ntohs(addr.sin_port);
    // Cleared before the thread exists, since run() returns at once when it finds the flag still
    // set from an earlier stop().
    m_stopping = false;
    m_thread = std::thread([this] { run(); });
    return m_port;
}

// May be called twice or without a start(): the descriptor checks and joinable() make each step a
// no-op then. The frames, counters and raw bytes gathered so far are kept.
void PartyServer::stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        // Ends a recv() or a send() blocked on the connection, without which the join below could
        // wait as long as the client stays silent.
        if (m_client >= 0) ::shutdown(m_client, SHUT_RDWR);
    }
    if (m_listen >= 0) ::shutdown(m_listen, SHUT_RDWR);
    if (m_thread.joinable()) m_thread.join();
    // Closed after the join, because run() uses m_listen until it returns.
    if (m_listen >= 0) ::close(m_listen);
    m_listen = -1;
}

// Serves one client at a time: serve() runs on this same thread, so a second connection waits in
// the listen queue until the first has ended.
void PartyServer::run() {
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping) return;
        }
        // Polls so that stop() is seen even where shutdown does not wake a blocked accept.
        pollfd p{m_listen, POLLIN, 0};
        const int ready = ::poll(&p, 1, 50);
        // A timeout or an interrupted poll goes back to the m_stopping check, so an idle thread
        // looks at the flag about every 50 ms.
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
        // The flag is tested and m_client set under one lock. A stop() therefore either comes
        // first and is seen here, or comes later and finds the descriptor to shut down.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) {
            ::close(fd);
            return;
        }
        m_client = fd;
        ++m_accepted;
        // Half a frame left by the previous connection must not be joined to the first bytes of
        // this one.
        m_pending.clear();
    }
    m_changed.notify_all();
    char buffer[16 * 1024];
    for (;;) {
        // Returns 0 when the client closes, and also after stop() or closeClient() has shut the
        // socket down, so all of these leave the loop the same way. Reads need not match frames;
        // m_pending carries the remainder over to the next round.
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        std::vector<std::string> answers;
        bool end = false;
        bool ok;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_received.append(buffer, static_cast<std::size_t>(n));
            m_pending.append(buffer, static_cast<std::size_t>(n));
            // Runs under the state lock and leaves any room answers in m_answers. They are swapped
            // out here and sent after the lock is released, because send() takes the same
            // non-recursive mutex and would deadlock.
            ok = parsePending();
            answers.swap(m_answers);
            end = m_endAfterAnswers;
            m_endAfterAnswers = false;
        }
        m_changed.notify_all();
        // Written without the state lock, as a test's own sends are, in one write; the bytes count as
        // received once they are answered, so a reader of both counters never sees a question taken
        // and its answer not yet under way.
        std::string joined;
        for (const std::string& answer : answers) joined += answer;
        // The result can be ignored: if the client is gone, the next recv() ends the loop.
        if (!joined.empty()) send(joined);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bytesReceived += static_cast<std::uint64_t>(n);
        }
        // Checked after the send, so answers to good frames that came before a refused one, or
        // before a "104", are still written.
        if (!ok || end) {
            ::shutdown(fd, SHUT_RDWR);
            break;
        }
    }
    {
        // Closed under the write lock too, so a send in progress never writes to a reused descriptor number.
        std::lock_guard<std::mutex> writing(m_writeMutex);
        // The write mutex is taken before the state mutex, in the same order as in send(); the
        // reverse order here could deadlock with a sender.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_client = -1;
        ::close(fd);
    }
    m_changed.notify_all();
}

// Takes every complete frame off the front of m_pending. Returns true when more bytes are needed
// and false when a length is over its cap, after which serve() drops the connection. The caller
// must hold m_mutex.
bool PartyServer::parsePending() {
    for (;;) {
        if (m_pending.size() < 4) return true;
        const std::uint32_t total = readBigEndian(m_pending, 0);
        Form form = m_incoming;
        if (form == Form::Auto) {
            // A zero length has no fifth byte to look at, so it counts as an empty message.
            if (total == 0) {
                form = Form::Message;
            } else if (m_pending.size() < 5) {
                return true;
            } else {
                // The fifth byte tells the forms apart. In a voice frame it is the top byte of the
                // header length, which is zero for any length within the 65536 cap; in a message
                // it is the first character of the JSON, such as '{'.
                form = m_pending[4] == '\0' ? Form::Voice : Form::Message;
            }
        }
        Frame frame;
        frame.form = form;
        std::size_t frameSize;
        if (form == Form::Message) {
            // Tested before waiting for the payload, so an oversized length is refused as soon as
            // it can be read. Nothing is erased from m_pending then; the next connection clears
            // it.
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
            // The first test must come before the subtraction, as total - header is unsigned and
            // would wrap to a huge value when the header length is larger.
            if (header > total || header > kMaxHeader || total - header > kMaxBody) {
                m_protocolError = "voice lengths " + std::to_string(total) + "/" + std::to_string(header) + " refused";
                return false;
            }
            frameSize = 8 + static_cast<std::size_t>(total);
            if (m_pending.size() < frameSize) return true;
            frame.header = m_pending.substr(8, header);
            // With total 15 and header 10, the header is bytes 8 to 17 and the body the 5 bytes
            // from 18 on.
            frame.body = m_pending.substr(8 + header, total - header);
        }
        // Answered before the move below, which would leave the frame's strings unspecified. The
        // frame is recorded whether or not it gets an answer.
        if (m_room) answerInRoom(frame);
        m_frames.push_back(std::move(frame));
        m_pending.erase(0, frameSize);
    }
}

// Returns at once when a client is already connected, and false on timeout. A client that came and
// left before the call does not count.
bool PartyServer::waitForClient(double seconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_until(lock, deadlineAfter(seconds), [this] { return m_client >= 0; });
}

// Holding the write mutex for the whole write keeps bytes from the caller and answers from the
// reading thread from mixing within a frame. Returns false without a client or when the write
// fails.
bool PartyServer::send(std::string_view bytes) {
    // The state lock is not held while writing, so the reading thread keeps recording a client that sends
    // while this write waits for it to read.
    std::lock_guard<std::mutex> writing(m_writeMutex);
    int fd;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        fd = m_client;
    }
    if (fd < 0 || !writeAll(fd, bytes.data(), bytes.size())) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counted after the whole write; a write that fails midway adds nothing, even if part of it
    // reached the client.
    m_bytesSent += bytes.size();
    return true;
}

// Packs copies of the frame into writes of about 1 MiB. A 100-byte frame fits 10485 times, so
// 25000 copies go out as 10485, 10485 and 4030. Other senders can get in between two writes, but
// on a frame boundary.
bool PartyServer::flood(std::string_view frame, std::size_t count) {
    // Also keeps the division below from dividing by zero.
    if (frame.empty()) return count == 0 || hasClient();
    // At least one copy per write, for a frame larger than 1 MiB.
    const std::size_t perWrite = std::max<std::size_t>(1, (1u << 20) / frame.size());
    std::string chunk;
    for (std::size_t i = 0; i < std::min(perWrite, count); ++i) chunk.append(frame);
    for (std::size_t sent = 0; sent < count;) {
        const std::size_t n = std::min(perWrite, count - sent);
        if (!send(std::string_view(chunk).substr(0, n * frame.size()))) return false;
        sent += n;
    }
    return true;
}

// Read when a "103" is answered, so a change shows at the next room entry and not in a room
// already sent.
void PartyServer::setExtraGuests(int count) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_extraGuests = count;
}

// Sends the listed piece sizes in turn and then whatever is left in one write: 10 bytes with
// pieces 1 and 3 go out as 1, 3 and 6. Sizes beyond the end are clipped or skipped.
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

// One write for all frames, so the client may find several of them in a single read.
bool PartyServer::sendJoined(const std::vector<std::string>& frames) {
    std::string joined;
    for (const auto& f : frames) joined += f;
    return send(joined);
}

// Closes the connection even when the send failed. A keep beyond the size sends everything before
// closing.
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

// The raw stream, including bytes of unfinished or refused frames that never show up in frames().
std::string PartyServer::receivedBytes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

// Lags behind receivedBytes() while answers are being written, because serve() adds to it after
// sending them. clearFrames() does not reset it.
std::uint64_t PartyServer::bytesReceivedInAll() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytesReceived;
}

std::uint64_t PartyServer::bytesSentInAll() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytesSent;
}

bool PartyServer::hasClient() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_client >= 0;
}

// Leaves m_pending alone, so a frame that has half arrived is still completed and recorded
// afterwards.
void PartyServer::clearFrames() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frames.clear();
    m_received.clear();
}

// Counts frames from all connections since the last clearFrames(), not just those that arrive
// during the wait.
bool PartyServer::waitForFrames(std::size_t count, double seconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_until(lock, deadlineAfter(seconds), [&] { return m_frames.size() >= count; });
}

bool PartyServer::waitForClientGone(double seconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Without the m_accepted test, the wait would succeed before any client had ever connected.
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

// ---- room mode ----

namespace {

// A file that cannot be opened gives an empty text, which the callers' JSON parsing then turns
// into a discarded value.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Brings strings and other values to one textual form: "103" and 103 both give 103. The fallback
// stands in for an absent key or a non-object, not for a null value, which gives the text null.
std::string textOf(const nlohmann::json& object, const char* key, const char* fallback = "") {
    if (!object.is_object() || !object.contains(key)) return fallback;
    const nlohmann::json& value = object[key];
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void PartyServer::enableRoom(const std::string& dataDir) {
    // The host's club 20001: its placed and stored furniture in the keys a room gives, and its size.
    nlohmann::json builds = nlohmann::json::array();
    // The false argument makes a parse error yield a discarded value instead of an exception; the
    // object check below then fails and the room gets just the two built-in pieces.
    const nlohmann::json club =
        nlohmann::json::parse(fileText(dataDir + "/replies/getBuilds/20001.json"), nullptr, false);
    if (club.is_object() && club.contains("p") && club["p"].is_array())
        for (const nlohmann::json& item : club["p"])
            builds.push_back({{"id", textOf(item, "i")},
                              {"code", textOf(item, "c")},
                              {"pack", textOf(item, "p", "0")},
                              {"x", textOf(item, "x", "0")},
                              {"y", textOf(item, "y", "0")},
                              {"dire", textOf(item, "d", "0")}});
    // The party's own bar counter with its bartender, where the guests buy the party's drinks.
    builds.push_back({{"id", "9190"}, {"code", "bt01"}, {"pack", "0"}, {"x", "14"}, {"y", "4"}, {"dire", "0"}});
    // Its dance floor, under which the room's light show runs.
    builds.push_back({{"id", "9191"}, {"code", "wc01"}, {"pack", "0"}, {"x", "13"}, {"y", "12"}, {"dire", "0"}});
    const nlohmann::json host = nlohmann::json::parse(fileText(dataDir + "/players/20001.json"), nullptr, false);
    nlohmann::json res =
        host.is_object() && host.contains("p") && host["p"].is_object() ? host["p"]["resOfPlayer"] : nlohmann::json();
    const nlohmann::json size = {{"col", textOf(res, "col", "20")},
                                 {"row", textOf(res, "row", "20")},
                                 {"sceneLevel", textOf(res, "sceneLevel", "1")}};
    // Taken after the files are read and parsed, so the reading thread is not held up by them.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_room = true;
    // Kept as text and parsed again for each "103" answer.
    m_roomBuilds = builds.dump();
    m_roomSize = size.dump();
}

// The payload is pasted in unparsed, so it must be valid JSON; an empty one becomes {}. Both
// numbers are written as strings: id 108 with ret 0 starts {"ret":"0","method":"108". The frame
// has the voice form even without a body.
std::string PartyServer::serverFrame(int id, std::string_view payloadJson, std::string_view body, int ret) {
    const std::string header = "{\"ret\":\"" + std::to_string(ret) + "\",\"method\":\"" + std::to_string(id) +
                               "\",\"p\":" + std::string(payloadJson.empty() ? "{}" : payloadJson) + "}";
    return voiceFrame(header, body);
}

bool PartyServer::push(int id, std::string_view payloadJson, std::string_view body) {
    return send(serverFrame(id, payloadJson, body));
}

// Called from parsePending() with m_mutex held, so it queues answers and must not call send() or
// push(). An id with no branch here gets no answer.
void PartyServer::answerInRoom(const Frame& frame) {
    const nlohmann::json header = nlohmann::json::parse(frame.header, nullptr, false);
    if (!header.is_object()) return;
    const std::string id = textOf(header, "m");
    // Replaces a missing or non-object "p" by an empty object, so the lookups below fall back to
    // their defaults.
    const nlohmann::json p = header.contains("p") && header["p"].is_object() ? header["p"] : nlohmann::json::object();
    auto answer = [this](int method, const nlohmann::json& payload, const std::string& body = {}) {
        m_answers.push_back(serverFrame(method, payload.dump(), body));
    };
    if (id == "103") {
        // Kept as the sender for later "152" chat lines, so a client is expected to send "103"
        // before it chats.
        m_roomUid = textOf(p, "uid");
        nlohmann::json room = nlohmann::json::parse(m_roomSize, nullptr, false);
        room["builds"] = nlohmann::json::parse(m_roomBuilds, nullptr, false);
        room["players"] = nlohmann::json::array({{{"uid", textOf(p, "uid")},
                                                  {"name", textOf(p, "uname")},
                                                  {"attire", "n005"},
                                                  {"icon", "head101.png"},
                                                  {"lvl", "18"},
                                                  {"x", "5"},
                                                  {"y", "5"},
                                                  {"op", "11"},
                                                  {"it", "0"},
                                                  {"pl", "0"},
                                                  {"vip", "0"},
                                                  {"cl", "0"}},
                                                 {{"uid", "20001"},
                                                  {"name", "小夜"},
                                                  {"attire", "v005"},
                                                  {"icon", "head102.png"},
                                                  {"lvl", "21"},
                                                  {"x", "9"},
                                                  {"y", "3"},
                                                  {"op", "12"},
                                                  {"it", "9105"},
                                                  {"pl", "0"},
                                                  {"vip", "1"},
                                                  {"cl", "0"}}});
        // Places the guests in rows of 8 over 6 rows. Guest 10 has uid 30011 and stands at x 5, y
        // 7; from guest 48 on the 48 places repeat, starting again at x 3, y 6.
        for (int i = 0; i < m_extraGuests; ++i)
            room["players"].push_back({{"uid", std::to_string(30001 + i)},
                                       {"name", "来宾" + std::to_string(i + 1)},
                                       {"attire", "n005"},
                                       {"icon", "head101.png"},
                                       {"lvl", "10"},
                                       {"x", std::to_string(3 + i % 8)},
                                       {"y", std::to_string(6 + (i / 8) % 6)},
                                       {"op", "11"},
                                       {"it", "0"},
                                       {"pl", "0"},
                                       {"vip", "0"},
                                       {"cl", "0"}});
        const nlohmann::json bowl = {{"bowlStatus", "2"},     {"bowlTime", "1700000600"}, {"bowlClickCount", "4"},
                                     {"bowlMaxCount", "100"}, {"bowlRewardCount", "60"},  {"bowlReward", "500"},
                                     {"bowlPlayerNum", "5"}};
        // Copied key by key so the values sit beside "builds" and "players" in the payload, not in
        // an object of their own.
        for (const auto& [key, value] : bowl.items()) room[key] = value;
        // One request yields three frames, 103, 108 and 109, which serve() sends in this order in
        // a single write.
        answer(103, room);
        answer(108, {{"pid", textOf(p, "pid")},
                     {"name", "阿杰的周末派对"},
                     {"cn", "阿杰"},
                     {"system", "0"},
                     {"ct", "1699990000"},
                     {"ds", "17200"}});
        answer(109,
               {{"drink", nlohmann::json::array({{{"code", "beer"}, {"lvl", "3"}}, {{"code", "wine"}, {"lvl", "1"}}})},
                {"update", "false"}});
    } else if (id == "-1") {
        answer(-1, {{"clickCount", textOf(p, "clickCount", "0")}});
    } else if (id == "151") {
        answer(151, p);
    } else if (id == "152") {
        // The room's chat line as every guest hears it: the sender ("uid", "from"), the addressee ("to", the
        // client's "uid"), the kind ("so") and the time; what the client set itself stays.
        nlohmann::json line = p;
        line["uid"] = m_roomUid;
        if (!line.contains("from")) line["from"] = m_roomUid;
        // Reads p and not line, whose "uid" has just been overwritten with the sender. A client
        // that sends "uid" 20001 gets its own uid back in "uid" and 20001 in "to".
        if (!line.contains("to")) line["to"] = textOf(p, "uid", "-1");
        if (!line.contains("so")) line["so"] = "1";
        if (!line.contains("t")) line["t"] = "1700000000";
        answer(152, line);
    } else if (id == "178") {
        nlohmann::json voice = p;
        // Unlike in a chat line, a time sent by the client is replaced. The body goes back byte
        // for byte.
        voice["t"] = "1700000000";
        answer(178, voice, frame.body);
    } else if (id == "155") {
        // "t" of 163 is the bar counters' cool-down in seconds.
        answer(163, {{"num", textOf(p, "t") == "1" ? "10" : "1"}, {"t", "30"}});
    } else if (id == "161") {
        answer(162, {{"re", "1"}, {"uid", textOf(p, "uid")}});
    } else if (id == "157") {
        // The challenged guest accepts at once; the challenger bids first.
        answer(159, {{"re", "1"}, {"uid", textOf(p, "uid")}, {"fir", "1"}});
    } else if (id == "202") {
        const std::string op = textOf(p, "op");
        if (op == "1") {
            answer(202, {{"op", "1"}, {"dice", {"2", "5", "5", "3", "6"}}});
        } else if (op == "2") {
            // Remembers the client's own bid, not the raised one, for the "3" answer below. A bid
            // of "num" 3 and "po" 5 is answered with 4 and 5, and a following "3" reports 3 and 5.
            m_lastBid = {textOf(p, "num", "0"), textOf(p, "po", "0")};
            answer(202, {{"op", "2"},
                         {"num", std::to_string(std::strtoll(m_lastBid.first.c_str(), nullptr, 10) + 1)},
                         {"po", m_lastBid.second}});
        } else if (op == "3") {
            answer(202, {{"op", "3"},
                         {"is", "2"},
                         {"toDice", {"1", "4", "4", "2", "6"}},
                         {"num", m_lastBid.first},
                         {"po", m_lastBid.second}});
        }
    } else if (id == "301") {
        // Every spin is a jackpot of ten times the bet.
        const std::string bet = textOf(p, "c", "0");
        // The remainder keeps the product below ten billion, so it cannot overflow. A bet of 200
        // wins 2000; one of 1000000005 wins 50.
        answer(301, {{"l", "666"},
                     {"w", std::to_string(std::strtoll(bet.c_str(), nullptr, 10) % 1000000000 * 10)},
                     {"c", bet}});
    } else if (id == "104") {
        // Only sets a flag: serve() sends what is queued, then shuts the connection down. Frames
        // that arrived in the same read after this one are still recorded and answered.
        m_endAfterAnswers = true;
    }
}
