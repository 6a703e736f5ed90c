// Server frames a hostile party peer sends: floods of chat lines, long drop lists, voice and headers of chosen sizes.
#pragma once

#include <cstddef>
#include <string>

#include "PartyServer.h"

namespace hostile {

// n chat lines (152) in one run of bytes, their texts "0", "1", ... in order.
inline std::string chatLines(int n, int from = 0) {
    std::string bytes;
    for (int i = from; i < from + n; ++i)
        bytes += PartyServer::serverFrame(152, R"({"uid":"20001","from":"20001","to":"-1","so":"1","msg":")" +
                                                   std::to_string(i) + R"("})");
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

}  // namespace hostile
