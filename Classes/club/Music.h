// One song the club or a party can play: its code, names, stream address, price and play time.
#pragma once

#include <string>

#include "data/ConfigRow.h"
#include "engine/core/Ref.h"

class Music : public engine::Ref {
public:
    Music() = default;

    // An autoreleased song from a "music" table row: "name", "author", "code", "time", "cash"; the
    // stream address is "<song server>/<code>.mp3".
    static Music* createMusicDict(const ConfigRow& row);
    // The same from a local list row, whose stream address is its "source".
    static Music* createMusicBendiDict(const engine::Dictionary* row);

    void setSource(std::string text) { source = std::move(text); }
    void setCode(std::string text) { code = std::move(text); }

    // Base address of the streamed songs, a deployment setting whose path ends in "/song/partySong".
    static const std::string& songServerBase();
    static void setSongServerBase(std::string base);

    int number = 0;    // no producer sets it
    std::string code;  // the song's key: local file "%s.mp3", picture "%s.jpg"
    std::string name;  // display name
    std::string author;
    std::string source;     // stream address
    std::string extraText;  // no producer sets it
    int price = 0;          // "cash"
    int playTime = 0;       // "time"
    int flag = 0;           // no producer sets it
};
