// The Valentine roses panel.
#include "events/UISpringLove.h"

#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "events/EventLogic.h"
#include "shell/hub/MemberBindings.h"

namespace {
// Counts the player's roses, opens the claims that count is enough for and sends the chosen one to
// EventLogic by its number of roses. The four rose handlers differ just in the number they give to
// claim, which uses it both to find the button and to name the claim. Tips take a separate path: a
// tip button's tag is the index into this table, and the code found there is turned into the tip
// shown at the button. The order of the codes must therefore stay in step with the tags set in the
// layout.
constexpr const char* love_code[8] = {"item16",   "item41",      "item14",       "zyloving",
                                      "yxloving", "zs_loving_p", "zs_loving_q1", "zs_loving_s"};
}

UISpringLove* UISpringLove::create() { return engine::createAutoreleased<UISpringLove>(); }

// The range is checked before the table is read, so a tag of -1 or 8 gives an empty string and not
// a read outside the array.
std::string UISpringLove::tipCode(int tag) { return tag >= 0 && tag < 8 ? love_code[tag] : ""; }

engine::ControlButton* UISpringLove::getRoseButton(int roses) const {
    // Keyed by the number of roses and not by position: 2 gives null, as does a button the layout
    // didn't bind, so callers check the result.
    switch (roses) {
        case 1: return m_rose1.get();
        case 9: return m_rose9.get();
        case 99: return m_rose99.get();
        case 214: return m_rose214.get();
        default: return nullptr;
    }
}

void UISpringLove::initInfo() {
    const ItemObj* roses = PlayerLogic::create()->getItemByCode("item20");
    // Owning no such item counts as 0 roses, which turns all four buttons off.
    const int count = roses ? roses->num : 0;
    if (m_count) m_count->setString(std::to_string(count));
    // Each button needs at least its own number of roses; count > 8 means 9 or more. With 100
    // roses the buttons for 1, 9 and 99 are on and the one for 214 is off. Both states are set on
    // each call, so a refresh can open a button that claim turned off.
    const std::pair<engine::ControlButton*, bool> buttons[] = {{m_rose1.get(), count > 0},
                                                               {m_rose9.get(), count > 8},
                                                               {m_rose99.get(), count > 98},
                                                               {m_rose214.get(), count >= 214}};
    for (const auto& [button, open] : buttons)
        if (button) button->setEnabled(open);
}

void UISpringLove::claim(int roses) {
    // Just the pressed button goes off; the other three keep their state until the next initInfo.
    if (engine::ControlButton* button = getRoseButton(roses)) button->setEnabled(false);
    EventLogic::create()->takeEvent9(roses);
}

void UISpringLove::onRose1Clicked(engine::Ref*, engine::ControlEvent) { claim(1); }
void UISpringLove::onRose9Clicked(engine::Ref*, engine::ControlEvent) { claim(9); }
void UISpringLove::onRose99Clicked(engine::Ref*, engine::ControlEvent) { claim(99); }
void UISpringLove::onRose214Clicked(engine::Ref*, engine::ControlEvent) { claim(214); }

void UISpringLove::onTipsBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    // The tag belongs to Node, so the sender is cast first; a null sender or one that is no node
    // gives null and shows no tip.
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button) showTip(button, tipOfCode(tipCode(button->getTag())), getChildByTag(kFontTag));
}

engine::SEL_CCControlHandler UISpringLove::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onRose1Clicked", cccontrol_selector(UISpringLove::onRose1Clicked)},
                       {"onRose9Clicked", cccontrol_selector(UISpringLove::onRose9Clicked)},
                       {"onRose99Clicked", cccontrol_selector(UISpringLove::onRose99Clicked)},
                       {"onRose214Clicked", cccontrol_selector(UISpringLove::onRose214Clicked)},
                       {"onTipsBtnClicked", cccontrol_selector(UISpringLove::onTipsBtnClicked)}});
}

bool UISpringLove::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pFlowerCountLabel", m_count)
                            .add("m_pRose1Button", m_rose1)
                            .add("m_pRose9Button", m_rose9)
                            .add("m_pRose99Button", m_rose99)
                            .add("m_pRose214Button", m_rose214),
                        memberName, node);
}
