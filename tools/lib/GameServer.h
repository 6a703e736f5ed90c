// Test game server over HTTP on 127.0.0.1: scripted game replies, static files, uploads, and a record of every request.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// One part of a multipart/form-data upload.
struct MultipartPart {
    std::string name;         // the form field name
    std::string filename;     // empty for a plain field
    std::string contentType;  // as the client sent it, may be empty
    std::string content;      // raw bytes
};

// Everything the server saw of one request, in arrival order.
struct RecordedRequest {
    enum class Kind {
        Game,    // a game or gate request (see GameServer)
        Upload,  // a multipart/form-data POST
        File,    // GET or HEAD of a static file
        Other,   // anything else, also requests the HTTP layer refused before routing
    };

    Kind kind = Kind::Other;
    std::string method;                                        // "GET", "HEAD", "POST", ...
    std::string path;                                          // percent-decoded, without the query
    std::string query;                                         // raw text after '?', empty when none
    std::vector<std::pair<std::string, std::string>> headers;  // as received
    std::string body;                                          // raw
    // Fields of an application/x-www-form-urlencoded body, decoded, in the order sent.
    std::vector<std::pair<std::string, std::string>> form;
    std::vector<MultipartPart> parts;
    // Game requests: "fn", or when "fn" is empty the last path segment without ".mb"; else empty.
    std::string name;

    // Case-insensitive; empty when absent.
    std::string header(std::string_view key) const;
    bool hasHeader(std::string_view key) const;
    // First form field of that name; empty when absent.
    std::string field(std::string_view key) const;
    bool hasField(std::string_view key) const;
    // The "json" field parsed, its members in the order sent, so a comparison with an ordered_json
    // of the expected fields checks their order too; a discarded value (is_discarded()) when it is
    // missing or not JSON.
    nlohmann::ordered_json params() const;
    // First multipart part of that name, or null.
    const MultipartPart* part(std::string_view partName) const;
};

// What the server answers.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    // Held before answering (cut short by stop()).
    std::chrono::milliseconds delay{0};

    static Reply json(std::string text);
    static Reply raw(int status, std::string body, std::string contentType = "text/plain");
    // The same reply, held for d first.
    Reply after(std::chrono::milliseconds d) const {
        Reply r = *this;
        r.delay = d;
        return r;
    }
};

// Endpoints (see tools/README.md):
// - Game: POST to a path whose last segment ends in ".mb" ("zorv.mb", "check_version.mb",
//   "takeServerList.mb", under any folder) or to "/game", with the form "fn=NAME&s=SESSION&json=JSON[&lt=N]".
//   The reply for a name is, first found: the next reply scripted for it, its handler, the "*" handler,
//   the gate's answer for "check_version", a data file <data>/replies/<name>/<param>=<value>.json for one
//   of its parameters (in the order sent), <data>/replies/<name>/<player>.json for the player it names (its
//   decimal "id", else the player its session was given to by a login reply), <data>/replies/<name>.json,
//   else {"ret":0}. In .json data files {{baseUrl}}, {{partyHost}} and {{partyPort}} name this server and
//   the party server set with setPartyServer().
// - Upload: any POST with a multipart/form-data body; parts recorded; answers {"ret":0}.
// - Gate: "check_version" (when nothing is scripted and no handler is set) answers from
//   <data>/replies/check_version.json, going straight on for a client whose "verRes" is its "curRes".
// - Files: GET and HEAD of any other path, from files put in memory, else a resource pack zipped from
//   <data>/packs/<name> at "/assets/<name>/<name>.zip", else from the file root; single byte ranges give
//   206, an unsatisfiable or malformed one 416.
// - Version file: GET and HEAD of "/check_version" (any query) answer "/version.json" as a file.
// - scriptPath(path, reply) answers the next request to that exact path with that reply, before all above.
// Handlers run on a server thread.
class GameServer {
public:
    using Handler = std::function<Reply(const RecordedRequest&)>;

    // dataDir holds replies/ and files/ (the default file root).
    explicit GameServer(std::string dataDir = LUMIVANE_TOOLS_DATA);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens on 127.0.0.1 (port 0 = ephemeral) on a thread of its own; returns the port, -1 on failure.
    int start(int port = 0);
    // Stops listening, cuts reply delays short and joins the thread. Records and scripts are kept.
    void stop();
    bool isRunning() const;
    int port() const { return m_port; }
    // "http://127.0.0.1:PORT", no trailing slash.
    std::string baseUrl() const;
    // The party server that data files name as {{partyHost}} and {{partyPort}} (default 127.0.0.1, 0).
    void setPartyServer(std::string host, int port);
    // The player a session was given to by a reply holding "p" with "s" and "id"; empty when unknown.
    std::string playerOfSession(const std::string& session) const;
    // baseUrl() + "/zorv.mb", the game endpoint the client uses.
    std::string gameUrl() const { return baseUrl() + "/zorv.mb"; }

    // Queues a JSON reply text (or a whole reply) for the next request of that name; queued replies go first.
    void script(const std::string& name, std::string replyJson);
    void script(const std::string& name, Reply reply);
    // Answers every request of that name not answered by the queue; "*" for every name. Null removes it.
    void setHandler(const std::string& name, Handler handler);
    // Scripted replies of that name not used yet.
    std::size_t scriptedLeft(const std::string& name) const;
    // The next request to exactly this path (any method, any kind) gets this reply.
    void scriptPath(const std::string& path, Reply reply);
    // Holds the game requests of that name: each waits, recorded, until a release() lets it be answered
    // (or stop()). A test that must see what the client shows while it waits releases the reply itself.
    void hold(const std::string& name);
    // Lets n requests of that name held now or later be answered.
    void release(const std::string& name, std::size_t n = 1);
    // Waits until n requests of that name are waiting on a release.
    bool waitForHeld(const std::string& name, std::size_t n,
                     std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;

    // Folder of static files (default <dataDir>/files).
    void setFileRoot(std::string dir);
    // Serves content at that path, before the file root.
    void putFile(const std::string& path, std::string content);
    void removeFile(const std::string& path);
    // When off, a Range header is ignored and the whole file comes with 200 (a server that cannot resume).
    void setRangeSupport(bool on);
    // The next GET of this path (a file) announces its whole length but sends only the first afterBytes
    // bytes of its body, then holds the connection for hold (cut short by stop()) and drops it: a transfer
    // that stalls in the middle. Each call affects one GET, in call order; HEAD is not affected.
    void stallPath(const std::string& path, std::size_t afterBytes,
                   std::chrono::milliseconds hold = std::chrono::seconds(30));
    // The same, dropping the connection at once: a reply cut short.
    void cutPath(const std::string& path, std::size_t afterBytes);
    // The next GET of this path sends its whole announced body, bytesPerStep bytes at a time with a pause
    // of every between them (a server that drips; stop() drops the connection).
    void dripPath(const std::string& path, std::size_t bytesPerStep, std::chrono::milliseconds every);
    // The next GET of this path sends its body chunked: whole, or dropped after afterBytes bytes before the
    // last chunk (a chunked body cut short).
    void chunkedPath(const std::string& path, std::size_t afterBytes = std::string::npos);
    // The next GET of this path announces neither a length nor chunks: the body ends when the connection
    // closes, after afterBytes bytes (or the whole body).
    void unannouncedPath(const std::string& path, std::size_t afterBytes = std::string::npos);
    // The next GET of this path announces a Content-Length of length and sends that many bytes of the
    // body (a wrong length that passes for whole when shorter than the body; a cut when longer).
    void announcePath(const std::string& path, std::size_t length);

    std::vector<RecordedRequest> requests() const;
    // Game requests of that name, in arrival order.
    std::vector<RecordedRequest> requestsNamed(const std::string& name) const;
    std::size_t requestCount() const;
    // Waits until at least n requests were recorded (since start or the last clear).
    bool waitForRequests(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    void clearRequests();

    // application/x-www-form-urlencoded decoding: "%XY" escapes and '+' as space; a broken escape stays as it is.
    static std::string formDecode(std::string_view text);
    static std::vector<std::pair<std::string, std::string>> parseForm(std::string_view body);

private:
    void handle(const httplib::Request& req, httplib::Response& res);
    void recordUnrouted(const httplib::Request& req);
    Reply gameReply(const RecordedRequest& request);
    // The gate's version check: the data file as it is, or, for a client whose "verRes" is the file's
    // "curRes", the same reply going straight on (state 3, no packs).
    Reply gateReply(const RecordedRequest& request);
    // The zip of a pack folder <data>/packs/<name> for "/assets/<name>/<name>.zip", made once.
    bool packFile(const std::string& path, std::string& out);
    void serveFile(const httplib::Request& req, httplib::Response& res);
    bool readDataFile(const std::string& path, std::string& out) const;
    void record(RecordedRequest request);
    void send(const Reply& reply, httplib::Response& res);
    // Remembers the session and player a login-like reply hands out.
    void learnSession(const Reply& reply);
    // Waits while requests of that name are held and no release is left for this one.
    void waitIfHeld(const std::string& name);

    std::string m_dataDir;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = -1;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;  // new record, or stopping
    bool m_stopping = false;
    std::string m_fileRoot;
    bool m_rangeSupport = true;
    std::vector<RecordedRequest> m_requests;
    std::map<std::string, std::deque<Reply>> m_scripts;
    std::map<std::string, Handler> m_handlers;
    std::map<std::string, std::deque<Reply>> m_pathScripts;
    struct Hold {
        std::size_t permits = 0;  // releases not used yet
        std::size_t waiting = 0;  // requests waiting on one
    };
    std::map<std::string, Hold> m_holds;
    std::map<std::string, std::string> m_files;
    std::string m_partyHost = "127.0.0.1";
    int m_partyPort = 0;
    std::map<std::string, std::string> m_sessionPlayers;  // session id -> player id
    struct BodyFault {
        enum class Kind { Stall, Drip, Chunked, Unannounced, Announce } kind = Kind::Stall;
        std::size_t afterBytes = 0;         // bytes sent before the fault (the step of a drip)
        std::chrono::milliseconds hold{0};  // the stall before dropping; the pause of a drip
    };
    void addFault(const std::string& path, BodyFault fault);
    std::map<std::string, std::deque<BodyFault>> m_bodyFaults;
    std::mutex m_packMutex;  // held while a pack is zipped
    std::map<std::string, std::string> m_packs;
};
