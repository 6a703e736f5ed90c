// The player's star cards: one card per catalogue star, the free draws and the server requests on cards.
#pragma once

#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

namespace engine {
class String;
}

class StarCard;

class StarCardLogic : public engine::Ref, public Singleton<StarCardLogic> {
public:
    // The one instance of the run, built on first call (not autoreleased).
    static StarCardLogic* create();

    // A new card (one reference, for the caller) with the configuration row of (code, level, rank) and,
    // for a rank above 0, the rank's row; null, building nothing, when the table has no such row.
    StarCard* createStarCard(const std::string& code, int level, int hireState, int rank, long restEnd,
                             bool owned) const;
    // Fills the collection with every catalogue card as not owned, then asks the server for the owned
    // cards and the draw counters ("queryStarCard").
    void cacheStarCardInfo();
    // Adds an owned card of that code and rank (level 0, not hired), replacing a card of that code.
    void addCard(const std::string& code, int rank);
    // Sets the hire state and the rest end (server seconds) of the card of that code; nothing without one.
    void updateStarStatus(engine::String* code, int hireState, int restEnd);
    // Asks the server to give back the used free draws that are due ("recoveryDrawNum").
    void recoveryDrawNum();
    // The server-clock second at which the next used free draw comes back; 0 when none is pending.
    int getRecoveryTime() const { return m_recoveryTime; }
    // The card of a code, or null.
    StarCard* getStarCardByCode(const std::string& code) const;

private:
    friend class Singleton<StarCardLogic>;
    StarCardLogic();
    ~StarCardLogic() override = default;

    int m_todayNum = 0;                          // free draws per day
    int m_curTimeNum = 0;                        // free draws used that have not come back yet
    int m_cashDrawNum = 0;                       // gold price of one paid draw
    engine::RefPtr<engine::Dictionary> m_cards;  // code -> StarCard
    int m_recoveryTime = 0;
};
