// Long lists handed to their windows: the older rankings, both mailboxes' system and messages tabs and the
// friends grid with 1,000, 10,000 and 100,000 entries (opening, then 400 frames of scrolling a screenful a frame,
// the slowest frame reported), beside the bare copy of the entries that any list makes; the older
// hub's chat list at its 100th and 30,000th line; and a new line of the party history window while it is
// open, beside the same rows' labels made bare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "mail/EmailWin.h"
#include "mail/UIEmailMsgBgLayer.h"
#include "mail/UIEmailSystemBgLayer.h"
#include "net/JsonDictCodec.h"
#include "party/PartyMsgHistoryWin.h"
#include "party_legacy/UIPartyChatMessageListLayer.h"
#include "shell/hub/Global.h"
#include "social/FriendsWin.h"
#include "social/Neighbor.h"
#include "social/Rank.h"
#include "social/RankingLayer.h"
#include "social/SocialLogic.h"
#include "social/SystemMsg.h"

namespace {

using Clock = std::chrono::steady_clock;

// A fresh director whose running scene holds nothing; windows are read into a node off the stage, so
// nothing they would ask of a server on entering is sent.
engine::Node* freshStage() {
    engine::Director::reset();
    engine::GLView* view = engine::GLView::shared();
    view->setFrameSize(1024, 768);
    view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ShowAll);
    engine::Director::getInstance()->setOpenGLView(view);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(LUMIVANE_RESOURCES);
    files->addSearchPath("ccbi");
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(engine::Director::getInstance()->getWinSize());  // layouts size to their parent
    holder->retain();                                                       // released by the caller through release()
    return holder;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Frames of a scroll a screenful each, 200 from the top and 200 from the middle, each frame the offset's
// change and a director step (which drains the rows let go); the slowest and the median frame in ms.
struct Frames {
    double slowest = 0, median = 0;
};
Frames scrollDown(engine::ScrollView* view) {
    std::vector<double> frames;
    const float height = view->getContentSize().height, screen = view->getViewSize().height;
    if (screen <= 0) return {};
    for (float from : {screen - height, (screen - height) / 2})
        for (int i = 0; i < 200 && from + static_cast<float>(i) * screen <= 0; ++i) {
            const Clock::time_point start = Clock::now();
            view->setContentOffset(engine::Point(0, from + static_cast<float>(i) * screen));
            engine::Director::getInstance()->step(1.0f / 60);
            frames.push_back(msSince(start));
        }
    if (frames.empty()) return {};
    std::sort(frames.begin(), frames.end());
    return {frames.back(), frames[frames.size() / 2]};
}

// Keeps the slowest of each figure over the iterations.
void keep(Frames& into, const Frames& run) {
    into.slowest = std::max(into.slowest, run.slowest);
    into.median = std::max(into.median, run.median);
}

void report(benchmark::State& state, double open, const Frames& frames, std::size_t built) {
    state.counters["open_ms"] = open;
    state.counters["slowest_frame_ms"] = frames.slowest;
    state.counters["median_frame_ms"] = frames.median;
    state.counters["nodes_built"] = static_cast<double>(built);
}

engine::Array* ranks(int count) {
    engine::Array* list = engine::Array::createWithCapacity(static_cast<unsigned>(count));
    for (int i = 0; i < count; ++i) {
        engine::RefPtr<Rank> r = engine::adopt(new Rank());
        r->id = 30001 + i;
        list->addObject(r.get());
    }
    return list;
}

// A "getRanksByType" reply of count entries, as the request layer hands it on.
std::string ranksReply(int count) {
    std::string out = R"({"ret":"0","p":{"no":"12","num":"3600","list":[)";
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(30001 + i);
        if (i) out += ',';
        out.append(R"({"id":")").append(id).append(R"(","nickName":"p)").append(id);
        out.append(R"(","head":"head101.png","attire":"n002","num":")").append(std::to_string(100000 - i));
        out.append(R"(","nei":{"id":")").append(id).append(R"(","nickName":"p)").append(id).append(R"("}})");
    }
    return out + "]}}";
}

// The answer handed to the window (its rows), or the reply handed to the social service first (its records
// made from the reply's dictionaries, then the answer posted).
void olderRankings(benchmark::State& state, bool fromReply) {
    const int count = static_cast<int>(state.range(0));
    engine::Node* stage = freshStage();
    engine::RefPtr<engine::Dictionary> reply(JsonDictCodec::deserializeObject(ranksReply(count)));
    engine::RefPtr<engine::Dictionary> answer = engine::Dictionary::create();
    answer->setObject(ranks(count), "list");
    answer->setObject(engine::String::create("12"), "no");
    double open = 0;
    Frames frames;
    std::size_t built = 0;
    for (auto _ : state) {
        auto* window = dynamic_cast<RankingLayer*>(
            Global::openSubUI("frm_Ranking.ccbi", "RankingLayer", RankingLayerLoader::loader(), stage));
        const Clock::time_point start = Clock::now();
        if (fromReply) SocialLogic::create()->getRanksOk(reply.get(), window->getType());
        else window->GetRanksCallBack(answer.get());
        open = std::max(open, msSince(start));
        built = std::max<std::size_t>(built, window->getList()->getContainer()->getChildrenCount());
        keep(frames, scrollDown(window->getList()));
        window->removeFromParentAndCleanup(true);
        engine::Director::getInstance()->step(0);
    }
    report(state, open, frames, built);
    stage->release();
}

void BM_OlderRankings(benchmark::State& state) { olderRankings(state, false); }
void BM_OlderRankingsFromReply(benchmark::State& state) { olderRankings(state, true); }
BENCHMARK(BM_OlderRankingsFromReply)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OlderRankings)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The long tabs of both mailboxes: 0 the older system tab, 1 the older messages tab, 2 the newer system tab,
// 3 the newer messages tab; system mail alternates plain notices and mail with an attachment.
void BM_MailboxTab(benchmark::State& state) {
    const int tab = static_cast<int>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    engine::Node* stage = freshStage();
    engine::RefPtr<engine::Array> items = engine::Array::createWithCapacity(static_cast<unsigned>(count));
    for (int i = 0; i < count; ++i) {
        if (tab % 2 == 0) {
            engine::RefPtr<SystemMsg> mail = engine::adopt(new SystemMsg());
            mail->id = 100 + i;
            mail->type = i % 2;
            mail->msg = "信" + std::to_string(i);
            mail->num = i % 7 + 1;
            items->addObject(mail.get());
        } else {
            engine::RefPtr<Neighbor> person = engine::adopt(new Neighbor());
            person->id = 30001 + i;
            person->nickName = "p" + std::to_string(person->id);
            person->icon = "head101.png";
            items->addObject(person.get());
        }
    }
    double open = 0;
    Frames frames;
    std::size_t built = 0;
    for (auto _ : state) {
        engine::Node* window = nullptr;
        engine::ScrollView* view = nullptr;
        Clock::time_point start;
        if (tab < 2) {
            auto* older = dynamic_cast<EmailWin*>(
                Global::openSubUI(EmailWin::kLayoutFile, EmailWin::kClassName, EmailWinLoader::loader(), stage));
            start = Clock::now();
            if (tab == 0) older->createBlacklist(items.get());
            else older->createMessage(items.get());
            window = older;
            view = older->getScrollView();
        } else if (tab == 2) {
            auto* newer = dynamic_cast<UIEmailSystemBgLayer*>(
                Global::openSubUI(UIEmailSystemBgLayer::kLayoutFile, UIEmailSystemBgLayer::kClassName,
                                  UIEmailSystemBgLayerLoader::loader(), stage));
            start = Clock::now();
            newer->createCell(items.get());
            window = newer;
            view = newer->getScrollView();
        } else {
            auto* newer = dynamic_cast<UIEmailMsgBgLayer*>(Global::openSubUI(UIEmailMsgBgLayer::kLayoutFile,
                                                                             UIEmailMsgBgLayer::kClassName,
                                                                             UIEmailMsgBgLayerLoader::loader(), stage));
            start = Clock::now();
            newer->createMsgCallback(items.get());
            window = newer;
            view = newer->getScrollView();
        }
        open = std::max(open, msSince(start));
        built = std::max<std::size_t>(built, view->getContainer()->getChildrenCount());
        keep(frames, scrollDown(view));
        window->removeFromParentAndCleanup(true);
        engine::Director::getInstance()->step(0);
    }
    report(state, open, frames, built);
    stage->release();
}
BENCHMARK(BM_MailboxTab)
    ->ArgNames({"tab", "entries"})
    ->ArgsProduct({{0, 1, 2, 3}, {1000, 10000, 100000}})
    ->Unit(benchmark::kMillisecond);

void BM_FriendsGrid(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Node* stage = freshStage();
    engine::Dictionary& table = PlayerLogic::create()->friendTable;
    table.removeAllObjects();
    for (int i = 0; i < count; ++i) {
        engine::RefPtr<Neighbor> friendOf = engine::adopt(new Neighbor());
        friendOf->id = 30001 + i;
        friendOf->gender = i % 2;
        friendOf->nickName = std::to_string(friendOf->id);
        table.setObject(friendOf.get(), friendOf->id);
    }
    double open = 0, slowestBatch = 0;
    Frames frames;
    std::size_t built = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto* window = dynamic_cast<FriendsWin*>(
            Global::openSubUI(FriendsWin::kLayoutFile, FriendsWin::kClassName, FriendsWinLoader::loader(), stage));
        open = std::max(open, msSince(start));
        // The 0.5 s batches until every friend has a place, each as one frame.
        while (window->getGrid().cellCount() < count + 1) {
            const Clock::time_point batch = Clock::now();
            window->loadFriends();
            slowestBatch = std::max(slowestBatch, msSince(batch));
        }
        built = std::max<std::size_t>(built, window->getList()->getContainer()->getChildrenCount());
        keep(frames, scrollDown(window->getList()));
        window->removeFromParentAndCleanup(true);
        engine::Director::getInstance()->step(0);
    }
    report(state, open, frames, built);
    state.counters["slowest_batch_ms"] = slowestBatch;
    table.removeAllObjects();
    stage->release();
}
BENCHMARK(BM_FriendsGrid)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The least any list of that many entries does: hold them, and make a screenful of nodes.
void BM_BareListReference(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Node* stage = freshStage();
    engine::RefPtr<engine::Array> list = ranks(count);
    for (auto _ : state) {
        std::vector<engine::RefPtr<Rank>> held;
        held.reserve(static_cast<std::size_t>(count));
        for (engine::Ref* object : *list) held.emplace_back(dynamic_cast<Rank*>(object));
        for (int i = 0; i < 14; ++i) stage->addChild(engine::Node::create());
        stage->removeAllChildrenWithCleanup(true);
        benchmark::DoNotOptimize(held.data());
    }
    engine::Director::getInstance()->step(0);
    stage->release();
}
BENCHMARK(BM_BareListReference)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

engine::Dictionary* chatLine(int i) {
    engine::Dictionary* line = engine::Dictionary::create();
    line->setObject(engine::String::create("【夜猫子】对所有人说:"), "title");
    line->setObject(engine::String::create("第" + std::to_string(i) + "句"), "message");
    line->setObject(engine::String::create("1"), "so");
    return line;
}

// The older hub's chat list holding n - 1 lines: the cost of each further line.
void BM_LegacyChatLine(benchmark::State& state) {
    const int held = static_cast<int>(state.range(0)) - 1;
    engine::Node* stage = freshStage();
    UIPartyChatMessageListLayer* list = UIPartyChatMessageListLayer::createWithSize(engine::Size(400, 300));
    stage->addChild(list);
    for (int i = 0; i < held; ++i) {
        list->addChat(chatLine(i));
        if (i % 1000 == 999) engine::Director::getInstance()->step(0);
    }
    int next = held;
    for (auto _ : state) list->addChat(chatLine(next++));
    state.counters["entries_held"] = static_cast<double>(list->entries()->count());
    engine::Director::getInstance()->step(0);
    stage->release();
}
BENCHMARK(BM_LegacyChatLine)->Arg(100)->Arg(30000)->Unit(benchmark::kMicrosecond);

engine::Dictionary* historyRecord(int i) {
    engine::Dictionary* r = engine::Dictionary::create();
    auto put = [r](const char* key, const std::string& value) { r->setObject(engine::String::create(value), key); };
    put("time", "12:00");
    put("from", "甲" + std::to_string(i % 7));
    put("to", "所有人");
    put("msg", "刷屏" + std::to_string(i));
    put("fromID", std::to_string(501 + i % 7));
    put("toID", "-1");
    put("type", "1");
    return r;
}

// A new chat line while the history window is open: its 99 records are shown again.
void BM_PartyHistoryLine(benchmark::State& state) {
    engine::Node* stage = freshStage();
    engine::RefPtr<engine::Array> records = engine::Array::create();
    for (int i = 0; i < 98; ++i) records->addObject(historyRecord(i));
    PartyMsgHistoryWin* window = PartyMsgHistoryWin::show(stage, records.get(), PartyRoomCalls{});
    int next = 98;
    for (auto _ : state) {
        if (records->count() >= 99) records->removeObjectAtIndex(0);
        records->addObject(historyRecord(next++));
        window->setChatHistory(records.get());
        state.PauseTiming();
        engine::Director::getInstance()->step(0);
        state.ResumeTiming();
    }
    stage->release();
}
BENCHMARK(BM_PartyHistoryLine)->Unit(benchmark::kMillisecond);

// The same 99 rows' five labels and message made bare, with no layout reads, buttons or placing.
void BM_PartyHistoryLineBareLabels(benchmark::State& state) {
    engine::Node* stage = freshStage();
    for (auto _ : state) {
        for (int i = 0; i < 99; ++i)
            for (const char* text : {"【12:00】 ", "甲", " 对 ", "所有人", " : ", "刷屏"})
                stage->addChild(engine::LabelTTF::create(text, "Helvetica", 20));
        stage->removeAllChildrenWithCleanup(true);
        state.PauseTiming();
        engine::Director::getInstance()->step(0);
        state.ResumeTiming();
    }
    stage->release();
}
BENCHMARK(BM_PartyHistoryLineBareLabels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
