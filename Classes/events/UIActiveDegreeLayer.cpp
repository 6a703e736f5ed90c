// The activity points panel: the chests, their reward texts and the claim.
#include "events/UIActiveDegreeLayer.h"

#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/Active.h"
#include "events/UIActiveDegreePointLayer.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/SharedNotifications.h"

namespace {

// Shows five reward chests and claims the selected one. setInfo adds up the points of the finished
// items, marks the chests already taken and selects the first one left; the chest buttons change
// that choice through select. The claim sends the chest's threshold, and the reward notification
// then marks the chest as taken. m_selected has a meaning only while m_selectedButton is set; with
// a null button a claim does nothing. onEnter has to run before setInfo, since it reads the
// positions the marker is moved to.
constexpr int kPoints[] = {10, 5, 10, 5, 5, 10, 15, 5, 5, 10, 10, 5, 5, 5, 10};
// Indexed by chest, in the same order as threshold, so there must be one text for each of the
// kChests chests. They are for display; the claim sends just the threshold.
constexpr const char* kRewardTexts[] = {
    "可领取 5000 钞票",
    "可领取 1W 钞票 ，蛋糕 x 1",
    "可领取 2W 钞票 ，蛋糕 x 2 ，Tamsel币 x50 ",
    "可领取 5W 钞票 ，蛋糕 x 3 ，Tamsel币 x100 ，雇佣卡 x 2",
    "可领取 10W 钞票 ，蛋糕 x 4 ，Tamsel币 x300 ，中级雇佣卡 x 2 ，揽客卡 x 2",
};
constexpr int kMarkerHolderTag = 123;

// Index 0 gives 20 and index 4 gives 100. The same number decides whether the claim button is
// enabled and is sent with the claim.
int threshold(int index) { return 20 * (index + 1); }

// Items count from 1 and the range is not checked here; totalOf passes 1 to 15.
int valueOf(const Active& a, int item) {
    const int values[] = {a.k1, a.k2,  a.k3,  a.k4,  a.k5,  a.k6,  a.k7, a.k8,
                          a.k9, a.k10, a.k11, a.k12, a.k13, a.k14, a.k15};
    return values[item - 1];
}

// Chests count from 0, unlike the items above: index 0 reads t1 and index 4 reads t5.
int stateOf(const Active& a, int index) {
    const int states[] = {a.t1, a.t2, a.t3, a.t4, a.t5};
    return states[index];
}

}  // namespace

UIActiveDegreeLayer::UIActiveDegreeLayer() {
    // The lambda holds a bare this, which is why the destructor removes the observer.
    engine::NotificationCenter::getInstance()->addObserver(this, SharedNotifications::kGetReward,
                                                           [this](engine::Ref*) { getRewardSuccessCallback(); });
}

UIActiveDegreeLayer::~UIActiveDegreeLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

UIActiveDegreeLayer* UIActiveDegreeLayer::create() { return engine::createAutoreleased<UIActiveDegreeLayer>(); }

bool UIActiveDegreeLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIActiveDegreeLayer::registerWithTouchDispatcher() {
    // The last argument makes the layer swallow the touches it accepts. As ccTouchBegan accepts
    // each one, nothing with a later priority gets a touch while the panel is open.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool UIActiveDegreeLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIActiveDegreeLayer::onEnter() {
    engine::Layer::onEnter();
    // The holder's children tagged 101 to 105 stand where the marker goes for chests A to E. A
    // missing child leaves that chest's position at its default.
    if (engine::Node* holder = getChildByTag(kMarkerHolderTag))
        for (int i = 0; i < kChests; ++i)
            if (engine::Node* point = holder->getChildByTag(101 + i)) m_markerPositions[i] = point->getPosition();
}

int UIActiveDegreeLayer::pointsOf(int item) { return item >= 1 && item <= 15 ? kPoints[item - 1] : 0; }

// Items 1, 3 and 7 done give 10 + 10 + 15 = 35, enough for the chest at 20 but not for the one at
// 40. All fifteen together give 115, so the chest at 100 can be reached with some items left
// undone.
int UIActiveDegreeLayer::totalOf(const Active& record) {
    int total = 0;
    for (int item = 1; item <= 15; ++item)
        if (valueOf(record, item) == -1) total += pointsOf(item);
    return total;
}

engine::ControlButton* UIActiveDegreeLayer::getChestButton(int index) const {
    return index >= 0 && index < kChests ? m_chests[index].get() : nullptr;
}

engine::Sprite* UIActiveDegreeLayer::getClaimedMark(int index) const {
    return index >= 0 && index < kChests ? m_claimed[index].get() : nullptr;
}

void UIActiveDegreeLayer::setActiveTotalPoint(const Active* record) {
    // Adds to m_total instead of replacing it, so setInfo sets it to 0 first; otherwise showing a
    // second record would count on top of the first.
    if (record) m_total += totalOf(*record);
}

void UIActiveDegreeLayer::setInfo(Active* record) {
    m_record = record;
    m_total = 0;
    setActiveTotalPoint(record);
    // Null also means "nothing chosen yet" to the loop below, which selects a chest only while
    // this is null.
    m_selectedButton = nullptr;
    if (!record) {
        if (m_accept) m_accept->setEnabled(false);
        return;
    }
    // With t1 and t2 at 1 and t3 at 0, chests A and B get their marks and disabled buttons, and
    // chest C is selected. D and E then find a selection in place and leave it alone.
    for (int i = 0; i < kChests; ++i) {
        const bool taken = stateOf(*record, i) == 1;
        if (m_claimed[i]) m_claimed[i]->setVisible(taken);
        if (taken) {
            if (m_chests[i]) m_chests[i]->setEnabled(false);
            if (i == kChests - 1) {
                if (m_flag) m_flag->setVisible(false);
                if (m_accept) m_accept->setEnabled(false);
            }
        } else if (!m_selectedButton) {
            select(i);
        }
    }
}

// A chest above the player's points can still be selected to read its reward; just the claim
// button is held back. With 55 points chest B (40) can be claimed and chest C (60) cannot.
void UIActiveDegreeLayer::select(int index) {
    setButton(index, m_chests[index].get());
    if (m_accept) m_accept->setEnabled(m_total >= threshold(index));
}

void UIActiveDegreeLayer::setButton(int index, engine::ControlButton* button) {
    if (index < 0 || index >= kChests) return;
    // Set before the next two calls, which read m_selected to place the marker and pick the text.
    m_selected = index;
    setFlagSpritePosition();
    setContentLabel();
    // Needs the former button as well as the new one, so m_selectedButton is replaced only
    // afterwards.
    GlobalDrawing::setDisableButton(m_selectedButton, button);
    m_selectedButton = button;
}

void UIActiveDegreeLayer::setFlagSpritePosition() {
    if (m_flag) m_flag->setPosition(m_markerPositions[m_selected]);
}

void UIActiveDegreeLayer::setContentLabel() {
    if (m_content) m_content->setString(kRewardTexts[m_selected]);
}

void UIActiveDegreeLayer::getRewardSuccessCallback() {
    if (m_accept) m_accept->setEnabled(false);
    // With no chest selected, for instance when all are taken, there is nothing to mark.
    if (!m_selectedButton) return;
    m_selectedButton->setEnabled(false);
    if (m_claimed[m_selected]) m_claimed[m_selected]->setVisible(true);
    if (m_selected == kChests - 1 && m_flag) m_flag->setVisible(false);
    // Forgetting the button keeps the next setButton from enabling the claimed chest again, and
    // keeps a further claim from being sent until another chest is chosen.
    m_selectedButton = nullptr;
}

void UIActiveDegreeLayer::onClosedBtnClicked(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

void UIActiveDegreeLayer::onLookBtnClicked(engine::Ref*, engine::ControlEvent) {
    auto* list = dynamic_cast<UIActiveDegreePointLayer*>(
        GlobalWindows::openSubUI(UIActiveDegreePointLayer::kLayoutFile, UIActiveDegreePointLayer::kClassName,
                                 UIActiveDegreePointLayerLoader::loader(), this));
    // The list gets the same record, so its total agrees with the one shown here.
    if (list) list->setInfo(m_record.get());
}

void UIActiveDegreeLayer::onAccpetBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (!m_selectedButton) return;
    // The chest is named by its points, not its index: chest C sends 60.
    PlayerLogic::create()->takeActive(threshold(m_selected));
}

void UIActiveDegreeLayer::onABtnClicked(engine::Ref*, engine::ControlEvent) { select(0); }
void UIActiveDegreeLayer::onBBtnClicked(engine::Ref*, engine::ControlEvent) { select(1); }
void UIActiveDegreeLayer::onCBtnClicked(engine::Ref*, engine::ControlEvent) { select(2); }
void UIActiveDegreeLayer::onDBtnClicked(engine::Ref*, engine::ControlEvent) { select(3); }
void UIActiveDegreeLayer::onEBtnClicked(engine::Ref*, engine::ControlEvent) { select(4); }

engine::SEL_CCControlHandler UIActiveDegreeLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* selectorName) {
    using L = UIActiveDegreeLayer;
    // The names are matched as text against those in the layout, so a spelling such as "Accpet"
    // has to stay the same on both sides.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClosedBtnClicked", cccontrol_selector(L::onClosedBtnClicked)},
                       {"onLookBtnClicked", cccontrol_selector(L::onLookBtnClicked)},
                       {"onAccpetBtnClicked", cccontrol_selector(L::onAccpetBtnClicked)},
                       {"onABtnClicked", cccontrol_selector(L::onABtnClicked)},
                       {"onBBtnClicked", cccontrol_selector(L::onBBtnClicked)},
                       {"onCBtnClicked", cccontrol_selector(L::onCBtnClicked)},
                       {"onDBtnClicked", cccontrol_selector(L::onDBtnClicked)},
                       {"onEBtnClicked", cccontrol_selector(L::onEBtnClicked)}});
}

bool UIActiveDegreeLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // Chest buttons and taken marks must keep the same A to E order, because setInfo uses one
    // index for both.
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pAButton", m_chests[0])
                            .add("m_pBButton", m_chests[1])
                            .add("m_pCButton", m_chests[2])
                            .add("m_pDButton", m_chests[3])
                            .add("m_pEButton", m_chests[4])
                            .add("m_pAccpetBtn", m_accept)
                            .add("m_pContentLabel", m_content)
                            .add("m_pFlagSprite", m_flag)
                            .add("m_pAFlagSprite", m_claimed[0])
                            .add("m_pBFlagSprite", m_claimed[1])
                            .add("m_pCFlagSprite", m_claimed[2])
                            .add("m_pDFlagSprite", m_claimed[3])
                            .add("m_pEFlagSprite", m_claimed[4]),
                        memberName, node);
}
