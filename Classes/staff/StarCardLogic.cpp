// The star-card collection and the operations the player logic and the heartbeat reach.
#include "staff/StarCardLogic.h"

#include "data/ConfigLogic.h"
#include "data/StarCardConfig.h"
#include "engine/core/String.h"
#include "staff/StarCard.h"

StarCardLogic* StarCardLogic::create() { return instance(); }

StarCardLogic::StarCardLogic() : m_cards(engine::Dictionary::create()) {}

StarCard* StarCardLogic::createStarCard(const std::string& code, int level, int hireState, int rank, long restEnd,
                                        bool owned) const {
    ConfigLogic* config = ConfigLogic::create();
    StarCardConfig* row = config->getStarCardConfigByCode(StarCard::configKey(code, level, rank));
    if (!row) return nullptr;
    auto* card = new StarCard();
    card->owned = owned;
    card->level = level;
    card->code = code;
    card->config = row;
    card->hireState = hireState;
    card->rank = rank;
    card->restEnd = restEnd;
    if (rank > 0) card->rankConfig = config->getStarCardRankConfigByRank(rank);
    return card;
}

void StarCardLogic::cacheStarCardInfo() {
    m_cards = engine::Dictionary::create();
    if (engine::Dictionary* table = ConfigLogic::create()->getAllStarCardConfig()) {
        for (const auto& entry : *table) {
            const auto* row = static_cast<StarCardConfig*>(entry.getObject());
            if (m_cards->objectForKey(row->code)) continue;
            // A code whose table lacks the row of (code, 0, 1) gets no card.
            if (StarCard* card = createStarCard(row->code, 0, 0, 1, 0, false)) {
                m_cards->setObject(card, card->code);
                card->release();
            }
        }
    }
    // Sending "queryStarCard" for the owned cards and the draw counters waits for the request layer.
}

void StarCardLogic::addCard(const std::string& code, int rank) {
    StarCard* card = createStarCard(code, 0, 0, rank, 0, true);
    if (!card) return;
    m_cards->setObject(card, code);
    card->release();
}

void StarCardLogic::updateStarStatus(engine::String* code, int hireState, int restEnd) {
    if (!code) return;
    StarCard* card = getStarCardByCode(code->getString());
    if (!card) return;
    card->hireState = hireState;
    card->restEnd = restEnd;
}

void StarCardLogic::recoveryDrawNum() {
    // Waits for the request layer: "recoveryDrawNum" without parameters.
}

StarCard* StarCardLogic::getStarCardByCode(const std::string& code) const {
    if (code.empty()) return nullptr;
    return static_cast<StarCard*>(m_cards->objectForKey(code));
}
