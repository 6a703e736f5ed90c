// Reading song rows of the song table and of the club's local list.
#include "club/Music.h"

#include "net/ReplyValues.h"

namespace {

// Builds autoreleased songs from rows: both factories share one field reader and differ in the
// stream address, which comes from the row itself or from the song server base plus the code.
std::string& songBase() {
    static std::string base = "http://127.0.0.1/song/partySong";
    return base;
}

Music* fromRow(const ConfigRow& row) {
    auto* m = new Music();
    m->autorelease();
    m->name = row.text("name");
    m->author = row.text("author");
    m->code = row.text("code");
    m->playTime = ReplyValues::integerOf(row.text("time"));
    m->price = ReplyValues::integerOf(row.text("cash"));
    return m;
}

}  // namespace

Music* Music::createMusicDict(const ConfigRow& row) {
    Music* m = fromRow(row);
    // The address is fixed here, so a later setSongServerBase does not reach songs already built.
    m->source = songServerBase() + "/" + m->code + ".mp3";
    return m;
}

Music* Music::createMusicBendiDict(const engine::Dictionary* row) {
    Music* m = fromRow(row);
    m->source = ReplyValues::text(row, "source");
    return m;
}

const std::string& Music::songServerBase() { return songBase(); }
void Music::setSongServerBase(std::string base) { songBase() = std::move(base); }
