// One bar of the newer ranking list: position, name, ranked value and the cup of the first three.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine
class Rank;

// Read from "rankingbar.ccbi" (layout class "rankingbar"); its tag is its 1-based row number. Children by
// tag: 1 the position, 2 the name, 3 the value text.
class UIRankingBar : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "rankingbar.ccbi";
    static constexpr const char* kClassName = "rankingbar";
    static constexpr int kPositionTag = 1;
    static constexpr int kNameTag = 2;
    static constexpr int kValueTag = 3;

    static UIRankingBar* create();

    // Shows the entry (held by the bar) under the bar's tag.
    void setRank(Rank* entry);
    // Asks the window holding the list to select this bar's row.
    void onCellClicked(engine::Ref* sender, engine::ControlEvent event);
    // A ranked value as the newer list shows it: in full up to 99999, else in ten-thousands with "万".
    static std::string shortNumber(int value);

    engine::Sprite* getCup() const { return m_cup.get(); }
    engine::ControlButton* getButton() const { return m_button.get(); }
    // The text of child 1, 2 or 3, or "" when it is missing.
    std::string textOf(int tag) const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<Rank> m_rank;
    engine::RefPtr<engine::Sprite> m_cup;            // "cup"
    engine::RefPtr<engine::ControlButton> m_button;  // "cellButton"
};

class UIRankingBarLoader : public engine::ClassLoader<UIRankingBarLoader, UIRankingBar, engine::LayerLoader> {};
