// The carnival panel: the day's rewards, their states, the claims and the tips.
#include "events/UICarnivalLayer.h"

#include "data/ConfigLogic.h"
#include "data/Event7Config.h"
#include "data/Lang.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/EventLogic.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/widgets/TipsCCNode.h"

namespace {

// Shows three rewards and a final one made of two pictures, with four claim buttons and five tip
// buttons. onEnter fills texts, pictures and counts from the Event7Config row and keeps each
// reward's code, from which a tip later finds its text. setRewardState then sets buttons and
// marks, and a claim goes out through EventLogic under the same numbers, 1 to 4. onEnter has to
// come before setRewardState, since it hides the marks again. entryOf yields null when a list is
// missing or of another type, and onEnter skips that place.
const engine::Dictionary* entryOf(const engine::Array* lists, unsigned list, unsigned index) {
    const auto* entries = lists ? dynamic_cast<const engine::Array*>(lists->objectAtIndex(list)) : nullptr;
    return entries ? dynamic_cast<const engine::Dictionary*>(entries->objectAtIndex(index)) : nullptr;
}

}  // namespace

// No member points to the tip bubble, so it is cleared through TipsCCNode when the panel goes.
UICarnivalLayer::~UICarnivalLayer() { TipsCCNode::clear(); }

UICarnivalLayer* UICarnivalLayer::create() { return engine::createAutoreleased<UICarnivalLayer>(); }

bool UICarnivalLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UICarnivalLayer::onEnter() {
    engine::Layer::onEnter();
    // setRewardState shows marks but does not hide them, so they have to start hidden here, even
    // when there is no config row.
    for (auto& mark : m_marks)
        if (mark) mark->setVisible(false);
    const Event7Config* row = ConfigLogic::create()->getEvent7Config();
    if (!row) return;
    const std::string* texts[] = {&row->taskdesc1, &row->taskdesc2, &row->taskdesc3};
    for (int i = 0; i < 3; ++i)
        if (m_tasks[i]) m_tasks[i]->setString(*texts[i]);
    // On day 3 the child tagged 333 gets "hd_094.png": the tag is 111 times the day, while the
    // picture number is one above it. Day 7 gives 777 and "hd_098.png". A day outside 1 to 7
    // changes no picture.
    const int days = Global::instance()->loginDays;
    if (days >= 1 && days <= 7)
        if (engine::Node* holder = getChildByTag(kTipHolderTag))
            Global::changeSpriteWithPlist("hd_09" + std::to_string(days + 1) + ".png",
                                          dynamic_cast<engine::Sprite*>(holder->getChildByTag(111 * days)));
    // Rewards A, B and C from the first entries of the first three lists, the final two from the fourth.
    const std::pair<unsigned, unsigned> places[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}};
    for (int i = 0; i < 5; ++i) {
        const engine::Dictionary* entry = entryOf(row->rewards.get(), places[i].first, places[i].second);
        // A missing entry leaves its own picture, count and code as they were; the places after it
        // are still filled.
        if (!entry) continue;
        Global::changeSpriteWithPlist(ReplyValues::text(entry, "skin") + ".png", m_pictures[i].get());
        if (m_counts[i]) m_counts[i]->setString("x" + std::to_string(ReplyValues::integer(entry, "num")));
        // Kept for tip, which looks the description up when its button is clicked.
        m_codes[i] = ReplyValues::text(entry, "code");
    }
}

// The keys "1" to "4" are the claim numbers, one above the array index, and "4" stands for the
// final reward. With "1" at 2, "2" at 1 and "3" at 0, reward A is marked and disabled, B can be
// claimed, C is disabled, and the final one, having no key, stays as it is.
void UICarnivalLayer::setRewardState(engine::Dictionary* states) {
    if (!states) return;
    for (int i = 0; i < 4; ++i) {
        const std::string key = std::to_string(i + 1);
        if (!ReplyValues::has(states, key)) continue;
        engine::ControlButton* button = m_buttons[i].get();
        switch (ReplyValues::integer(states, key)) {
            case 0:
                if (button) button->setEnabled(false);
                break;
            case 1:
                if (button) button->setEnabled(true);
                break;
            case 2:
                if (button) button->setEnabled(false);
                if (m_marks[i]) m_marks[i]->setVisible(true);
                break;
            default: break;
        }
    }
}

void UICarnivalLayer::claim(int number, engine::Ref* sender) {
    // Disabled before the request goes out, so a second tap cannot send the same claim. In this
    // class only a state of 1 in setRewardState enables it again.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    EventLogic::create()->takeEvent7(number);
}

void UICarnivalLayer::onARewardBtnClicked(engine::Ref* sender, engine::ControlEvent) { claim(1, sender); }
void UICarnivalLayer::onBRewardBtnClicked(engine::Ref* sender, engine::ControlEvent) { claim(2, sender); }
void UICarnivalLayer::onCRewardBtnClicked(engine::Ref* sender, engine::ControlEvent) { claim(3, sender); }
// One claim covers both final pictures, so there is no claim 5 although there is a tip 5.
void UICarnivalLayer::onFinalRewardBtnClicked(engine::Ref* sender, engine::ControlEvent) { claim(4, sender); }

// n runs from 1 to 5: it picks code n - 1 here and goes on unchanged as the tag of the node that
// places the bubble. Tips 4 and 5 are the two halves of the final reward.
void UICarnivalLayer::tip(int n) { showTips(ConfigLogic::create()->getLangByCode(m_codes[n - 1])->desc, n); }

void UICarnivalLayer::onTipsBtn1Clicked(engine::Ref*, engine::ControlEvent) { tip(1); }
void UICarnivalLayer::onTipsBtn2Clicked(engine::Ref*, engine::ControlEvent) { tip(2); }
void UICarnivalLayer::onTipsBtn3Clicked(engine::Ref*, engine::ControlEvent) { tip(3); }
void UICarnivalLayer::onTipsBtn4Clicked(engine::Ref*, engine::ControlEvent) { tip(4); }
void UICarnivalLayer::onTipsBtn5Clicked(engine::Ref*, engine::ControlEvent) { tip(5); }

void UICarnivalLayer::showTips(const std::string& text, int index) {
    engine::Node* holder = getChildByTag(kTipHolderTag);
    if (!holder) return;
    // The bubble is created on the same holder that contains the position nodes, so a node's
    // position can be used for it without conversion.
    TipsCCNode* bubble = TipsCCNode::create(holder);
    if (!bubble) return;
    // Tags 1 to 5 are the tip positions; the same holder also contains the day pictures under 111
    // to 777. Without a matching node the bubble stays where it was created.
    if (engine::Node* point = holder->getChildByTag(index)) bubble->setPosition(point->getPosition());
    // The tip takes the font size of the first task label, or 18 when that label is not bound.
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Helvetica", m_tasks[0] ? m_tasks[0]->getFontSize() : 18);
    bubble->setContentAndSize(label);
}

engine::SEL_CCControlHandler UICarnivalLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    using L = UICarnivalLayer;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onARewardBtnClicked", cccontrol_selector(L::onARewardBtnClicked)},
                       {"onBRewardBtnClicked", cccontrol_selector(L::onBRewardBtnClicked)},
                       {"onCRewardBtnClicked", cccontrol_selector(L::onCRewardBtnClicked)},
                       {"onFinalRewardBtnClicked", cccontrol_selector(L::onFinalRewardBtnClicked)},
                       {"onTipsBtn1Clicked", cccontrol_selector(L::onTipsBtn1Clicked)},
                       {"onTipsBtn2Clicked", cccontrol_selector(L::onTipsBtn2Clicked)},
                       {"onTipsBtn3Clicked", cccontrol_selector(L::onTipsBtn3Clicked)},
                       {"onTipsBtn4Clicked", cccontrol_selector(L::onTipsBtn4Clicked)},
                       {"onTipsBtn5Clicked", cccontrol_selector(L::onTipsBtn5Clicked)}});
}

bool UICarnivalLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // Pictures and counts have five places, with 3 and 4 for the final reward, while marks and
    // buttons have four, with 3 for the final claim. The names must match the layout letter for
    // letter, including "Rewared" for pictures A to C.
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pRewaredASprite", m_pictures[0])
                            .add("m_pRewaredBSprite", m_pictures[1])
                            .add("m_pRewaredCSprite", m_pictures[2])
                            .add("m_pFinalRewardASprite", m_pictures[3])
                            .add("m_pFinalRewardBSprite", m_pictures[4])
                            .add("m_pRewardALabel", m_tasks[0])
                            .add("m_pRewardBLabel", m_tasks[1])
                            .add("m_pRewardCLabel", m_tasks[2])
                            .add("m_pRewardAFlagSprite", m_marks[0])
                            .add("m_pRewardBFlagSprite", m_marks[1])
                            .add("m_pRewardCFlagSprite", m_marks[2])
                            .add("m_pFinalRewardFlagSprite", m_marks[3])
                            .add("m_pRewardANumLabel", m_counts[0])
                            .add("m_pRewardBNumLabel", m_counts[1])
                            .add("m_pRewardCNumLabel", m_counts[2])
                            .add("m_pFinalRewardANumLabel", m_counts[3])
                            .add("m_pFinalRewardBNumLabel", m_counts[4])
                            .add("m_pRewardAButton", m_buttons[0])
                            .add("m_pRewardBButton", m_buttons[1])
                            .add("m_pRewardCButton", m_buttons[2])
                            .add("m_pRewardFinalButton", m_buttons[3]),
                        memberName, node);
}
