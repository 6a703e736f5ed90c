// A hooligan wandering through the own club; tapping it starts the drive-away game.
#include "club/HoodlumNPC.h"

HoodlumNPC* HoodlumNPC::create(const std::string& layout, bool fixedStart) {
    return engine::createAutoreleased<HoodlumNPC>(layout, fixedStart);
}

bool HoodlumNPC::init(const std::string&, bool) {
    if (!engine::Node::init()) return false;
    // The walker read from the layout and its start tile wait for the walking figures.
    return true;
}

void HoodlumNPC::onClickHoolum(engine::Ref*, engine::ControlEvent) {
    // Waits for ItemLogic::checkHp, ConfigLogic's VIP rows ("fightTime") and the hub's message boxes;
    // at today's limit it shows "今日打流氓次数已满，无法驱赶流氓".
}
