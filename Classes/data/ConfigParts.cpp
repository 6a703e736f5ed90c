// The configuration rows of other features, as the shell installed their readers.
#include "data/ConfigParts.h"

#include <utility>

namespace {

// Built on first use, so installing does not depend on the initialisation order of other static
// objects.
ConfigParts::Parts& parts() {
    static ConfigParts::Parts all;
    return all;
}

}  // namespace

// Replaces the whole set: a function left unset in p is unset afterwards, even if installed
// before.
void ConfigParts::install(Parts p) { parts() = std::move(p); }

void ConfigParts::readSong(const ConfigRow& row, engine::Dictionary* songs) {
    // Calling an empty std::function throws, hence the test.
    if (parts().readSong) parts().readSong(row, songs);
}

void ConfigParts::readPartyRow(const ConfigRow& row, engine::Dictionary* parties, engine::Dictionary* drinks) {
    if (parts().readPartyRow) parts().readPartyRow(row, parties, drinks);
}

// The null test comes first, so the installed function never receives a null record.
Music* ConfigParts::song(engine::Ref* stored) { return stored && parts().song ? parts().song(stored) : nullptr; }

engine::Ref* ConfigParts::partyDrink(const engine::Ref* stored) {
    return stored && parts().partyDrink ? parts().partyDrink(stored) : nullptr;
}

PartyDrink* ConfigParts::asPartyDrink(engine::Ref* made) {
    return made && parts().asPartyDrink ? parts().asPartyDrink(made) : nullptr;
}

int ConfigParts::partyDrinkPay(const engine::Ref* stored) {
    return stored && parts().partyDrinkPay ? parts().partyDrinkPay(stored) : 0;
}
