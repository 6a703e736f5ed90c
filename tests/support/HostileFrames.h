// Server frames a hostile party peer sends: floods of chat lines, long drop lists, voice and headers of chosen sizes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "PartyServer.h"

namespace hostile {

// n chat lines (152) in one run of bytes, their texts "0", "1", ... in order.
inline std::string chatLines(int n, int from = 0) {
    std::string bytes;
    for (int i = from; i < from + n; ++i)
        bytes += PartyServer::serverFrame(
            152, R"({"uid":"20001","from":"20001","to":"-1","so":"1","msg":")" + std::to_string(i) + R"("})");
    return bytes;
}

// One frame of n drops (113): "item0", "item1", ...
inline std::string drops(int n) {
    std::string list;
    for (int i = 0; i < n; ++i) list += (i ? ",\"item" : "\"item") + std::to_string(i) + "\"";
    return PartyServer::serverFrame(113, R"({"res":[)" + list + "]}");
}

// A voice message (178) whose audio is that many bytes.
inline std::string voice(std::size_t bodyBytes, int id = 178) {
    return PartyServer::serverFrame(id, R"({"from":"20001","form":"20001","to":"-1","vt":"1","t":"1700000000"})",
                                    std::string(bodyBytes, 'A'));
}

// A chat line (152) whose JSON header is exactly headerBytes long (its text padded with "x").
inline std::string chatWithHeaderOf(std::size_t headerBytes) {
    const std::string before = R"({"ret":"0","method":"152","p":{"uid":"20001","so":"1","to":"-1","msg":")";
    const std::string after = R"("}})";
    const std::string header = before + std::string(headerBytes - before.size() - after.size(), 'x') + after;
    return PartyServer::voiceFrame(header, "");
}

// The names a client's receiver notes its calls by: "<chat> <text>", "<drops> <count>", "<voice> ...",
// "<gone> <uid>" for 106 and "<state> <n>" for a connection report.
struct CallNames {
    std::string chat, drops, voice, gone, state;
};

// What the peer sends in one go, how many entries then wait, and what each drain hands on: a drain hands
// on 64 units, a unit being a frame or one drop of a frame's list.
struct BudgetCase {
    const char* what;
    std::string bytes;
    std::size_t frames;
    std::vector<std::vector<std::string>> drains;
};
inline std::vector<BudgetCase> budgetCases(const CallNames& n) {
    auto lines = [&](int from, int to) {
        std::vector<std::string> calls;
        for (int i = from; i < to; ++i) calls.push_back(n.chat + " " + std::to_string(i));
        return calls;
    };
    auto part = [&](int count) { return n.drops + " " + std::to_string(count); };
    return {
        {"64 chat lines", chatLines(64), 64, {lines(0, 64)}},
        {"65 chat lines", chatLines(65), 65, {lines(0, 64), lines(64, 65)}},
        {"63 drops", drops(63), 1, {{part(63)}}},
        {"64 drops", drops(64), 1, {{part(63)}, {part(1)}}},
        {"a line, 200 drops, a line",
         chatLines(1) + drops(200) + chatLines(1, 1),
         3,
         {{n.chat + " 0", part(62)}, {part(64)}, {part(64)}, {part(10), n.chat + " 1"}}},
    };
}

// What the peer sends past (or up to) a cap, how many entries then wait, and the names of the calls the
// drains make: a voice message of 256 KiB, a header of 1 MiB and 16 MiB waiting are the caps; past the
// first the message is dropped, past the others the connection is ended.
struct CapCase {
    const char* what;
    std::function<void(PartyServer&)> send;
    std::size_t waiting;
    std::vector<std::string> calls;
    unsigned long audio = 0;  // the bytes of the first voice message handed on
};
inline std::vector<CapCase> capCases(const CallNames& n) {
    const std::string gone = PartyServer::serverFrame(106, R"({"uid":"7"})");
    return {
        {"a voice message of 256 KiB",
         [gone](PartyServer& s) { s.send(voice(262144) + gone); },
         2,
         {n.voice, n.gone},
         262144},
        {"a voice message of 256 KiB and a byte",
         [gone](PartyServer& s) { s.send(voice(262145) + gone); },
         2,
         {n.gone}},
        {"a header of 1 MiB", [](PartyServer& s) { s.send(chatWithHeaderOf(1048576)); }, 1, {n.chat}},
        {"a header of 1 MiB and a byte", [](PartyServer& s) { s.send(chatWithHeaderOf(1048577)); }, 1, {n.state}},
        {"14 MiB waiting", [](PartyServer& s) { s.flood(voice(200 * 1024), 70); }, 70,
         std::vector<std::string>(70, n.voice), 200 * 1024},
        {"18 MiB waiting", [](PartyServer& s) { s.flood(voice(200 * 1024), 90); }, 1, {n.state}},
    };
}

}  // namespace hostile
