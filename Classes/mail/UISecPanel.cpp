// The secretary's second, simpler work panel: the same facts, a work starts on one tap.
#include "mail/UISecPanel.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "data/SecWorkConfig.h"
#include "data/SecretaryConfig.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "mail/SecPanelWin.h"
#include "mail/Secretary.h"
#include "mail/SecretaryFigures.h"
#include "mail/SecretaryLogic.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

namespace {
constexpr SecretaryLabelTags kLabelTags{{1, 3, 5}, {2, 4, 6}, {8, 9, 10}, 11, 12, 2};
}

UISecPanel* UISecPanel::create() { return engine::createAutoreleased<UISecPanel>(); }

bool UISecPanel::init() {
    if (!engine::Layer::init()) return false;
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(UISecPanel::workStarted), SecretaryLogic::kWorkStart, nullptr);
    center->addObserver(this, callfuncO_selector(UISecPanel::workOver), SecretaryLogic::kWorkOver, nullptr);
    setTouchEnabled(true);
    return true;
}

void UISecPanel::onEnter() {
    engine::Layer::onEnter();
    if (!m_bar && m_progress && m_panel) {
        m_bar = secretaryBarInPlaceOf(m_progress.get(), m_panel.get());
    }
    fill();
    countdown();
    if (const Secretary* sec = SecretaryLogic::create()->getSecretaryInfo()) {
        const int running = SecretaryLogic::workNumber(sec->working);
        if (running > 0) showMark(running, true);
    }
    schedule(schedule_selector(UISecPanel::countdown), 1.0f);
}

void UISecPanel::onExit() {
    auto* center = engine::NotificationCenter::getInstance();
    center->removeObserver(this, SecretaryLogic::kWorkStart);
    center->removeObserver(this, SecretaryLogic::kWorkOver);
    engine::Layer::onExit();
}

void UISecPanel::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool UISecPanel::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UISecPanel::setLabel(int tag, const std::string& text) {
    if (!m_panel) return;
    if (auto* label = dynamic_cast<engine::LabelTTF*>(m_panel->getChildByTag(tag))) label->setString(text);
}

void UISecPanel::showMark(int work, bool visible) {
    if (work < 1 || !m_panel) return;
    if (engine::Node* mark = m_panel->getChildByTag(kMarkTag + work)) mark->setVisible(visible);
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
    setLabel(7, SecPanelWin::timeLeftText(ReplyValues::difference64(sec->workingEnd, Global::instance()->serverTime)));
}

void UISecPanel::onDoWorkClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (const SecWorkConfig* row =
            secretaryWorkRow(SecretaryLogic::create()->getSecretaryInfo(), node->getTag() - kFirstWorkTag))
        SecretaryLogic::create()->startWork(row->work);
}

void UISecPanel::onCloseClicked(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

void UISecPanel::workStarted(engine::Ref* object) {
    if (object) showMark(SecretaryLogic::workNumber(secretaryNoticeText(object)), true);
}

void UISecPanel::workOver(engine::Ref* object) {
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
    return BIND_MEMBERS(MemberBindings().add("panel", m_panel).add("progress", m_progress), name, node);
}
