// The gate request and its reply against the test game server: addresses, boxes, Java-side messages, the
// offered packs and their sizes, the configuration on the way on, and the server list.
#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "data/ConfigLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/core/String.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "login/GateInfo.h"
#include "login/ServerInfo.h"
#include "net/LogTran.h"
#include "net/Transaction.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Singleton.h"
#include "support/GateTest.h"

namespace {

class GateLogicTest : public GateTest {
protected:
    // A gate reply with every address pointing at the test server, and the given fields.
    std::string reply(const std::string& fields) const {
        // The given fields go last, after a comma, so they must not be empty. A field that repeats
        // one of the fixed ones wins by coming later: "ret":7 in the fields overrides the leading
        // "ret":0.
        const std::string base = server.baseUrl();
        return R"({"ret":0,"serverID":7,"serverName":"一区","serverUrl":")" + base + R"(/zorv.mb","uploadUrl":")" +
               base + R"(/upload","assetUrl":")" + base + R"(/assets","updateUrl":")" + base +
               R"(/update","downPhotoUrl":")" + base + R"(/photo/",)" + fields + "}";
    }
    // The package messages sent to the Java side so far.
    static std::vector<platform::PlatformMessage> packageMessages() {
        // Keeps the order of sending and leaves out messages with other names, so unrelated
        // traffic to the Java side cannot disturb a comparison.
        std::vector<platform::PlatformMessage> found;
        for (const auto& m : platform::sentMessages())
            if (m.name == "newVersionCode" || m.name == "updateAPK") found.push_back(m);
        return found;
    }
    // A null array reads as an empty list. The cast is unchecked, so the array must hold
    // engine::String objects and nothing else.
    static std::vector<std::string> namesOf(const engine::Array* packs) {
        std::vector<std::string> names;
        if (packs)
            for (engine::Ref* p : *packs) names.push_back(static_cast<engine::String*>(p)->getString());
        return names;
    }
    // Looks at requests and not at replies: a bundle that the server refused still counts as
    // fetched. Whether it was also read is a question for ConfigLogic::isLoaded().
    bool configFetched() const {
        for (const RecordedRequest& r : server.requests())
            if (r.path == "/json/all.json") return true;
        return false;
    }
};

}  // namespace

TEST_F(GateLogicTest, GateRequestSendsTheFixedChannelAndCodeAndTheStoredVersionsTagged) {
    std::vector<std::string> tags;
    // Records the tag of every delivered request. The lambda refers to the local vector, so the
    // observer is removed before the test ends.
    engine::HttpClient::setDeliveryObserver(
        [&](const engine::HttpRequest* request, const engine::HttpResponse*) { tags.push_back(request->getTag()); });
    // The hub's channel is 5 while both requests below carry "2", which shows that the request
    // does not take its channel from the hub.
    Global::instance()->channelId = 5;
    // Asked before anything is stored, so this request carries the defaults "0.0.0" and "-1"; the
    // second one carries the saved values.
    ASSERT_TRUE(askGate());
    ASSERT_TRUE(SaveUserInfo::saveVerRes("1.0.0"));
    ASSERT_TRUE(SaveUserInfo::saveServerID(3));
    ASSERT_TRUE(askGate());
    engine::HttpClient::setDeliveryObserver(nullptr);

    const auto requests = gateRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/gate/check_version.mb");
    // Presence and value are checked apart: the field must be sent, though it is empty, and a
    // missing field might read as empty too.
    EXPECT_TRUE(requests[0].hasField("fn"));
    EXPECT_EQ(requests[0].field("fn"), "");
    // ordered_json compares the order of the fields along with their values, and the numbers are
    // expected as strings.
    EXPECT_EQ(requests[0].params(),
              nlohmann::ordered_json({{"channel", "2"}, {"verCode", "10"}, {"verRes", "0.0.0"}, {"serverID", "-1"}}));
    EXPECT_EQ(requests[1].params(),
              nlohmann::ordered_json({{"channel", "2"}, {"verCode", "10"}, {"verRes", "1.0.0"}, {"serverID", "3"}}));
    EXPECT_EQ(tags, (std::vector<std::string>{"check_version.mb", "check_version.mb"}));
}

TEST_F(GateLogicTest, EachDecisionOfTheGate) {
    const std::string base = server.baseUrl();
    // The server needs real files here, because their sizes are probed before the login window
    // gets the offer.
    server.putFile("/assets/small/small.zip", std::string(1000, 'z'));
    for (const char* pack : {"p1", "p2", "p3"})
        server.putFile("/assets/" + std::string(pack) + "/" + pack + ".zip", std::string(8192000, 'z'));
    struct Case {
        const char* name;
        std::string fields;
        bool login;                      // the login window opened
        std::vector<std::string> packs;  // handed to it
        int megabytes, minutes;
        std::vector<std::string> boxes;  // on the running scene
        std::vector<platform::PlatformMessage> messages;
        bool configRead;
    };
    // The note with percent signs must reach the box unchanged, so it cannot be used as a format
    // string. 1000 bytes are shown as 1 megabyte, not 0. Three packs of 8,192,000 bytes make
    // 24,576,000, and divided by 1,048,576 that is 23.4, shown as 23. The package address contains
    // the hub's channel 5, unlike the gate request.
    const std::vector<Case> cases = {
        {"stop with a note", R"("state":0,"note":"维护中%s%d%n")", false, {}, 0, 0, {"维护中%s%d%n"}, {}, false},
        {"one small pack",
         R"("state":1,"res":["small"],"curRes":"1.2.0","note":"[\"灯光\"]")",
         true,
         {"small"},
         1,
         0,
         {},
         {},
         false},
        {"24,576,000 bytes",
         R"("state":1,"res":["p1","p2","p3"],"curRes":"1.3.0")",
         true,
         {"p1", "p2", "p3"},
         23,
         1,
         {},
         {},
         false},
        {"no packs", R"("state":1,"res":[],"curRes":"1.2.0")", true, {}, 0, 0, {}, {}, true},
        {"a package",
         R"("state":2,"curCode":12)",
         false,
         {},
         0,
         0,
         {},
         {{"newVersionCode", "12", true}, {"updateAPK", base + "/update/5/zq.apk", true}},
         false},
        {"any other state", R"("state":5)", true, {}, 0, 0, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from new singletons, so the hub has to be given its addresses, folder
        // and channel again before the gate is asked.
        Singletons::resetAll();
        Global* hub = Global::instance();
        hub->gateUrl = base + "/gate/";
        hub->writablePath = files.writable();
        hub->channelId = 5;
        // The record of sent messages is kept apart from the singletons and needs its own
        // clearing.
        platform::clearSentMessages();
        server.script("check_version", reply(c.fields));
        ASSERT_TRUE(askGate());

        // The values checked from here to the photo address are stored whatever the state says,
        // even when the gate stops the client or sends a package.
        EXPECT_EQ(hub->gameServerUrl, base + "/zorv.mb");
        EXPECT_EQ(hub->serverName, "一区");
        EXPECT_EQ(hub->serverId, 7);
        EXPECT_EQ(hub->uploadUrl, base + "/upload");
        EXPECT_EQ(hub->photoUrl, base + "/photo/") << "stored on every reply that carries it";
        EXPECT_EQ(runningBoxTexts(), c.boxes);
        LoginMainWin* login = shown<LoginMainWin>();
        EXPECT_EQ(login != nullptr, c.login);
        // The update details exist when packs were offered; an empty offer goes on like a reply
        // without one.
        if (login && !c.packs.empty()) {
            GateInfo* info = login->getGateInfo();
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(namesOf(info->packs.get()), c.packs);
            EXPECT_EQ(info->megabytes, c.megabytes);
            EXPECT_EQ(info->minutes, c.minutes);
            EXPECT_EQ(hub->assetUrl, base + "/assets");
            // GateLogic::create() hands out the object that handled the reply, so the file list
            // built from the offer can be read here. The address repeats the pack name as folder
            // and file, as in /assets/small/small.zip.
            EXPECT_EQ(GateLogic::create()->getFiles().size(), c.packs.size());
            EXPECT_EQ(GateLogic::create()->getFiles()[0].url,
                      base + "/assets/" + c.packs[0] + "/" + c.packs[0] + ".zip");
        } else if (login) {
            EXPECT_EQ(login->getGateInfo(), nullptr) << "no update panel";
        }
        // Both checks are needed: the first shows that the configuration was read, the second that
        // it came from the server in this case.
        EXPECT_EQ(ConfigLogic::create()->isLoaded(), c.configRead);
        EXPECT_EQ(configFetched(), c.configRead);
        if (c.boxes.size() == 1) {
            MsgBoxWin* box = runningBox();
            EXPECT_EQ(box->getOkName(), GateLogic::kBackToGate);
            // An empty cancel name leaves a box whose one answer leads back to the gate.
            EXPECT_EQ(box->getCancelName(), "");
            EXPECT_EQ(box->getSecretarySprite(), nullptr);
        }
        // The version code and the package go to the Java side together, with the reply.
        EXPECT_EQ(packageMessages(), c.messages);
        if (!c.messages.empty()) {
            EXPECT_EQ(hub->updateUrl, base + "/update");
            // Lets more than three seconds pass, so a delayed message or a change of scene would
            // show before the two checks below.
            step(3.1f);
            EXPECT_NE(shown<ProgressBarScene>(), nullptr) << "the gate-connect scene stays";
            EXPECT_EQ(packageMessages(), c.messages) << "nothing more is sent";
        }
        // Without this, configFetched() would find the request of an earlier case.
        server.clearRequests();
    }
}

TEST_F(GateLogicTest, AFailedSizeProbeShowsTheNetworkBoxAndOpensNoLoginWindow) {
    // "b" is left out on purpose: the probes run in the order of the offer, so "a" succeeds, "b"
    // fails and "c" must not be reached. "c" has a file, so its missing request can only mean that
    // the probing stopped.
    server.putFile("/assets/a/a.zip", "aaaa");
    server.putFile("/assets/c/c.zip", "cccc");
    server.script("check_version", reply(R"("state":1,"res":["a","b","c"],"curRes":"2.0.0")"));
    ASSERT_TRUE(askGate());
    EXPECT_EQ(runningBoxTexts(), std::vector<std::string>{"网络错误，请稍后重试"});
    EXPECT_EQ(runningBox()->getOkName(), GateLogic::kBackToGate);
    EXPECT_EQ(runningBox()->getCancelName(), GateLogic::kBackToGate);
    EXPECT_EQ(shown<LoginMainWin>(), nullptr);
    // The size of "a" was already known, yet no half-built list may remain.
    EXPECT_TRUE(GateLogic::create()->getFiles().empty());
    for (const RecordedRequest& r : server.requests())
        EXPECT_NE(r.path, "/assets/c/c.zip") << "no probe after the failed one";
}

TEST_F(GateLogicTest, PackSizesAtTheLargestFileLengthSumWithoutWrapping) {
    for (const char* pack : {"h1", "h2"}) {
        Reply huge = Reply::raw(200, "");
        // The length is claimed in the header alone. It is the largest signed 64-bit value, so
        // adding the second pack to the first would overflow a plain sum.
        huge.headers = {{"Content-Length", "9223372036854775807"}};
        server.scriptPath("/assets/" + std::string(pack) + "/" + pack + ".zip", huge);
    }
    server.script("check_version", reply(R"("state":1,"res":["h1","h2"],"curRes":"2.0.0")"));
    ASSERT_TRUE(askGate());
    LoginMainWin* login = shown<LoginMainWin>();
    ASSERT_NE(login, nullptr);
    ASSERT_NE(login->getGateInfo(), nullptr);
    // One such pack is already 2^43 megabytes, about 8.8 million million, far above INT_MAX. Both
    // figures have to stop at the limit instead of being cut down to an arbitrary int.
    EXPECT_EQ(login->getGateInfo()->megabytes, INT_MAX);
    EXPECT_EQ(login->getGateInfo()->minutes, INT_MAX);
}

TEST_F(GateLogicTest, APackNameThatCouldLeaveTheFolderRefusesTheOffer) {
    // The lists hold a name with parent steps, an entry that is not a string and a name with a
    // slash. "ok" stands first in two of them: one bad entry refuses the whole offer, not just
    // itself.
    for (const char* res : {R"(["ok","../../escape"])", R"(["ok",{"name":"x"}])", R"(["a/b"])"}) {
        SCOPED_TRACE(res);
        server.script("check_version", reply(std::string(R"("state":1,"curRes":"2.0.0","res":)") + res));
        ASSERT_TRUE(askGate());
        EXPECT_EQ(runningBoxTexts(), std::vector<std::string>{"网络错误，请稍后重试"});
        EXPECT_EQ(shown<LoginMainWin>(), nullptr);
        EXPECT_EQ(GateLogic::create()->getPacks(), nullptr);
        // Sizes are probed with HEAD, so its absence shows that the names are checked before the
        // first probe, even for the good name in front.
        for (const RecordedRequest& r : server.requests()) EXPECT_NE(r.method, "HEAD") << r.path;
    }
}

TEST_F(GateLogicTest, AnUnknownResultCodeOrAGarbledStateChangesNothingAndLeadsBackToTheGate) {
    // A known result code appears in the text as sent, while a state that is not a clean number is
    // reported as 9001.
    const struct {
        const char* fields;
        const char* box;
    } cases[] = {
        {R"("ret":7,"state":5)", "系统错误(错误码7)"},
        // Read by its leading digit, either would hand over a package.
        {R"("state":"2abc","curCode":12)", "系统错误(错误码9001)"},
        {R"("state":"2e0","curCode":12)", "系统错误(错误码9001)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        platform::clearSentMessages();
        // The reply carries another server address, so finding this one afterwards shows that
        // nothing of the reply was stored.
        Global::instance()->gameServerUrl = "http://kept.example/zorv.mb";
        server.script("check_version", reply(c.fields));
        ASSERT_TRUE(askGate());
        EXPECT_EQ(Global::instance()->gameServerUrl, "http://kept.example/zorv.mb");
        EXPECT_EQ(runningBoxTexts(), std::vector<std::string>{c.box});
        EXPECT_EQ(shown<LoginMainWin>(), nullptr);
        EXPECT_TRUE(packageMessages().empty());
        // Its answer asks the gate again.
        const std::size_t asked = gateRequests().size();
        // The scripted reply served the first request. This one gets the test server's own answer,
        // which lets the client on to the login window.
        tapNode(runningBox());
        ASSERT_TRUE(settleGate(asked + 1));
        EXPECT_NE(shown<LoginMainWin>(), nullptr);
    }
}

TEST_F(GateLogicTest, APhotoAddressIsKeptUntilAReplyNamesAnother) {
    server.script("check_version", reply(R"("state":0,"note":"n")"));
    ASSERT_TRUE(askGate());
    EXPECT_EQ(Global::instance()->photoUrl, server.baseUrl() + "/photo/");
    // Written out in full, because reply() always includes a photo address. A reply that lacks the
    // field must leave the stored one alone.
    server.script("check_version", R"({"ret":0,"state":0,"note":"n"})");
    ASSERT_TRUE(askGate());
    EXPECT_EQ(Global::instance()->photoUrl, server.baseUrl() + "/photo/");
    server.script("check_version", R"({"ret":0,"state":0,"note":"n","downPhotoUrl":"http://pics.example/"})");
    ASSERT_TRUE(askGate());
    EXPECT_EQ(Global::instance()->photoUrl, "http://pics.example/");
}

TEST_F(GateLogicTest, GoingOnFetchesTheConfigurationBesideTheGameServerAndReadsIt) {
    // The bundled gate lets a client with the current resources straight on.
    ASSERT_TRUE(SaveUserInfo::saveVerRes("1.0.1"));
    ASSERT_TRUE(askGate());
    // The game server's address ends in /zorv.mb; its last part is replaced by /json/, and the
    // bundle all.json is fetched from there.
    EXPECT_EQ(Global::instance()->configUrl, server.baseUrl() + "/json/");
    EXPECT_TRUE(configFetched());
    EXPECT_TRUE(ConfigLogic::create()->isLoaded());
    EXPECT_TRUE(ConfigLogic::create()->shownRetryBoxes().empty());
    // Time passes first, so a gate request started by the download's notification would be counted
    // below.
    step(1);
    EXPECT_EQ(gateRequests().size(), 1u) << "the download's \"startProgress\" is no second gate request";
    EXPECT_NE(shown<LoginMainWin>(), nullptr);
}

TEST_F(GateLogicTest, WithoutAConfigurationAddressOrItsBundleTheRetryBoxShows) {
    struct Case {
        const char* name;
        std::string reply;
        bool fetched;
    };
    // The first two replies give no usable address, so no fetch may happen. The third gives a good
    // one but the server answers 503. All three must end in the same box.
    const Case cases[] = {
        {"no server address", R"({"ret":0,"state":3})", false},
        {"not an http address", R"({"ret":0,"state":3,"serverUrl":"file:///etc/zorv.mb"})", false},
        {"the bundle is refused", reply(R"("state":3)"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Singletons::resetAll();
        // Set again because the reset above dropped the values the fixture had given the hub.
        Global::instance()->gateUrl = server.baseUrl() + "/gate/";
        Global::instance()->writablePath = files.writable();
        server.clearRequests();
        if (c.fetched) server.scriptPath("/json/all.json", Reply::raw(503, "busy"));
        server.script("check_version", c.reply);
        ASSERT_TRUE(askGate());
        // One more turn of the main thread, so that the window and the box over it are in place
        // before they are looked at.
        step(0);
        EXPECT_EQ(configFetched(), c.fetched);
        EXPECT_FALSE(ConfigLogic::create()->isLoaded());
        EXPECT_EQ(ConfigLogic::create()->shownRetryBoxes(), std::vector<std::string>{"配置文件下载失败"});
        // Shown over the login window, not on the scene it replaced.
        EXPECT_NE(shown<LoginMainWin>(), nullptr);
        EXPECT_EQ(runningBoxTexts(), std::vector<std::string>{"配置文件下载失败"});
    }
}

TEST_F(GateLogicTest, ConfigurationAddressOfAGameServerAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://h:1/zorv.mb", "http://h:1/json/"},
        {"https://h/a/b/zorv.mb?x=/y", "https://h/a/b/json/"},
        {"http://h", "http://h/json/"},
        {"http://h/", "http://h/json/"},
        {"", ""},
        {"ftp://h/zorv.mb", ""},
        {"http://", ""},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(GateLogic::configAddressOf(url), expected) << url;
}

TEST_F(GateLogicTest, ServerListBecomesServerInfoRecords) {
    std::vector<std::vector<std::string>> lists;
    // Adds one list per notification, even when the object is no array. The test can then tell an
    // empty server list from a notice that never came.
    engine::NotificationCenter::getInstance()->addObserver(nullptr, "LOGIN_TAKE_SERVERS", [&](engine::Ref* o) {
        std::vector<std::string> list;
        if (auto* servers = dynamic_cast<engine::Array*>(o))
            for (engine::Ref* s : *servers) {
                auto* info = static_cast<ServerInfo*>(s);
                list.push_back(std::to_string(info->id) + " " + info->name + " " + info->serverHost);
            }
        lists.push_back(list);
    });
    GateLogic::create()->takeServers();  // the bundled list
    ASSERT_TRUE(settle(1));
    // The entry 7 is no object and is skipped. The last one has its id as text and no name or
    // host, so it is kept as id 4 with two empty strings, which prints as "4" and two spaces.
    server.script("takeServerList", R"({"ret":0,"p":[{"id":3,"name":"三区","serverHost":"h3"},7,{"id":"4"}]})");
    GateLogic::create()->takeServers();
    ASSERT_TRUE(settle(2));
    // A list field of the wrong type still has to produce a notification, with no servers in it.
    server.script("takeServerList", R"({"ret":0,"p":"none"})");
    GateLogic::create()->takeServers();
    ASSERT_TRUE(settle(3));
    const auto requests = server.requestsNamed("takeServerList");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/gate/takeServerList.mb");
    // The list request carries the same fixed channel as the version check, and no other
    // parameter.
    EXPECT_EQ(requests[0].params(), nlohmann::ordered_json({{"channel", "2"}}));
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0], std::vector<std::string>{"1 Local test server " + server.baseUrl() + "/"});
    EXPECT_EQ(lists[1], (std::vector<std::string>{"3 三区 h3", "4  "}));
    EXPECT_TRUE(lists[2].empty());
}

TEST_F(GateLogicTest, LogRequestGoesToTheGameServerAndItsReplyIsNotRead) {
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create("install"), "type");
    // A result code of 9 would be an error if the reply were read. No box at the end shows that it
    // is ignored.
    server.script("log", R"({"ret":9})");
    Transaction::send<LogTran>(params);
    ASSERT_TRUE(settle(1));
    const auto logs = server.requestsNamed("log");
    ASSERT_EQ(logs.size(), 1u);
    // The request goes to the game server's address and not below /gate/, and it carries the given
    // parameter with nothing added.
    EXPECT_EQ(logs[0].path, "/zorv.mb");
    EXPECT_EQ(logs[0].params(), nlohmann::ordered_json({{"type", "install"}}));
    EXPECT_TRUE(boxes().empty());
}
