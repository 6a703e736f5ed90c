// The test game server's own decoding, reply choice, files with ranges, uploads and records.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "GameServer.h"

namespace fs = std::filesystem;

namespace {

// A data folder of its own per test, removed afterwards.
class GameServerTest : public testing::Test {
protected:
    // The folder name joins the process id and the test name, as in
    // "gameserver-812-FilesAnswerHeadAndRanges", so test processes running side by side keep
    // apart. Clearing it first drops what an earlier run with the same id may have left.
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("gameserver-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "replies");
        fs::create_directories(dir / "files" / "packs");
        server = std::make_unique<GameServer>(dir.string());
        // start() gives the port. If it fails, the ASSERT leaves SetUp before the client is made
        // and the test body is skipped, while TearDown still runs on the null client.
        ASSERT_GT(server->start(), 0);
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }
    void TearDown() override {
        // The order matters: the client goes before the server it talks to, and the folder goes
        // last because the server is built on it.
        client.reset();
        server.reset();
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next request. It does not create folders: the parent must exist.
    void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // Joins status and body into one string such as "200 {...}", so a single comparison checks
    // both. A failed exchange gives "no response" instead of reading an empty result.
    std::string postGame(const std::string& path, const std::string& body) {
        auto res = client->Post(path, body, "application/x-www-form-urlencoded");
        return res ? std::to_string(res->status) + " " + res->body : "no response";
    }

    fs::path dir;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace

// A plain TEST, as formDecode and parseForm are static and need neither a server nor a folder.
TEST(GameServerForm, DecodesTheStandardWay) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Decoding is a single pass: "%2B" becomes a plus sign and is not turned into a space
    // afterwards, while a bare "+" is. Hex digits count in either case.
    const Case cases[] = {
        {"a+b", "a b"},
        {"%7B%22k%22%3A%22v%2B1%22%7D", R"({"k":"v+1"})"},
        {"%e4%BD%A0", "\xe4\xbd\xa0"},
        {"100%", "100%"},  // broken escapes stay as they are
        {"%zz%4", "%zz%4"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GameServer::formDecode(c.in), c.out) << c.in;

    using Fields = std::vector<std::pair<std::string, std::string>>;
    // Pairs keep the order in which they were sent, and a field with an empty value is kept.
    EXPECT_EQ(GameServer::parseForm("fn=login&s=&json=%7B%7D&lt=5"),
              (Fields{{"fn", "login"}, {"s", ""}, {"json", "{}"}, {"lt", "5"}}));
    // Splitting comes before decoding, so the escaped "=" in "c%3D=x" stays part of the key. Only
    // the first raw "=" splits, which leaves "1=2" as a value; a piece without one gets an empty
    // value, and the empty piece between "&&" is dropped.
    EXPECT_EQ(GameServer::parseForm("a&&b=1=2&c%3D=x"), (Fields{{"a", ""}, {"b", "1=2"}, {"c=", "x"}}));
}

// Every source for "login" is set up at once, so the three equal posts below walk down the order:
// first script, second script, then the handler once the scripts are used up.
TEST_F(GameServerTest, GameRepliesComeFromScriptThenHandlerThenDataFileThenDefault) {
    write(dir / "replies" / "fromFile.json", R"({"ret":0,"url":"{{baseUrl}}/zorv.mb"})");
    server->script("login", R"({"ret":1})");
    server->script("login", Reply::raw(500, "oops"));
    server->setHandler("login",
                       [](const RecordedRequest& r) { return Reply::json(R"({"s":")" + r.field("s") + "\"}"); });
    server->setHandler("*", [](const RecordedRequest& r) { return Reply::raw(203, "any " + r.name); });

    EXPECT_EQ(postGame("/zorv.mb", "fn=login&s=a+b"), R"(200 {"ret":1})");
    EXPECT_EQ(postGame("/zorv.mb", "fn=login&s=a+b"), "500 oops");
    EXPECT_EQ(postGame("/zorv.mb", "fn=login&s=a+b"), R"(200 {"s":"a b"})");
    // The folder before zorv.mb makes no difference, and "*" answers since "other" has no handler
    // of its own.
    EXPECT_EQ(postGame("/x/zorv.mb", "fn=other"), "203 any other");
    // A null handler removes the entry. While "*" is set it answers any name without its own
    // handler, so the data files below would never be reached.
    server->setHandler("*", nullptr);
    EXPECT_EQ(postGame("/zorv.mb", "fn=fromFile"), R"(200 {"ret":0,"url":")" + server->baseUrl() + R"(/zorv.mb"})");
    EXPECT_EQ(postGame("/zorv.mb", "fn=unknown"), R"(200 {"ret":0})");
    EXPECT_EQ(postGame("/zorv.mb", "fn=..%2Fsecret"), R"(200 {"ret":0})");  // never a path outside replies/
    // Gate requests carry an empty name: the file name names them.
    write(dir / "replies" / "check_version.json", R"({"state":3})");
    EXPECT_EQ(postGame("/gate/check_version.mb", "fn=&s=&json=%7B%22channel%22%3A%222%22%7D"), R"(200 {"state":3})");
    // The path is checked before the name: "login" still has a handler here, yet an unknown
    // endpoint gets 404.
    EXPECT_EQ(postGame("/nowhere", "fn=login"), "404 no such endpoint\n");

    const auto gate = server->requestsNamed("check_version");
    ASSERT_EQ(gate.size(), 1u);
    EXPECT_EQ(gate[0].path, "/gate/check_version.mb");
    EXPECT_EQ(gate[0].params()["channel"], "2");
    // Three and not four: the post to /nowhere also said fn=login but is recorded as Other, which
    // the next line checks on the last request.
    EXPECT_EQ(server->requestsNamed("login").size(), 3u);
    EXPECT_EQ(server->requests().back().kind, RecordedRequest::Kind::Other);
    EXPECT_EQ(server->scriptedLeft("login"), 0u);
}

// The default lives in replies/getBuilds.json and the replies per id in the folder
// replies/getBuilds beside it.
TEST_F(GameServerTest, ARequestWithADecimalIdMayHaveAReplyOfItsOwn) {
    write(dir / "replies" / "getBuilds.json", R"({"ret":0,"who":"default"})");
    fs::create_directories(dir / "replies" / "getBuilds");
    write(dir / "replies" / "getBuilds" / "20001.json", R"({"ret":0,"who":"20001"})");
    // This is just where "../../secret" leads from replies/getBuilds, so an id used as a path
    // would answer "secret" and not quietly fall back to the default.
    write(dir / "secret.json", R"({"ret":0,"who":"secret"})");
    struct Case {
        const char* json;
        const char* who;
    };
    // Only an id sent as a JSON string of digits picks a file: "20001" does, while the bare number
    // 20001 gets the default, as does 10001, which has no file.
    for (const Case& c :
         {Case{"%7B%22id%22%3A%2220001%22%7D", "20001"}, Case{"%7B%22id%22%3A%2210001%22%7D", "default"},
          Case{"%7B%22id%22%3A%22..%2F..%2Fsecret%22%7D", "default"}, Case{"%7B%22id%22%3A20001%7D", "default"},
          Case{"", "default"}}) {
        EXPECT_EQ(postGame("/zorv.mb", std::string("fn=getBuilds&s=&json=") + c.json),
                  std::string(R"(200 {"ret":0,"who":")") + c.who + R"("})")
            << c.json;
    }
}

// Each parameter in the order sent, then the player: the decimal "id", else the one the session was given to.
TEST_F(GameServerTest, RepliesAreKeptPerParameterValueAndPerPlayerOfTheSession) {
    // Escapes every byte that is not a letter or digit, so "{" becomes "%7B". The bytes are read
    // as unsigned because isalnum is undefined for negative values, and four characters hold "%",
    // two digits and the closing NUL.
    const auto form = [](const std::string& name, const std::string& session, const std::string& json) {
        std::string encoded;
        for (unsigned char c : json) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            encoded += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : std::string(buf);
        }
        return "fn=" + name + "&s=" + session + "&json=" + encoded;
    };
    fs::create_directories(dir / "replies" / "getActivityInfo");
    fs::create_directories(dir / "replies" / "queryStarCard");
    fs::create_directories(dir / "replies" / "getBuilds");
    write(dir / "replies" / "getActivityInfo.json", R"({"ret":0,"who":"default"})");
    write(dir / "replies" / "getActivityInfo" / "code=3.json", R"({"ret":0,"who":"code 3"})");
    write(dir / "replies" / "getActivityInfo" / "type=7.json", R"({"ret":0,"who":"type 7"})");
    write(dir / "replies" / "getActivityInfo" / "10002.json", R"({"ret":0,"who":"player 10002"})");
    write(dir / "replies" / "queryStarCard" / "10002.json", R"({"ret":0,"who":"cards of 10002"})");
    write(dir / "replies" / "getBuilds" / "20001.json", R"({"ret":0,"who":"club 20001"})");
    write(dir / "replies" / "getBuilds" / "10002.json", R"({"ret":0,"who":"club 10002"})");
    write(dir / "secret.json", R"({"ret":0,"who":"secret"})");
    // A login reply hands out a session; the server remembers whose it is.
    server->script("login", R"({"ret":"0","p":{"s":"S10002-1b44e0","id":"10002","setted":"0"}})");
    // The answer itself is not needed, but the exchange is: the server learns the session from "s"
    // and "id" inside "p" as the scripted reply goes out. The rows with this session below depend
    // on it.
    postGame("/zorv.mb", "fn=login&s=&json=");
    EXPECT_EQ(server->playerOfSession("S10002-1b44e0"), "10002");

    struct Case {
        const char* name;
        const char* session;
        const char* json;
        const char* who;
    };
    // The candidates are tried one by one: {"code":"4","type":"7"} finds no code=4.json and goes
    // on to type=7.json. An "id" shuts out the session's player, so 30003 gets the default
    // although 10002.json exists.
    const Case cases[] = {
        {"getActivityInfo", "", R"({"code":"3"})", "code 3"},
        {"getActivityInfo", "", R"({"code":3})", "code 3"},               // a number names it too
        {"getActivityInfo", "", R"({"type":"7","code":"3"})", "type 7"},  // the first parameter sent wins
        {"getActivityInfo", "", R"({"code":"4","type":"7"})", "type 7"},
        {"getActivityInfo", "", R"({"code":"4"})", "default"},
        {"getActivityInfo", "S10002-1b44e0", R"({"code":"4"})", "player 10002"},
        {"getActivityInfo", "", R"({"code":"../../secret"})", "default"},  // never a path outside replies/
        {"getActivityInfo", "", R"({"../code":"3"})", "default"},
        {"queryStarCard", "S10002-1b44e0", "", "cards of 10002"},
        {"queryStarCard", "S10001-other", "", "default"},
        {"getBuilds", "S10002-1b44e0", R"({"id":"20001"})", "club 20001"},  // the player asked for first
        {"getBuilds", "S10002-1b44e0", R"({"id":"10002"})", "club 10002"},
        {"getBuilds", "S10002-1b44e0", R"({"id":"30003"})", "default"},  // a club without its own file
    };
    // Without these two files the "default" rows would get the built-in {"ret":0}, which has no
    // "who". They are written while the server runs, so replies must be looked up per request.
    write(dir / "replies" / "queryStarCard.json", R"({"ret":0,"who":"default"})");
    write(dir / "replies" / "getBuilds.json", R"({"ret":0,"who":"default"})");
    for (const Case& c : cases)
        EXPECT_EQ(postGame("/zorv.mb", form(c.name, c.session, c.json)),
                  std::string(R"(200 {"ret":0,"who":")") + c.who + R"("})")
            << c.name << " " << c.session << " " << c.json;
}

// The same file is asked for before and after setPartyServer, so the placeholders must be filled
// in for each reply. Until a port is set it reads "0".
TEST_F(GameServerTest, DataFilesNameThePartyServer) {
    write(dir / "replies" / "joinParty.json", R"({"ret":0,"ip":"{{partyHost}}","port":"{{partyPort}}"})");
    EXPECT_EQ(postGame("/zorv.mb", "fn=joinParty"), R"(200 {"ret":0,"ip":"127.0.0.1","port":"0"})");
    server->setPartyServer("127.0.0.1", 40123);
    EXPECT_EQ(postGame("/zorv.mb", "fn=joinParty"), R"(200 {"ret":0,"ip":"127.0.0.1","port":"40123"})");
    // Scripted replies go as given.
    server->script("joinParty", R"({"port":"{{partyPort}}"})");
    EXPECT_EQ(postGame("/zorv.mb", "fn=joinParty"), R"(200 {"port":"{{partyPort}}"})");
}

TEST_F(GameServerTest, FilesAnswerHeadAndRanges) {
    // One file is held by the server under its path and one lies on disk below files/; both are
    // asked for by path in the same way.
    server->putFile("/packs/a.zip", "0123456789");
    write(dir / "files" / "packs" / "b.txt", "from disk");
    // Lies one level above files/, where "/%2E%2E/secret.txt" would lead once decoded, so the 404
    // means a refusal and not a missing file.
    write(dir / "secret.txt", "outside the root");

    struct Case {
        const char* path;
        const char* range;  // empty: none
        int status;
        const char* body;
        const char* contentRange;
    };
    // Range ends are inclusive: "2-4" is three bytes, "-3" means the last three (7 to 9), and
    // "8-100" is cut to the last byte, 9. A start at the length itself, 10, is already outside,
    // and two ranges in one request are refused.
    const Case cases[] = {
        {"/packs/a.zip", "", 200, "0123456789", ""},
        {"/packs/a.zip", "bytes=2-4", 206, "234", "bytes 2-4/10"},
        {"/packs/a.zip", "bytes=5-", 206, "56789", "bytes 5-9/10"},
        {"/packs/a.zip", "bytes=-3", 206, "789", "bytes 7-9/10"},
        {"/packs/a.zip", "bytes=8-100", 206, "89", "bytes 8-9/10"},
        {"/packs/a.zip", "bytes=10-", 416, "", "bytes */10"},
        {"/packs/a.zip", "bytes=0-1,4-5", 416, "", "bytes */10"},
        // Malformed: refused by the HTTP layer before routing, still recorded.
        {"/packs/a.zip", "bytes=4-2", 416, "", ""},
        {"/packs/a.zip", "junk", 416, "", ""},
        {"/packs/b.txt", "", 200, "from disk", ""},
        {"/%2E%2E/secret.txt", "", 404, "not found\n", ""},
        {"/packs/none.zip", "", 404, "not found\n", ""},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.range);
        httplib::Headers headers;
        if (*c.range) headers.emplace("Range", c.range);
        auto res = client->Get(c.path, headers);
        ASSERT_TRUE(res);
        // A request refused before routing is recorded after its answer is written: wait for it, so the next
        // request cannot be recorded ahead of it.
        ASSERT_TRUE(server->waitForRequests(++sent));
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(res->body, c.body);
        // A missing header reads as an empty string, so the rows with "" also check that no
        // Content-Range is sent.
        EXPECT_EQ(res->get_header_value("Content-Range"), c.contentRange);
    }
    EXPECT_EQ(server->requestCount(), std::size(cases));
    // Index 8 is the ninth row, "junk". A row added above it moves this index.
    EXPECT_EQ(server->requests()[8].header("Range"), "junk");

    auto head = client->Head("/packs/a.zip");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    // A HEAD carries no body but must announce the length a GET would send.
    EXPECT_EQ(head->get_header_value("Content-Length"), "10");
    EXPECT_EQ(server->requests().back().method, "HEAD");

    server->setRangeSupport(false);  // a server that cannot resume sends the whole file
    auto whole = client->Get("/packs/a.zip", {{"Range", "bytes=2-4"}});
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->status, 200);
    EXPECT_EQ(whole->body, "0123456789");

    // Scripts by path go ahead of the stored file, as scripts by name go ahead of the data files.
    server->scriptPath("/packs/a.zip", Reply::raw(503, "busy"));
    auto busy = client->Get("/packs/a.zip");
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->status, 503);
    EXPECT_EQ(client->Get("/packs/a.zip")->status, 200);  // the scripted reply was used once
}

TEST_F(GameServerTest, UploadsAreRecordedPartByPart) {
    // The length is given because the bytes hold a NUL: built from the literal alone, the string
    // would end after "PNG" with 4 bytes instead of 7.
    const std::string picture("\x89PNG\0\r\n", 7);
    // Each item is name, content, file name and content type. The second has no file name, which
    // makes it an ordinary form field.
    httplib::MultipartFormDataItems items = {
        {"sendfile", picture, "head.png", "image/png"},
        {"submit", "send", "", ""},
    };
    auto res = client->Post("/upload", items);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);

    ASSERT_TRUE(server->waitForRequests(1));
    const RecordedRequest r = server->requests().front();
    EXPECT_EQ(r.kind, RecordedRequest::Kind::Upload);
    EXPECT_EQ(r.path, "/upload");
    // part() is a pointer that may be null, so it is asserted before it is read.
    ASSERT_NE(r.part("sendfile"), nullptr);
    EXPECT_EQ(r.part("sendfile")->filename, "head.png");
    EXPECT_EQ(r.part("sendfile")->content, picture);
    ASSERT_NE(r.part("submit"), nullptr);
    EXPECT_EQ(r.part("submit")->content, "send");
    EXPECT_EQ(r.part("submit")->filename, "");
}

TEST_F(GameServerTest, StopCutsHeldRepliesShortAndWaitingTimesOut) {
    // Nothing has been sent yet, so the wait must give up after its 10 ms and say so.
    EXPECT_FALSE(server->waitForRequests(1, std::chrono::milliseconds(10)));
    server->script("held", Reply::json("{}").after(std::chrono::seconds(60)));
    // The caller uses the fixture's client, so this thread must leave that client alone until the
    // join.
    std::thread caller([&] { postGame("/zorv.mb", "fn=held"); });
    // The request is recorded while its reply is still held. Waiting for that makes sure stop()
    // meets a held reply and not a server that has yet to hear from the caller.
    ASSERT_TRUE(server->waitForRequests(1));
    server->stop();  // returns without waiting out the minute
    caller.join();
    EXPECT_FALSE(server->isRunning());
}

TEST_F(GameServerTest, HeldRequestsWaitForOneReleaseEachAndStopEndsTheWait) {
    server->hold("gate");
    server->release("other");  // a name not held stays unheld
    // The HTTP library builds its shared patterns on first use; let this thread do so before a second one runs.
    EXPECT_EQ(postGame("/zorv.mb", "fn=other"), R"(200 {"ret":0})");
    // Written by the caller's thread and read only after the join, so it needs no lock.
    std::string first;
    std::thread caller([&] {
        httplib::Client own("127.0.0.1", server->port());  // a client of its own thread
        // With fn empty the request is named after its file, gate.mb, and so falls under the hold
        // on "gate".
        const auto res = own.Post("/gate/gate.mb", "fn=", "application/x-www-form-urlencoded");
        first = res ? std::to_string(res->status) + " " + res->body : "no response";
        // The result is dropped: this request is still held when stop() ends it.
        own.Post("/gate/gate.mb", "fn=", "application/x-www-form-urlencoded");
    });
    ASSERT_TRUE(server->waitForHeld("gate", 1));
    EXPECT_EQ(postGame("/zorv.mb", "fn=other"), R"(200 {"ret":0})") << "other names are answered meanwhile";
    EXPECT_EQ(server->requestsNamed("gate").size(), 1u) << "recorded while held";
    server->release("gate");
    // The caller asks again only once the first is answered; one release, one reply.
    ASSERT_TRUE(server->waitForRequests(4));
    // The second gate request is held again, so a release lets one request through and does not
    // lift the hold.
    ASSERT_TRUE(server->waitForHeld("gate", 1));
    server->stop();  // ends the second wait
    caller.join();
    EXPECT_EQ(first, R"(200 {"ret":0})");
    EXPECT_FALSE(server->isRunning());
}

TEST_F(GameServerTest, AFileBodyCanBeCutShortOrStallOnce) {
    server->putFile("/packs/a.zip", "0123456789");
    // The receiver collects bytes as they arrive, so the part that came through can be checked
    // even when the transfer fails. Returning true asks for more; clearing first keeps one call's
    // bytes out of the next.
    const auto get = [&](const httplib::Headers& headers, std::string& got) {
        got.clear();
        return static_cast<bool>(client->Get("/packs/a.zip", headers, [&](const char* data, std::size_t n) {
            got.append(data, n);
            return true;
        }));
    };
    std::string got;
    server->cutPath("/packs/a.zip", 4);
    EXPECT_EQ(client->Head("/packs/a.zip")->status, 200) << "a HEAD leaves the fault for the GET";
    EXPECT_FALSE(get({}, got)) << "the announced length never arrives";
    EXPECT_EQ(got, "0123");
    EXPECT_TRUE(get({}, got)) << "one fault, one GET";
    EXPECT_EQ(got, "0123456789");

    // Counted within a range; the connection stays open without a byte until the hold ends.
    server->stallPath("/packs/a.zip", 2, std::chrono::minutes(1));
    client->set_read_timeout(2, 0);  // room for a slow machine; the hold is a minute
    EXPECT_FALSE(get({{"Range", "bytes=5-"}}, got));
    EXPECT_EQ(got, "56");
    const auto before = std::chrono::steady_clock::now();
    server->stop();  // cuts the held body short
    // The bound lies far below the one-minute hold, so it fails if stop() waits the hold out, yet
    // leaves a slow machine time.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
}

TEST_F(GameServerTest, TheGateOffersPacksToAClientBehindItsResourceVersion) {
    write(dir / "replies" / "check_version.json",
          R"({"ret":0,"state":1,"res":["a"],"curRes":"1.0.1","note":"n","assetUrl":"{{baseUrl}}/assets"})");
    // The JSON goes unescaped, which works only while it holds no "&", "+" or "%". Parsing is told
    // not to throw: a broken body gives a discarded value, and no response gives null.
    auto ask = [&](const std::string& json) {
        auto res = client->Post("/gate/check_version.mb", "fn=&s=&json=" + json, "application/x-www-form-urlencoded");
        return res ? nlohmann::ordered_json::parse(res->body, nullptr, false) : nlohmann::ordered_json();
    };
    const nlohmann::ordered_json fresh = ask(R"({"verRes":"0.0.0"})");
    EXPECT_EQ(fresh["state"], 1);
    EXPECT_EQ(fresh["res"], nlohmann::ordered_json::array({"a"}));
    EXPECT_EQ(fresh["assetUrl"], server->baseUrl() + "/assets");
    EXPECT_EQ(ask("")["state"], 1) << "no parameters";
    // The version sent equals "curRes" in the file, so the server changes the state from 1 to 3
    // and empties "res", leaving "curRes" as it was. The "0.0.0" above gets the file's own values.
    const nlohmann::ordered_json current = ask(R"({"verRes":"1.0.1"})");
    EXPECT_EQ(current["state"], 3);
    EXPECT_EQ(current["res"], nlohmann::ordered_json::array());
    EXPECT_EQ(current["curRes"], "1.0.1");
    // A scripted reply still goes first.
    server->script("check_version", R"({"ret":0,"state":0})");
    // The client is up to date, but the scripted state 0 comes back as given: only the reply from
    // the data file is adjusted.
    EXPECT_EQ(ask(R"({"verRes":"1.0.1"})")["state"], 0);
}

TEST_F(GameServerTest, PackFoldersAreServedAsRealZips) {
    // The folder packs/lights is asked for as /assets/lights/lights.zip; the zip is built from its
    // files, including those in subfolders.
    fs::create_directories(dir / "packs" / "lights" / "sub");
    write(dir / "packs" / "lights" / "sub" / "one.txt", "first file");
    write(dir / "packs" / "lights" / "two.json", R"({"k":2})");
    auto res = client->Get("/assets/lights/lights.zip");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/zip");
    const std::string zip = res->body;
    // An archive without entries is just its 22-byte end record, so anything longer holds more
    // than that.
    ASSERT_GT(zip.size(), 22u);
    EXPECT_EQ(zip.substr(0, 4), std::string("PK\x03\x04", 4));
    // Names are stored as plain text in a zip even when the content is compressed, so a search
    // finds them. They are relative to the pack folder, with "/" between the parts.
    EXPECT_NE(zip.find("sub/one.txt"), std::string::npos);
    EXPECT_NE(zip.find("two.json"), std::string::npos);
    auto again = client->Get("/assets/lights/lights.zip");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, zip) << "the same bytes every time";
    auto head = client->Head("/assets/lights/lights.zip");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->get_header_value("Content-Length"), std::to_string(zip.size()));
    // A wrong file name in a real pack, a pack that does not exist and a path that climbs out of
    // assets. No answer at all also counts as a miss.
    for (const char* path : {"/assets/lights/other.zip", "/assets/none/none.zip", "/assets/../packs/lights.zip"}) {
        auto miss = client->Get(path);
        EXPECT_TRUE(!miss || miss->status == 404) << path;
    }
}
