// Test game server: routing, scripted and file-backed replies, static files with ranges, and the request record.
#include "GameServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include <minizip/zip.h>
#include <unistd.h>
#include <zlib.h>

namespace {

// Set by our handler so the logger can tell requests the HTTP layer answered on its own.
thread_local bool t_handled = false;

// The size test must come first, because this form of std::equal reads as many characters from b
// as a has. The casts keep bytes above 127 from reaching tolower as negative values, which is
// undefined.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns -1 for a character that is no hex digit; formDecode uses that as its test for a
// well-formed escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string lastSegment(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isGamePath(const std::string& path) {
    const std::string segment = lastSegment(path);
    // The length test refuses a segment that is just ".mb", which would leave an empty name once
    // handle strips the suffix.
    return path == "/game" || (segment.size() > 3 && segment.ends_with(".mb"));
}

// Names that may become a file name under replies/.
bool isSafeName(const std::string& name) {
    // Refusing a leading dot rules out "." and "..", and the character set below has no slash, so
    // an accepted name stays a single path component.
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

// A request path that stays inside the file root.
bool isSafeFilePath(const std::string& path) {
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos ||
        path.find('\\') != std::string::npos)
        return false;
    std::stringstream segments(path);
    std::string segment;
    // Compares whole segments, so "/a..b/c" passes while "/a/../b" is refused.
    while (std::getline(segments, segment, '/'))
        if (segment == "..") return false;
    return true;
}

std::string contentTypeFor(const std::string& path) {
    static const std::pair<const char*, const char*> types[] = {
        {".json", "application/json"}, {".zip", "application/zip"}, {".png", "image/png"},
        {".jpg", "image/jpeg"},        {".jpeg", "image/jpeg"},     {".txt", "text/plain"},
        {".plist", "application/xml"}, {".xml", "application/xml"}, {".apk", "application/vnd.android.package-archive"},
    };
    // The suffix match is case-sensitive: "/a.png" gives image/png, but "/a.PNG" falls through to
    // the generic type.
    for (const auto& [ext, type] : types)
        if (path.ends_with(ext)) return type;
    return "application/octet-stream";
}

void replaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // pattern is not expanded again. The pattern must not be empty: it would match at each
    // position and the loop would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A real zip of every file under dir (entries by relative path, sorted, stored with a fixed date so the
// bytes are the same on every run); empty when minizip or the temporary file refused.
std::string zipFolder(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no specified order, so the sort is what makes the entry order
    // repeatable.
    std::sort(files.begin(), files.end());
    // mkstemp writes the final name over the X characters, hence the mutable string. The
    // descriptor is closed at once because minizip opens the file by name.
    std::string tmpl = (fs::temp_directory_path(ec) / "lumivane-pack-XXXXXX").string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return {};
    ::close(fd);
    bool ok = false;
    if (zipFile zip = zipOpen64(tmpl.c_str(), APPEND_STATUS_CREATE)) {
        ok = true;
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            const std::string content = bytes.str();
            const std::string name = fs::relative(file, dir, ec).generic_string();
            zip_fileinfo info{};
            // After the first failure ok stays false and short-circuits the remaining minizip
            // calls, while the loop itself runs on harmlessly to its end.
            ok = ok && zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                             Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
            ok = ok && (content.empty() ||
                        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK);
            ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
        }
        // zipClose stands to the left of && so that it runs, and frees the handle, even when an
        // entry has failed.
        ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    }
    std::string out;
    if (ok) {
        std::ifstream in(tmpl, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        out = bytes.str();
    }
    // Reached on success and on failure alike, so the temporary file goes either way; the one
    // earlier return happens before a file exists.
    fs::remove(tmpl, ec);
    return out;
}

// Accepts plain decimal digits and nothing else. from_chars skips no spaces and takes no sign for
// an unsigned type, so " 5", "+5" and "-1" fail, as do trailing characters and values too large
// for the type.
std::optional<unsigned long long> parseNumber(std::string_view text) {
    unsigned long long value = 0;
    if (text.empty()) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// One "bytes=" range against a body of size n: [first, last], or nothing when malformed or unsatisfiable.
std::optional<std::pair<std::size_t, std::size_t>> parseRange(std::string_view header, std::size_t n) {
    constexpr std::string_view unit = "bytes=";
    if (header.size() < unit.size() || !equalsIgnoreCase(header.substr(0, unit.size()), unit)) return std::nullopt;
    std::string_view spec = header.substr(unit.size());
    const auto dash = spec.find('-');
    // A list of several ranges is refused as a whole. Ruling out n == 0 here keeps n - 1 below
    // from wrapping round.
    if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos || n == 0) return std::nullopt;
    const std::string_view a = spec.substr(0, dash), b = spec.substr(dash + 1);
    if (a.empty()) {  // the last b bytes
        const auto count = parseNumber(b);
        if (!count || *count == 0) return std::nullopt;
        // Clamping the count makes an oversized suffix mean the whole body: "bytes=-500" against
        // 200 bytes gives 200 - 200 = 0 as first and 199 as last.
        return std::pair<std::size_t, std::size_t>(n - std::min<unsigned long long>(*count, n), n - 1);
    }
    const auto first = parseNumber(a);
    if (!first || *first >= n) return std::nullopt;
    if (b.empty()) return std::pair<std::size_t, std::size_t>(*first, n - 1);
    const auto last = parseNumber(b);
    if (!last || *last < *first) return std::nullopt;
    // A last position past the end is cut to the body: "bytes=100-999" against 200 bytes gives 100
    // to 199. A first position past the end was already refused above.
    return std::pair<std::size_t, std::size_t>(*first, std::min<unsigned long long>(*last, n - 1));
}

// Copies what the request says without interpreting it: the query stays undecoded and repeated
// headers are all kept. The kind, name, form and parts are left for handle to fill in.
RecordedRequest describe(const httplib::Request& req) {
    RecordedRequest r;
    r.method = req.method;
    r.path = req.path;
    if (const auto q = req.target.find('?'); q != std::string::npos) r.query = req.target.substr(q + 1);
    for (const auto& [key, value] : req.headers) r.headers.emplace_back(key, value);
    r.body = req.body;
    return r;
}

}  // namespace

// RecordedRequest --------------------------------------------------------------------------------

std::string RecordedRequest::header(std::string_view key) const {
    // The first match wins when a header is repeated. A missing header and an empty one both give
    // an empty string; hasHeader tells them apart.
    for (const auto& [k, v] : headers)
        if (equalsIgnoreCase(k, key)) return v;
    return {};
}

bool RecordedRequest::hasHeader(std::string_view key) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return equalsIgnoreCase(h.first, key); });
}

// Unlike header names, field names must match in case. The first of several equal names wins, and
// hasField separates a missing field from an empty one.
std::string RecordedRequest::field(std::string_view key) const {
    for (const auto& [k, v] : form)
        if (k == key) return v;
    return {};
}

bool RecordedRequest::hasField(std::string_view key) const {
    return std::any_of(form.begin(), form.end(), [&](const auto& f) { return f.first == key; });
}

// A missing "json" field and unparsable text both give a discarded value, with no exception, so
// callers need just one is_object() test. The ordered type keeps the keys as sent, which gameReply
// relies on when it looks for a reply by parameter.
nlohmann::ordered_json RecordedRequest::params() const {
    if (!hasField("json")) return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    return nlohmann::ordered_json::parse(field("json"), nullptr, false);
}

// The pointer leads into this record's own parts, so it is good only while the record lives and
// that vector is unchanged. Null means there is no such part.
const MultipartPart* RecordedRequest::part(std::string_view partName) const {
    for (const MultipartPart& p : parts)
        if (p.name == partName) return &p;
    return nullptr;
}

// Reply -------------------------------------------------------------------------------------------

Reply Reply::json(std::string text) {
    Reply r;
    r.body = std::move(text);
    return r;
}

Reply Reply::raw(int status, std::string body, std::string contentType) {
    Reply r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

// GameServer --------------------------------------------------------------------------------------

GameServer::GameServer(std::string dataDir) : m_dataDir(std::move(dataDir)), m_fileRoot(m_dataDir + "/files") {}

// Destroying a std::thread that is still joinable ends the process, so the listener must be
// stopped and joined first.
GameServer::~GameServer() { stop(); }

// Returns the port in use, or -1 when binding fails. On a running server the argument is ignored
// and the current port comes back.
int GameServer::start(int port) {
    if (isRunning()) return m_port;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A previous stop() leaves the flag set; if it stayed so, holds, delays and stalls would
        // all end at once after a restart.
        m_stopping = false;
    }
    m_server = std::make_unique<httplib::Server>();
    httplib::Server& s = *m_server;
    // One request per connection: an idle kept-alive socket would hold stop() for the keep-alive time-out.
    s.set_keep_alive_max_count(1);
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    // All methods go to the same handler, which does its own routing. httplib sends HEAD through
    // the Get routes, so handle sees HEAD as well.
    s.Get(".*", handler);
    s.Post(".*", handler);
    s.Put(".*", handler);
    s.Patch(".*", handler);
    s.Delete(".*", handler);
    s.Options(".*", handler);
    s.set_logger([this](const httplib::Request& req, const httplib::Response&) {
        // httplib runs the handler and the logger for a request on the same worker thread, which
        // is why a thread-local flag is enough. It must be cleared afterwards, since the thread
        // goes on to serve other requests.
        if (!t_handled) recordUnrouted(req);
        t_handled = false;
    });

    // Binding happens here and not on the listener thread, so a failure can be returned to the
    // caller and the port is known before the thread starts.
    m_port = port == 0 ? s.bind_to_any_port("127.0.0.1") : (s.bind_to_port("127.0.0.1", port) ? port : -1);
    if (m_port <= 0) {
        m_server.reset();
        m_port = -1;
        return -1;
    }
    m_thread = std::thread([&s] { s.listen_after_bind(); });
    // stop() is a no-op until the accept loop runs, so do not hand out the port before it does.
    for (int i = 0; i < 5000 && !s.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return m_port;
}

// Raises the flag and wakes the waiters before it stops httplib, because a request parked in a
// hold, delay or stall keeps its worker busy and the join would wait for it. A second call finds
// neither server nor thread and does nothing more.
void GameServer::stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_server) m_server->stop();
    // The listener thread uses the server through a plain reference, so it must have ended before
    // the server is destroyed.
    if (m_thread.joinable()) m_thread.join();
    m_server.reset();
}

// The values are put into data files each time one is read, so a change shows from the next read
// on, without a restart.
void GameServer::setPartyServer(std::string host, int port) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_partyHost = std::move(host);
    m_partyPort = port;
}

std::string GameServer::playerOfSession(const std::string& session) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sessionPlayers.find(session);
    return it == m_sessionPlayers.end() ? std::string() : it->second;
}

// Remembers which player a session belongs to, from a reply shaped like {"p":{"s":"abc","id":42}},
// so that gameReply can later pick a per-player file by the request's "s" field. Replies of
// another shape are ignored, and a session seen again takes the newer id.
void GameServer::learnSession(const Reply& reply) {
    const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
    if (!body.is_object() || !body.contains("p") || !body["p"].is_object()) return;
    const nlohmann::json& p = body["p"];
    if (!p.contains("s") || !p["s"].is_string() || !p.contains("id")) return;
    // Both forms end up as the same text: the integer 42 and the string "42" each give "42",
    // matching a file called 42.json.
    std::string id = p["id"].is_string()           ? p["id"].get<std::string>()
                     : p["id"].is_number_integer() ? p["id"].dump()
                                                   : "";
    const std::string session = p["s"].get<std::string>();
    if (id.empty() || session.empty()) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessionPlayers[session] = std::move(id);
}

bool GameServer::isRunning() const { return m_server && m_server->is_running(); }

std::string GameServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

void GameServer::script(const std::string& name, std::string replyJson) {
    script(name, Reply::json(std::move(replyJson)));
}

// Replies queue up per name and each answers one request, oldest first. Once the queue is empty,
// gameReply goes on to handlers and data files.
void GameServer::script(const std::string& name, Reply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts[name].push_back(std::move(reply));
}

// An empty handler removes the entry. The name "*" serves requests that have no handler of their
// own.
void GameServer::setHandler(const std::string& name, Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (handler) m_handlers[name] = std::move(handler);
    else m_handlers.erase(name);
}

std::size_t GameServer::scriptedLeft(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_scripts.find(name);
    return it == m_scripts.end() ? 0 : it->second.size();
}

void GameServer::scriptPath(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pathScripts[path].push_back(std::move(reply));
}

void GameServer::hold(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The lookup itself creates the entry. Holding a name again keeps its waiting count and unused
    // permits.
    m_holds[name];
}

// Adds n permits and does not lift the hold. With one request waiting, release(name, 2) lets that
// one go and the next one straight through, and the third waits again. Does nothing for a name
// that was never held.
void GameServer::release(const std::string& name, std::size_t n) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_holds.find(name);
        if (it == m_holds.end()) return;
        it->second.permits += n;
    }
    m_changed.notify_all();
}

// Waits until at least n requests for the name are blocked at the same moment; requests already
// let through no longer count. Returns false on time-out.
bool GameServer::waitForHeld(const std::string& name, std::size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] {
        const auto it = m_holds.find(name);
        return it != m_holds.end() && it->second.waiting >= n;
    });
}

void GameServer::waitIfHeld(const std::string& name) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto it = m_holds.find(name);
    if (it == m_holds.end()) return;
    // This reference is used again after the wait has given up the mutex in between, so entries
    // must not be erased from m_holds while requests wait.
    Hold& held = it->second;
    ++held.waiting;
    // Wakes waitForHeld, whose condition is the count just raised.
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_stopping || held.permits > 0; });
    --held.waiting;
    // A stopping server lets requests through without a permit, so the count may be zero here and
    // an unguarded decrement would wrap.
    if (held.permits > 0) --held.permits;
}

void GameServer::setFileRoot(std::string dir) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fileRoot = std::move(dir);
}

// The path is compared with the request path, leading slash included. Content stored here takes
// precedence over packs and the file root and is sent as given, without placeholder replacement.
void GameServer::putFile(const std::string& path, std::string content) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files[path] = std::move(content);
}

void GameServer::removeFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files.erase(path);
}

void GameServer::setRangeSupport(bool on) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rangeSupport = on;
}

// Each fault spoils one GET of the path, in the order added; later requests get the plain body
// again.
void GameServer::addFault(const std::string& path, BodyFault fault) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bodyFaults[path].push_back(fault);
}

void GameServer::stallPath(const std::string& path, std::size_t afterBytes, std::chrono::milliseconds hold) {
    addFault(path, {BodyFault::Kind::Stall, afterBytes, hold});
}

void GameServer::cutPath(const std::string& path, std::size_t afterBytes) {
    // A cut is a stall with no hold: the connection drops as soon as the first afterBytes bytes
    // are out.
    addFault(path, {BodyFault::Kind::Stall, afterBytes, std::chrono::milliseconds(0)});
}

void GameServer::dripPath(const std::string& path, std::size_t bytesPerStep, std::chrono::milliseconds every) {
    // Drip uses the fault's byte count as its step size and the hold as the gap between steps. At
    // least one byte per step is forced, since a step of zero would never reach the end.
    addFault(path, {BodyFault::Kind::Drip, std::max<std::size_t>(bytesPerStep, 1), every});
}

void GameServer::chunkedPath(const std::string& path, std::size_t afterBytes) {
    addFault(path, {BodyFault::Kind::Chunked, afterBytes, std::chrono::milliseconds(0)});
}

void GameServer::unannouncedPath(const std::string& path, std::size_t afterBytes) {
    addFault(path, {BodyFault::Kind::Unannounced, afterBytes, std::chrono::milliseconds(0)});
}

void GameServer::announcePath(const std::string& path, std::size_t length) {
    // Here the byte count is the length to announce. Announcing 10 for a 4-byte body sends 4 bytes
    // and then drops the connection, so the client is left 6 short.
    addFault(path, {BodyFault::Kind::Announce, length, std::chrono::milliseconds(0)});
}

// Returns a copy made under the lock, so a test can walk it while worker threads go on adding
// records.
std::vector<RecordedRequest> GameServer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<RecordedRequest> GameServer::requestsNamed(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<RecordedRequest> named;
    for (const RecordedRequest& r : m_requests)
        if (r.kind == RecordedRequest::Kind::Game && r.name == name) named.push_back(r);
    return named;
}

std::size_t GameServer::requestCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

// Counts all requests since the start or the last clearRequests, not just those that arrive during
// the call, so it returns at once when n are already there.
bool GameServer::waitForRequests(std::size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_requests.size() >= n; });
}

void GameServer::clearRequests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

std::string GameServer::formDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            // The form encoding writes a space as '+'; a literal plus arrives as %2B and takes the
            // branch below.
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. An incomplete or malformed escape such as
            // "%4" or "%zz" fails the test above and is copied through unchanged.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Splits before decoding, so an encoded "%26" or "%3D" inside a value cannot act as a separator.
// Order and repeated names are kept: "a=1&&b" gives a with "1" and b with an empty value.
std::vector<std::pair<std::string, std::string>> GameServer::parseForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view pair = body.substr(start, end - start);
        if (!pair.empty()) {
            // Only the first '=' splits, so "x=1=2" gives x the value "1=2".
            const auto eq = pair.find('=');
            if (eq == std::string_view::npos) fields.emplace_back(formDecode(pair), std::string());
            else fields.emplace_back(formDecode(pair.substr(0, eq)), formDecode(pair.substr(eq + 1)));
        }
        start = end + 1;
    }
    return fields;
}

// Must be called without m_mutex held, as it takes the lock itself. The notification wakes
// waitForRequests.
void GameServer::record(RecordedRequest request) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(std::move(request));
    }
    m_changed.notify_all();
}

void GameServer::recordUnrouted(const httplib::Request& req) { record(describe(req)); }

void GameServer::handle(const httplib::Request& req, httplib::Response& res) {
    t_handled = true;
    // We answer ranges ourselves; left in place, httplib would cut the answer again. The request object
    // is httplib's own non-const local, so this is well-defined.
    const_cast<httplib::Request&>(req).ranges.clear();

    RecordedRequest rec = describe(req);
    if (req.method == "POST" && req.is_multipart_form_data()) {
        rec.kind = RecordedRequest::Kind::Upload;
        for (const auto& [name, file] : req.files)
            rec.parts.push_back({file.name, file.filename, file.content_type, file.content});
    } else if (req.method == "POST") {
        // Fields are parsed for other paths too, so the record shows them even though such a POST
        // keeps its default kind.
        rec.form = parseForm(req.body);
        if (isGamePath(req.path)) {
            rec.kind = RecordedRequest::Kind::Game;
            rec.name = rec.field("fn");
            // Without an "fn" field the path supplies the name: "/x/login.mb" becomes "login", and
            // a bare "/game" becomes "game".
            if (rec.name.empty()) {
                rec.name = lastSegment(req.path);
                if (rec.name.ends_with(".mb")) rec.name.resize(rec.name.size() - 3);
            }
        }
    } else if (req.method == "GET" || req.method == "HEAD") {
        rec.kind = RecordedRequest::Kind::File;
    }

    // Recorded before answering, so a test sees a request whose reply is still being held.
    record(rec);

    std::optional<Reply> scripted;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Path scripts are looked up before routing, so they answer requests of different kinds
        // and bypass holds, handlers and files.
        if (auto it = m_pathScripts.find(req.path); it != m_pathScripts.end() && !it->second.empty()) {
            scripted = std::move(it->second.front());
            it->second.pop_front();
        }
    }
    // Sent after the lock is released, because send may sit out a delay and takes the same mutex
    // for it.
    if (scripted) return send(*scripted, res);

    switch (rec.kind) {
        case RecordedRequest::Kind::Game: {
            // The hold comes before the reply is chosen, so a test can script the answer while the
            // request is still waiting.
            waitIfHeld(rec.name);
            const Reply reply = gameReply(rec);
            // The session is stored before the reply leaves; otherwise the client's next request
            // could arrive before its session is known.
            learnSession(reply);
            send(reply, res);
            break;
        }
        case RecordedRequest::Kind::Upload: send(Reply::json(R"({"ret":0})"), res); break;
        case RecordedRequest::Kind::File: serveFile(req, res); break;
        case RecordedRequest::Kind::Other:
            send(Reply::raw(req.method == "POST" ? 404 : 405, "no such endpoint\n"), res);
            break;
    }
}

// Tries sources from specific to general: a scripted reply, the handler for the name, the "*"
// handler, the version gate, a file per parameter value, a file per player, a file per name, and
// last a bare {"ret":0}.
Reply GameServer::gameReply(const RecordedRequest& request) {
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (auto it = m_scripts.find(request.name); it != m_scripts.end() && !it->second.empty()) {
            Reply reply = std::move(it->second.front());
            it->second.pop_front();
            return reply;
        }
        // The handler is copied out and called without the lock, so it may itself call locking
        // methods such as script(). It can run on several worker threads at once.
        if (auto it = m_handlers.find(request.name); it != m_handlers.end()) handler = it->second;
        else if (auto any = m_handlers.find("*"); any != m_handlers.end()) handler = any->second;
    }
    if (handler) return handler(request);
    if (request.name == "check_version") return gateReply(request);
    std::string text;
    if (isSafeName(request.name)) {
        const std::string folder = m_dataDir + "/replies/" + request.name + "/";
        // A reply kept for one value of one parameter: replies/<name>/<param>=<value>.json, in the order sent.
        const auto params = request.params();
        if (params.is_object())
            for (const auto& [key, value] : params.items()) {
                // Other value types become an empty string, which isSafeName refuses. For
                // {"type":2,"mode":"x"} the files type=2.json and mode=x.json are tried in that
                // order, and the first that can be read wins.
                const std::string v = value.is_string()           ? value.get<std::string>()
                                      : value.is_number_integer() ? value.dump()
                                                                  : std::string();
                if (isSafeName(key) && isSafeName(v) && readDataFile(folder + key + "=" + v + ".json", text))
                    return Reply::json(std::move(text));
            }
        // A reply kept per player: the one the request names by a decimal "id" (a friend's club), else
        // the one its session belongs to.
        std::string player;
        if (params.is_object() && params.contains("id") && params["id"].is_string())
            player = params["id"].get<std::string>();
        // An "id" that is not 1 to 12 digits is replaced by the session's player. A well-formed id
        // that has no file does not fall back to the session; it goes on to the reply per name.
        if (player.empty() || player.size() > 12 || player.find_first_not_of("0123456789") != std::string::npos)
            player = playerOfSession(request.field("s"));
        // The digits are checked again because playerOfSession may return an empty string or
        // whatever id text a reply contained, and the result becomes part of a file name.
        if (!player.empty() && player.size() <= 12 && player.find_first_not_of("0123456789") == std::string::npos &&
            readDataFile(folder + player + ".json", text))
            return Reply::json(std::move(text));
    }
    if (isSafeName(request.name) && readDataFile(m_dataDir + "/replies/" + request.name + ".json", text))
        return Reply::json(std::move(text));
    return Reply::json(R"({"ret":0})");
}

// Serves the stored version reply, adjusted to what the client says it has. Without the file the
// answer is {"ret":0}; a file that is not a JSON object is passed on as it stands.
Reply GameServer::gateReply(const RecordedRequest& request) {
    std::string text;
    if (!readDataFile(m_dataDir + "/replies/check_version.json", text)) return Reply::json(R"({"ret":0})");
    nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    if (!reply.is_object()) return Reply::json(std::move(text));
    // A client that has the current resources goes straight on; any other is offered the packs.
    const nlohmann::json params = request.params();
    // The comparison is by JSON value and type, so the number 5 does not equal the string "5". If
    // either side lacks its key, the client counts as out of date.
    const bool upToDate = params.is_object() && params.contains("verRes") && reply.contains("curRes") &&
                          params["verRes"] == reply["curRes"];
    if (upToDate) {
        reply["state"] = 3;
        reply["res"] = nlohmann::json::array();
        reply["note"] = "";
    }
    return Reply::json(reply.dump());
}

bool GameServer::packFile(const std::string& path, std::string& out) {
    // "/assets/<pack>/<pack>.zip", the pack being a folder under <data>/packs.
    static const std::string prefix = "/assets/";
    if (!path.starts_with(prefix)) return false;
    const std::string rest = path.substr(prefix.size());
    const auto slash = rest.find('/');
    if (slash == std::string::npos) return false;
    const std::string pack = rest.substr(0, slash);
    // Both parts must agree: "/assets/ui/ui.zip" names the pack "ui", while "/assets/ui/other.zip"
    // is refused.
    if (!isSafeName(pack) || rest.substr(slash + 1) != pack + ".zip") return false;
    // Held while zipping, so simultaneous requests for a pack build it once. It is a separate
    // mutex from m_mutex so that recording and other replies can go on meanwhile.
    std::lock_guard<std::mutex> lock(m_packMutex);
    if (auto it = m_packs.find(pack); it != m_packs.end()) {
        out = it->second;
        return true;
    }
    const std::filesystem::path dir = std::filesystem::path(m_dataDir) / "packs" / pack;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return false;
    std::string zip = zipFolder(dir);
    if (zip.empty()) return false;
    // The archive is cached for the life of this object, so later changes to the folder don't
    // show. A failed build is not cached and is tried again on the next request.
    out = m_packs[pack] = std::move(zip);
    return true;
}

bool GameServer::readDataFile(const std::string& path, std::string& out) const {
    std::error_code ec;
    // Every failure returns before out is assigned, so callers can try several paths with the same
    // string.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    out = content.str();
    // Data files cannot know the ephemeral ports; they name this server as {{baseUrl}} and the party
    // server as {{partyHost}} and {{partyPort}}.
    if (path.ends_with(".json")) {
        std::string partyHost;
        int partyPort = 0;
        {
            // Takes m_mutex, so callers must have released it: the lock is not recursive.
            std::lock_guard<std::mutex> lock(m_mutex);
            partyHost = m_partyHost;
            partyPort = m_partyPort;
        }
        replaceAll(out, "{{baseUrl}}", baseUrl());
        replaceAll(out, "{{partyHost}}", partyHost);
        replaceAll(out, "{{partyPort}}", std::to_string(partyPort));
    }
    return true;
}

// Looks in memory first, under the request path and then under the mapped one, then among the
// packs, then below the file root. Settings are copied under one lock, and the slower work follows
// without it.
void GameServer::serveFile(const httplib::Request& req, httplib::Response& res) {
    // The host's version-check address ("/check_version?server_id=..") names the version file.
    const std::string path = req.path == "/check_version" ? std::string("/version.json") : req.path;
    std::string content, root;
    bool found = false, ranges = true;
    std::optional<BodyFault> fault;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (auto it = m_files.find(req.path); it != m_files.end()) {
            content = it->second;
            found = true;
        } else if (auto named = m_files.find(path); named != m_files.end()) {
            content = named->second;
            found = true;
        }
        root = m_fileRoot;
        ranges = m_rangeSupport;
        // Faults go by the path as requested, so one for "/check_version" is not found under
        // "/version.json". HEAD requests leave the queue alone. The fault is taken before the file
        // is looked up, so a GET that ends in 404 uses one up too.
        if (auto it = m_bodyFaults.find(req.path);
            req.method == "GET" && it != m_bodyFaults.end() && !it->second.empty()) {
            fault = it->second.front();
            it->second.pop_front();
        }
    }
    if (!found) found = packFile(req.path, content);
    if (!found && isSafeFilePath(path)) found = readDataFile(root + path, content);
    if (!found) return send(Reply::raw(404, "not found\n"), res);

    const std::string type = contentTypeFor(path);
    // The body as httplib would send it, or spoilt as the fault due says.
    const auto setBody = [&](std::string body) {
        if (!fault) return res.set_content(body, type);
        // httplib calls the content providers after this method has returned, so the body must be
        // owned by the lambdas and not by this frame.
        auto shared = std::make_shared<std::string>(std::move(body));
        const BodyFault f = *fault;
        // Waits for d unless the server stops; false when it does.
        const auto pause = [this](std::chrono::milliseconds d) {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate form returns whether the server is stopping, hence the negation: a
            // pause that ran its full time gives true.
            return !m_changed.wait_for(lock, d, [&] { return m_stopping; });
        };
        // Sends the body up to end in one write, then ends it (done) or drops the connection.
        const auto upTo = [shared](std::size_t end) {
            return [shared, end](std::size_t offset, httplib::DataSink& sink) {
                // httplib calls again with offset advanced by what was written. For a 4-byte body,
                // end = 10 writes 4 bytes and then finishes cleanly, while end = 2 writes 2 and
                // then returns false, which drops the connection.
                const std::size_t last = std::min(end, shared->size());
                if (offset < last) return sink.write(shared->data() + offset, last - offset);
                if (end >= shared->size() && sink.done) {
                    sink.done();
                    return true;
                }
                return false;
            };
        };
        switch (f.kind) {
            case BodyFault::Kind::Stall:
                // Announces the full size but stops short of it. If afterBytes covers the whole
                // body, httplib has all it was promised and doesn't call again, so neither the
                // pause nor the drop happens.
                res.set_content_provider(shared->size(), type,
                                         [shared, f, pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             if (offset < f.afterBytes && offset < shared->size()) {
                                                 const std::size_t n = std::min(f.afterBytes, shared->size()) - offset;
                                                 return sink.write(shared->data() + offset, n);
                                             }
                                             if (f.hold.count() > 0) pause(f.hold);
                                             return false;  // drops the connection before the announced length
                                         });
                break;
            case BodyFault::Kind::Drip:
                res.set_content_provider(shared->size(), type,
                                         [shared, f, pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             // The first piece goes out at once and the gap comes
                                             // before each later one: 10 bytes in steps of 4 go as
                                             // 4, 4 and 2 with two pauses.
                                             if (offset > 0 && !pause(f.hold)) return false;
                                             const std::size_t n = std::min(f.afterBytes, shared->size() - offset);
                                             return sink.write(shared->data() + offset, n);
                                         });
                break;
            case BodyFault::Kind::Chunked: res.set_chunked_content_provider(type, upTo(f.afterBytes)); break;
            // Neither a length nor chunking is announced here, so the client can recognise the end
            // of the body only by the connection closing.
            case BodyFault::Kind::Unannounced: res.set_content_provider(type, upTo(f.afterBytes)); break;
            case BodyFault::Kind::Announce:
                res.set_content_provider(f.afterBytes, type,
                                         [shared, f](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             const std::size_t last = std::min(f.afterBytes, shared->size());
                                             if (offset < last)
                                                 return sink.write(shared->data() + offset, last - offset);
                                             return false;
                                         });
                break;
        }
    };
    const std::string range = req.get_header_value("Range");
    // With range support off the header is ignored and the full body goes out with 200, as a
    // server without ranges would answer.
    if (!ranges || range.empty()) {
        res.status = 200;
        setBody(content);
        return;
    }
    const auto span = parseRange(range, content.size());
    if (!span) {
        res.status = 416;
        // The star form tells the client the real size, from which it can work out a valid range.
        res.set_header("Content-Range", "bytes */" + std::to_string(content.size()));
        return;
    }
    res.status = 206;
    // Both positions are inclusive: "bytes=5-" against 20 bytes gives "bytes 5-19/20" and a body
    // of 19 - 5 + 1 = 15 bytes.
    res.set_header("Content-Range", "bytes " + std::to_string(span->first) + "-" + std::to_string(span->second) + "/" +
                                        std::to_string(content.size()));
    // A fault's byte counts apply to this slice and not to the whole file, so a cut after 3 bytes
    // ends 3 bytes into the range.
    setBody(content.substr(span->first, span->second - span->first + 1));
}

void GameServer::send(const Reply& reply, httplib::Response& res) {
    if (reply.delay.count() > 0) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // stop() ends the delay early, and the reply is then still filled in. The wait frees the
        // mutex, so other requests proceed meanwhile.
        m_changed.wait_for(lock, reply.delay, [&] { return m_stopping; });
    }
    res.status = reply.status;
    for (const auto& [key, value] : reply.headers) res.set_header(key, value);
    res.set_content(reply.body, reply.contentType);
}
