// The friend records and staff posts of the hiring, as the shell installed them.
#include "data/StaffRecords.h"

#include <utility>

namespace {

// Routes the hiring's reads and writes through one replaceable table of functions. Record pointers
// are tested before the slot, so the installed asFriend, hireOf and setHire never receive null;
// postEmpty passes its post on unchecked, and its function has to accept null.
StaffRecords::Records& records() {
    static StaffRecords::Records all;
    return all;
}

}  // namespace

void StaffRecords::install(Records r) { records() = std::move(r); }

Neighbor* StaffRecords::asFriend(engine::Ref* stored) {
    return stored && records().asFriend ? records().asFriend(stored) : nullptr;
}

// The fallback Hire{} carries employer -1 and time 0, the same values as a friend nobody employs.
StaffRecords::Hire StaffRecords::hireOf(const Neighbor* friendRecord) {
    return friendRecord && records().hireOf ? records().hireOf(friendRecord) : Hire{};
}

void StaffRecords::setHire(Neighbor* friendRecord, Hire hire) {
    if (friendRecord && records().setHire) records().setHire(friendRecord, hire);
}

const char* StaffRecords::assistantCard(int id) {
    return records().assistantCard ? records().assistantCard(id) : nullptr;
}

bool StaffRecords::postEmpty(const engine::Dictionary* post) {
    return records().postEmpty ? records().postEmpty(post) : true;
}
