// One bar of the newer ranking list.
#include "social/UIRankingBar.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "social/Rank.h"
#include "social/RankingBarHolder.h"

// Shows one ranked player as a row of texts with a cup picture for the first three places. The
// bar's tag is its row number and drives everything: setRank() prints it as the position and picks
// the cup by it, and a tap passes it on. The bar does not select itself; it walks up its parents
// to the holder of the list and leaves the selection to that.
UIRankingBar* UIRankingBar::create() { return engine::createAutoreleased<UIRankingBar>(); }

// Whole ten-thousands are cut, not rounded: 99999 stays "99999", 100000 becomes "10万" and 129999
// becomes "12万". Negative values are shown in full.
std::string UIRankingBar::shortNumber(int value) {
    if (value > 99999) return std::to_string(value / 10000) + "万";
    return std::to_string(value);
}

// The tag must be set before this call, since the position and the cup are read from it. A null
// entry releases the held one and leaves the shown texts alone.
void UIRankingBar::setRank(Rank* entry) {
    m_rank = engine::RefPtr<Rank>(entry);
    if (!entry) return;
    auto show = [this](int tag, const std::string& text) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(tag))) label->setString(text);
    };
    show(kPositionTag, std::to_string(getTag()));
    show(kNameTag, entry->nickName);
    show(kValueTag, shortNumber(entry->num));
    if (!m_cup) return;
    const char* cups[] = {"phb_058.png", "phb_057.png", "phb_056.png"};
    const int row = getTag();
    // Visibility is set in both directions, so a bar given a later row loses its cup. The range
    // check also keeps row - 1 inside the three names: row 1 takes the first, "phb_058.png".
    m_cup->setVisible(row >= 1 && row <= 3);
    if (row >= 1 && row <= 3) GlobalDrawing::changeSpriteWithPlist(cups[row - 1], m_cup.get());
}

std::string UIRankingBar::textOf(int tag) const {
    auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(tag));
    return label ? label->getString() : std::string();
}

void UIRankingBar::onCellClicked(engine::Ref*, engine::ControlEvent) {
    // The window holding the list sits above its content node and scroll view.
    for (engine::Node* up = getParent(); up; up = up->getParent())
        if (auto* holder = dynamic_cast<RankingBarHolder*>(up)) return holder->selectRank(getTag());
}

engine::SEL_CCControlHandler UIRankingBar::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCellClicked", cccontrol_selector(UIRankingBar::onCellClicked)}});
}

bool UIRankingBar::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("cup", m_cup).add("cellButton", m_button), memberName, node);
}
