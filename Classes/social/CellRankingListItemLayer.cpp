// One row of the older ranking list.
#include "social/CellRankingListItemLayer.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "social/Rank.h"
#include "social/RankingChooser.h"

namespace {
// The button of the row selected last; not owned, cleared when any row goes.
engine::ControlButton* s_lastSelected = nullptr;
}  // namespace

// Fills one reusable row of a ranking list and keeps a single button across the rows marked as
// chosen. showRank stores the entry as the row's user object, writes its texts and marks the row
// if asked; a tap reads that object back, hands it to the current RankingChooser and marks the
// row. The mark is a disabled button, and one file-wide pointer to it is shared by the rows, so
// marking one releases the last. That pointer keeps nothing alive, so the destructor drops it
// before it could dangle.
CellRankingListItemLayer::~CellRankingListItemLayer() { s_lastSelected = nullptr; }

CellRankingListItemLayer* CellRankingListItemLayer::create() {
    return engine::createAutoreleased<CellRankingListItemLayer>();
}

engine::ControlButton* CellRankingListItemLayer::lastSelected() { return s_lastSelected; }

void CellRankingListItemLayer::UpdateInfo(int position, const std::string& positionText, const std::string& name,
                                          const std::string& value) {
    if (m_badge) {
        const char* frames[] = {"img_Champion.png", "img_Second_Winner.png", "img_Third_Winner.png"};
        // Places count from 1, so place 3 takes frames[2] and place 4 hides the badge; the same
        // range test below keeps the array index within bounds.
        m_badge->setVisible(position >= 1 && position <= 3);
        if (position >= 1 && position <= 3) GlobalDrawing::changeSpriteWithPlist(frames[position - 1], m_badge.get());
    }
    if (m_ranking) m_ranking->setString(positionText);
    if (m_name) m_name->setString(name);
    if (m_value) m_value->setString(value);
}

void CellRankingListItemLayer::markSelected() {
    // The old button is enabled before this one is disabled because both may be the same: a row
    // marked twice must end up disabled.
    if (s_lastSelected) s_lastSelected->setEnabled(true);
    if (m_button) m_button->setEnabled(false);
    s_lastSelected = m_button.get();
}

void CellRankingListItemLayer::showRank(int position, Rank* entry, bool selected) {
    // The restore runs first, so that the new entry's texts and mark are applied on top of it.
    m_look.restore({m_badge.get(), m_ranking.get(), m_name.get(), m_value.get(), m_button.get()});
    // A reused row no longer stands for the entry it showed when it was chosen.
    if (s_lastSelected && s_lastSelected == m_button.get()) s_lastSelected = nullptr;
    // With a null entry the texts are not written, and the cast in the tap handler then gives
    // null, so a tap chooses nobody.
    setUserObject(entry);
    if (entry) UpdateInfo(position, std::to_string(position), entry->nickName, std::to_string(entry->num));
    if (selected) markSelected();
}

void CellRankingListItemLayer::on_btn_RankingListItem(engine::Ref* sender, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    auto* entry = dynamic_cast<Rank*>(getUserObject());
    // The window is looked up at the time of the tap; without one, or without an entry, the row is
    // still marked.
    if (RankingChooser* window = RankingChooser::current(); window && entry) window->chooseRank(entry);
    if (sender) markSelected();
}

engine::SEL_CCControlHandler CellRankingListItemLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName,
        {{"on_btn_RankingListItem", cccontrol_selector(CellRankingListItemLayer::on_btn_RankingListItem)}});
}

bool CellRankingListItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                         engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("img_ChampionState", m_badge)
                            .add("lab_Ranking", m_ranking)
                            .add("lab_PlayerName", m_name)
                            .add("lab_RankOptionValue", m_value)
                            .add("btn_RankingListItem", m_button),
                        memberName, node);
}
