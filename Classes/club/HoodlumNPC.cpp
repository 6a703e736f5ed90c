// A hooligan wandering through the own club; tapping it starts the drive-away game.
#include "club/HoodlumNPC.h"

#include "data/ConfigLogic.h"
#include "data/ItemLogic.h"
#include "data/ReplyValues.h"
#include "data/VipConfig.h"
#include "engine/core/Dictionary.h"
#include "shell/hub/Global.h"

namespace {

// The staff post of the bodyguard, who chases the hooligans off.
constexpr int kBodyguardPost = 4;
// The secretary box whose OK opens the hire window.
constexpr int kHireBox = 3;

bool bodyguardOnDuty() {
    const engine::Dictionary* staff = Global::instance()->employeeTable.get();
    const auto* post = staff ? dynamic_cast<const engine::Dictionary*>(staff->objectForKey(kBodyguardPost)) : nullptr;
    return post && ReplyValues::integer(post, "id") != -1;
}

}  // namespace

HoodlumNPC* HoodlumNPC::create(const std::string& layout, bool fixedStart) {
    return engine::createAutoreleased<HoodlumNPC>(layout, fixedStart);
}

bool HoodlumNPC::init(const std::string&, bool) {
    if (!engine::Node::init()) return false;
    // Its RoleNode body read from the layout and its start tile wait for the hooligan's own walk.
    return true;
}

bool HoodlumNPC::mayChase() {
    Global* hub = Global::instance();
    if (!hub->isInGuide()) {
        // A false check has already offered the stamina items.
        if (!ItemLogic::create()->checkHp(1, false)) {
            Global::showMsgBox(kNoStaminaText);
            return false;
        }
        if (!bodyguardOnDuty()) {
            Global::showMsgBoxBySecretary(kNoBodyguardText, kHireBox);
            return false;
        }
    }
    // The guide keeps the daily limit; a VIP level without its row allows no chase.
    const VipConfig* row = ConfigLogic::create()->getVipConfig(hub->ownPlayer.vip);
    if (hub->ownPlayer.res.hitTimes >= (row ? row->fightTime : 0)) {
        Global::showMsgBox(kDailyLimitText);
        return false;
    }
    return true;
}

void HoodlumNPC::onClickHoolum(engine::Ref*, engine::ControlEvent) {
    if (!mayChase()) return;
    // Taking the hooligan off the map and opening the drive-away game ("frm_MiniGameDefendRogue.ccbi")
    // wait for the game's window (PartyDefendLayer).
}
