// The star-card collection and the operations the player logic and the heartbeat reach.
#include "staff/StarCardLogic.h"

#include "engine/String.h"
#include "staff/StarCard.h"

namespace {
StarCardLogic* g_instance = nullptr;
}  // namespace

StarCardLogic* StarCardLogic::create() {
    if (!g_instance) g_instance = new StarCardLogic();
    return g_instance;
}

void StarCardLogic::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

StarCardLogic::StarCardLogic() : m_cards(engine::Dictionary::create()) {}

void StarCardLogic::cacheStarCardInfo() {
    // Waits for ConfigLogic's star-card table and the request layer ("queryStarCard").
}

void StarCardLogic::addCard(const std::string&, int) {
    // Waits for ConfigLogic's star-card rows: a card is made only when the row of (code, 0, rank) exists.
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
