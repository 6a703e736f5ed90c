// What the player logic's hiring reads and writes of the friend records and the staff posts.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Dictionary;
class Ref;
}  // namespace engine

class Neighbor;

// Filled at start-up by the shell's navigation. With nothing installed no table entry counts as a friend,
// nobody is an assistant and every post reads as empty, so no hire or dismissal changes anything.
class StaffRecords {
public:
    // Who employs a friend (-1 for none) and when the hire ends (server seconds).
    struct Hire {
        int employerId = -1;
        std::int64_t hiredTime = 0;
    };

    struct Records {
        // The friend record a table holds; null when it is none.
        std::function<Neighbor*(engine::Ref* stored)> asFriend;
        std::function<Hire(const Neighbor* friendRecord)> hireOf;
        std::function<void(Neighbor* friendRecord, Hire hire)> setHire;
        // The hire card an assistant uses up; null for anyone else (StaffPost::assistantCard).
        std::function<const char*(int id)> assistantCard;
        // No record, or "id" -1 or none (StaffPost::isEmpty).
        std::function<bool(const engine::Dictionary* post)> postEmpty;
    };

    static void install(Records records);

    static Neighbor* asFriend(engine::Ref* stored);
    // A null record has no employer.
    static Hire hireOf(const Neighbor* friendRecord);
    // Does nothing for a null record.
    static void setHire(Neighbor* friendRecord, Hire hire);
    static const char* assistantCard(int id);
    static bool postEmpty(const engine::Dictionary* post);
};
