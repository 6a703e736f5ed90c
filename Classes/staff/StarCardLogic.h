// The player's star cards: one card per catalogue star, the free and paid draws and the server requests on cards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

namespace engine {
class String;
}

class ShowItem;
class StarCard;

// Main thread only. Every request answers into one handler below; only "ret" 0 changes a card, the
// counters or the owner's items.
class StarCardLogic : public engine::Ref, public Singleton<StarCardLogic> {
public:
    // Draw types, also the "type" of "drawStarCard".
    enum TURNTYPE { kFreeDraw = 1, kPaidDraw = 2 };
    // Draw statuses of the draw reply.
    static constexpr int kDrawNew = 1;
    static constexpr int kDrawReplaced = 2;
    static constexpr int kDrawBroken = 3;
    // Quality rises: paid with materials or with gold.
    static constexpr int kQualityByItems = 1;
    static constexpr int kQualityByCash = 2;

    // The one instance of the run, built on first call (not autoreleased).
    static StarCardLogic* create();
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    // ---- the collection ----

    // A new card (one reference, for the caller) with the configuration row of (code, level, rank) and,
    // for a rank above 0, the rank's row; null, building nothing, when the table has no such row or the
    // level or rank is out of bounds. A negative rest end is stored as 0.
    StarCard* createStarCard(const std::string& code, int level, int hireState, int rank, std::int64_t restEnd,
                             bool owned) const;
    // A new (autoreleased) display record of kind 2 of the card; a card without a row gives only its
    // code, level, rank and count.
    ShowItem* getShowItemByStarCard(const StarCard* card) const;
    // A new (autoreleased) list of cards. all: every card, owned ones at the front; otherwise only the
    // owned cards not hired. Owned cards come in the reverse of the collection's order.
    engine::Array* getStarCardInfo(bool all) const;
    // The card of a code, or null (also for an empty or null code).
    StarCard* getStarCardByCode(const std::string& code) const;
    StarCard* getStarCardByCode(const engine::String* code) const;
    // Owned cards of the rank; rank 0 counts every owned card.
    int getCardNumByRank(int rank) const;
    // Cards, owned or not, at the level; -1 gives the size of the collection.
    int getLevelCount(int level) const;
    // a's level minus b's level.
    static int callback_compare(const StarCard* a, const StarCard* b);

    int getTimesTotal() const { return m_todayNum; }
    // Free draws left today.
    int getExtractCardTimesTotal() const;
    int getExtractCardCoins() const { return m_cashDrawNum; }
    // The server-clock second at which the next used free draw comes back; 0 when none is pending.
    std::int64_t getRecoveryTime() const { return m_recoveryTime; }

    // ---- changes ----

    // Fills the collection with every catalogue card as not owned, then asks the server for the owned
    // cards and the draw counters ("queryStarCard").
    void cacheStarCardInfo();
    void serv_cacheStarCardInfo(engine::Dictionary* reply);

    // Sends "starCardLvUp" when the card is owned and its level-up materials are held. Takes over one
    // reference to the code from the caller and gives it up before returning, on every path.
    void upgradeCard(engine::String* code);
    void serv_upgradeCard(engine::Dictionary* reply, const std::string& code);
    // Sends "starCardQualityUp" when the card is owned and, for type 1, its rank's materials are held.
    // Takes over one reference to the code, as upgradeCard does.
    void qualityUp(engine::String* code, int type);
    void qualityUpByCash(engine::String* code) { qualityUp(code, kQualityByCash); }
    void qualityUpCallBack(engine::Dictionary* reply, const std::string& code);
    // The gold a quality rise paid with gold costs: the price of every rank material not held.
    int getQualityNeedCash(const std::string& code) const;
    // Sends "starCardResolve" (no local check; the code stays the caller's).
    void resolve(engine::String* code);
    void resolveOver(engine::Dictionary* reply, const std::string& code);

    // Adds an owned card of that code and rank (level 0, not hired), replacing a card of that code.
    void addCard(const std::string& code, int rank);
    // Applies a star card won in an activity (the reward's "p") and shows what it became.
    void activityGetCard(engine::Dictionary* p);
    // Sets the hire state and the rest end (server seconds) of the card of that code; nothing without one.
    void updateStarStatus(engine::String* code, int hireState, std::int64_t restEnd);

    // ---- free-draw recovery ----

    // Asks the server to give back the used free draws that are due ("recoveryDrawNum").
    void recoveryDrawNum();
    // The heartbeat's check: while the server clock is at or past the recovery time (also 0) it asks, at
    // most once every 5 s of server time, until a reply grants the draws and so moves the time on; a
    // refused or broken reply is no grant, and the next check asks again.
    void checkRecovery(std::int64_t serverTime);
    static constexpr std::int64_t kRecoveryAskEvery = 5;
    void recoveryDrawNumOver(engine::Dictionary* reply);
    // Stores the recovery reply's counters and posts "time_out_callback".
    void updateData(int used, std::int64_t recoveryTime);

    // ---- draws ----

    // Sends "drawStarCard" for a free or a paid draw; any other type shows "明星卡牌参数错误!".
    void extractCard(int type);
    // Applies the draw and posts "STARCARD_DRAW" with the result ("status", "cardArray", and
    // "oldCard" or "resolveMsg"); a refused draw goes to extractCardFailed.
    void serv_extractCard(engine::Dictionary* reply, int type);
    // A draw that brought no result (refused, or no usable reply): the wait window closes and
    // kDrawFailed is posted without object, so a draw window waiting on it is ready again.
    void extractCardFailed();
    static constexpr const char* kDrawFailed = "STARCARD_DRAW_FAILED";
    // Append four display cards to the list: ranks 1, 2, 3 and 2-or-3 for a free draw; for a paid draw
    // ranks 2 to 4 that show the ranks just above and below the drawn card's.
    void freeRandomOtherCard(engine::Array* list, const StarCard* drawn) const;
    void goldRandomOtherCard(engine::Array* list, const StarCard* drawn) const;
    // Shows a display record at another rank, with the value of the level-0 row of that rank.
    void modifyRankByShowItem(ShowItem* record, int rank) const;

private:
    friend class Singleton<StarCardLogic>;
    StarCardLogic();
    ~StarCardLogic() override = default;

    // Stores the card under its code, replacing the card there.
    void putCard(StarCard* card);
    // A random card of the whole collection as a display record; null when the collection is empty.
    ShowItem* randomShowItem() const;
    void setRecoveryTime(std::int64_t time);

    int m_todayNum = 0;                          // free draws per day
    int m_curTimeNum = 0;                        // free draws used that have not come back yet
    int m_cashDrawNum = 0;                       // gold price of one paid draw
    engine::RefPtr<engine::Dictionary> m_cards;  // code -> StarCard
    std::int64_t m_recoveryTime = 0;
    std::optional<std::int64_t> m_recoveryAskedAt;  // server time of the last ask, if any
};
