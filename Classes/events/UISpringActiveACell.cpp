// One luxury milestone of the new-year panel.
#include "events/UISpringActiveACell.h"

#include "data/Player.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/EventLogic.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"

namespace {
// Shows one milestone reward and lets the player claim it. initInfo picks the cell's row, works
// out from the player's record whether the reward is out of reach, claimable or taken, and sets
// the button and mark to match. onClicked then claims by the milestone's value, and the tip
// buttons look up their codes by row and tag. The three tables share the cell index, so their rows
// must stay in step.
constexpr int kMilestones[7] = {500, 1000, 5000, 10000, 30000, 50000, 80000};
constexpr const char* m_pResoure[7] = {"hd_174.png", "hd_175.png", "hd_176.png", "hd_177.png",
                                       "hd_178.png", "hd_179.png", "hd_180.png"};
// A row is a cell and a column a tip button's tag, counted from 0: cell 1 with tag 1 gives
// "item16".
constexpr const char* code[7][5] = {{"springgift02", "", "", "", ""},
                                    {"springgift03", "item16", "", "", ""},
                                    {"springgift03", "item43", "", "", ""},
                                    {"springgift03", "zs_spring_p2", "", "", ""},
                                    {"springgift04", "zyspring", "yxspring", "", ""},
                                    {"springgift04", "wtspring", "wcspring", "djspring", ""},
                                    {"springgift04", "sfspring", "zs_spring_q", "zs_spring_s", "player14"}};
}  // namespace

UISpringActiveACell* UISpringActiveACell::create() { return engine::createAutoreleased<UISpringActiveACell>(); }

int UISpringActiveACell::milestoneOf(int index) { return index >= 0 && index < 7 ? kMilestones[index] : 0; }

// Both bounds are tested before the table is read, so a stray button tag gives an empty code and
// no read outside the row.
std::string UISpringActiveACell::tipCode(int index, int tag) {
    return index >= 0 && index < 7 && tag >= 0 && tag < 5 ? code[index][tag] : "";
}

void UISpringActiveACell::initInfo(int index) {
    // Turning bad indexes away here keeps m_index a valid row, which onClicked relies on when it
    // reads the milestone without a test of its own.
    if (index < 0 || index >= 7) return;
    m_index = index;
    if (m_show) GlobalDrawing::changeSpriteWithPlist(m_pResoure[index], m_show.get());
    const Player& own = GlobalPlayers::get()->ownPlayer;
    const int milestone = kMilestones[index];
    // The commas on both sides make the match exact: a bare "500" would also be found in ",5000,".
    // Taken is tested before reached, so a claimed reward stays marked even if the luxury is below
    // the milestone. With 1200 luxury and nothing claimed, cells 0 and 1 get state 1 and cell 2
    // gets 0.
    if (own.event8.find("," + std::to_string(milestone) + ",") != std::string::npos) m_state = 2;
    else m_state = own.res.degree >= milestone ? 1 : 0;
    if (m_button) m_button->setEnabled(m_state == 1);
    if (m_flag) m_flag->setVisible(m_state == 2);
}

void UISpringActiveACell::onClicked(engine::Ref*, engine::ControlEvent) {
    // Disabled before the request goes out, so a second tap can't send the same claim again. The
    // state and the taken mark stay as they are until initInfo runs again.
    if (m_button) m_button->setEnabled(false);
    EventLogic::create()->takeEvent8(kMilestones[m_index]);
}

void UISpringActiveACell::onTipsBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    showTip(button, tipOfCode(tipCode(m_index, button->getTag())), getChildByTag(kFontTag));
}

engine::SEL_CCControlHandler UISpringActiveACell::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClicked", cccontrol_selector(UISpringActiveACell::onClicked)},
                       {"onTipsBtnClicked", cccontrol_selector(UISpringActiveACell::onTipsBtnClicked)}});
}

bool UISpringActiveACell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        MemberBindings().add("m_pShowSprite", m_show).add("m_pRewardAFlagSprite", m_flag).add("m_pButton", m_button),
        memberName, node);
}
