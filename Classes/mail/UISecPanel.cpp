// The secretary's second, simpler work panel: the same facts, a work starts on one tap.
#include "mail/UISecPanel.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "data/SecWorkConfig.h"
#include "data/SecretaryConfig.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/Plist.h"
#include "mail/SecPanelWin.h"
#include "mail/Secretary.h"
#include "mail/SecretaryFigures.h"
#include "mail/SecretaryLogic.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

namespace {
// Shows the secretary's figures and starts works from a panel whose labels are reached by tag.
// Entering fills the labels, marks a work already running and starts a one-second countdown. A tap
// only sends the start request; the mark changes when the workStarted or workOver notice arrives.
// Each step fetches the secretary from SecretaryLogic again and does nothing while there is none.
constexpr SecretaryLabelTags kLabelTags{{1, 3, 5}, {2, 4, 6}, {8, 9, 10}, 11, 12, 2};
}

UISecPanel* UISecPanel::create() { return engine::createAutoreleased<UISecPanel>(); }

void UISecPanel::onEnter() {
    SecretaryPanel::onEnter();
    fill();
    countdown();
    if (const Secretary* sec = SecretaryLogic::create()->getSecretaryInfo()) {
        // A panel opened in the middle of a work gets no start notice for it, so the mark is
        // restored here; zero or less means there is nothing to mark.
        const int running = SecretaryLogic::workNumber(sec->working);
        if (running > 0) showMark(running, true);
    }
    // The timer first fires after a full second, which is why countdown was already called once
    // above.
    schedule(schedule_selector(UISecPanel::countdown), 1.0f);
}

void UISecPanel::fill() {
    const Secretary* sec = SecretaryLogic::create()->getSecretaryInfo();
    if (!sec) return;
    if (m_bar) m_bar->setPercentage(SecPanelWin::expPercent(sec->exp, sec->nextExp));
    showSecretaryFigures(*sec, kLabelTags, SecPanelWin::kWorks,
                         [this](int tag, const std::string& text) { setLabel(tag, text); });
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d", sec->exp, sec->nextExp);
    setLabel(19, text);
    std::snprintf(text, sizeof text, "LEV:%d", sec->level);
    setLabel(20, text);
}

void UISecPanel::countdown(float) {
    const Secretary* sec = SecretaryLogic::create()->getSecretaryInfo();
    if (!sec) return;
    // The time left is worked out from the end time and the server time on every tick, not counted
    // down, so late or skipped ticks add no error.
    setLabel(7, SecPanelWin::timeLeftText(ReplyValues::difference64(sec->workingEnd, Global::instance()->serverTime)));
}

void UISecPanel::onDoWorkClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // The button's tag becomes a zero-based index: tag 203 gives 203 - 201 = 2. Without a matching
    // row the tap is ignored.
    if (const SecWorkConfig* row =
            secretaryWorkRow(SecretaryLogic::create()->getSecretaryInfo(), node->getTag() - kFirstWorkTag))
        SecretaryLogic::create()->startWork(row->work);
}

void UISecPanel::onCloseClicked(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

void UISecPanel::workStarted(engine::Ref* object) {
    if (object) showMark(SecretaryLogic::workNumber(secretaryNoticeText(object)), true);
}

void UISecPanel::workOver(engine::Ref* object) {
    // This notice's text is read directly as the number, whereas the start notice's text goes
    // through workNumber. The figures are then filled again from the secretary's current state.
    showMark(ReplyValues::integerOf(secretaryNoticeText(object)), false);
    fill();
}

engine::SEL_CCControlHandler UISecPanel::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onDoWorkClicked", cccontrol_selector(UISecPanel::onDoWorkClicked)},
               {"onCloseClicked", cccontrol_selector(UISecPanel::onCloseClicked)}});
}

bool UISecPanel::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(bindings("panel", "progress"), name, node);
}
