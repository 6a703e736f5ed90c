// The older party room's overlay: its bindings, labels and clock, the heat bar, the send target and press-to-talk.
#include "party_legacy/UIPartyMainLayer.h"

#include <cstdio>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/io/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "net/ReplyValues.h"
#include "party/PartyLogic.h"
#include "party/PartyPlayerObject.h"
#include "party_legacy/LegacyPartyHub.h"
#include "party_legacy/PartyInfoObject.h"
#include "party_legacy/PartyInviteLayer.h"
#include "party_legacy/UIListMessageLayer.h"
#include "party_legacy/UIMemberLayer.h"
#include "party_legacy/UIPartyChatMessageListLayer.h"
#include "party_legacy/UIPartySelectorDrinkLayer.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RetinaTools.h"
#include "shell/hub/SharedNotifications.h"
#include "shell/sound/AudioSingle.h"
#include "shell/widgets/CFLabelTTF.h"
#include "social/ScrollLabelCommand.h"

namespace {

// Runs the overlay of a party room. The layout loader first binds labels, buttons and sprites by
// name, then onNodeLoaded builds the chat history, heat bar and text input on top of them. After
// that, button handlers, a one-second clock, the touch callback and calls carrying room data drive
// it. Windows share one slot, m_uiOpenCount: verifyUIOpenCount claims it, and whichever path
// closes the window must give it back once. Typed text and voice messages leave through
// LegacyPartyHub::current(), which may be null and is checked wherever it is used.
constexpr int kMaxLevel = 99;
constexpr std::int64_t kEndless = 36000;
// Both limits are in the units of m_length, which grows by 0.1 on a 0.2 s tick, so they are not
// seconds: 2.0 is twenty ticks, about 4 s of holding the button, and 1.0 is ten ticks, about 2 s.
constexpr float kLongest = 2.0f;   // the length at which a recording stops by itself
constexpr float kShortest = 1.0f;  // a shorter one is dropped

// Falls back to an empty sprite when the frame is not found, so the progress timers built from it
// are not handed a null sprite.
engine::Sprite* frameSprite(const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

UIPartyMainLayer* UIPartyMainLayer::create() { return engine::createAutoreleased<UIPartyMainLayer>(); }

UIPartyMainLayer::UIPartyMainLayer() {
    // The callback captures a bare this, so the destructor has to remove the observer; otherwise a
    // later resource change would call into a destroyed layer.
    engine::NotificationCenter::getInstance()->addObserver(this, SharedNotifications::kPlayerResoureChange,
                                                           [this](engine::Ref*) { setPlayerData(); });
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(1);
    // The overlay only watches touches: it does not swallow them, and ccTouchBegan returns false,
    // so the touch that closes a window can still reach what it landed on.
    setTouchSwallow(false);
    setTouchEnabled(true);
}

UIPartyMainLayer::~UIPartyMainLayer() {
    engine::NotificationCenter::getInstance()->removeObserver(this, SharedNotifications::kPlayerResoureChange);
}

// The strings are the handler names written in the layout file, so they must match it letter for
// letter, odd spellings included. The method behind a name may be called something else:
// "onYaoqing" leads to onCameraButtonClicked.
engine::SEL_CCControlHandler UIPartyMainLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onMemberClicked", cccontrol_selector(UIPartyMainLayer::onMemberButtonClicked)},
               {"onYaoqing", cccontrol_selector(UIPartyMainLayer::onCameraButtonClicked)},
               {"onWineClicked", cccontrol_selector(UIPartyMainLayer::onWineButtonClicked)},
               {"onOpenSend", cccontrol_selector(UIPartyMainLayer::onOpenSend)},
               {"onGoHomeClicked", cccontrol_selector(UIPartyMainLayer::onGoHomeButtonClicked)},
               {"onGoOtherPartyBtnClicked", cccontrol_selector(UIPartyMainLayer::onGoOtherPartyBtnClicked)},
               {"onOpenChatUI", cccontrol_selector(UIPartyMainLayer::onOpenChatBG)},
               {"onCloseChatBG", cccontrol_selector(UIPartyMainLayer::onCloseChatBG)},
               {"onSendMessageClicked", cccontrol_selector(UIPartyMainLayer::onSendMessageClicked)},
               {"onChanageSayObject", cccontrol_selector(UIPartyMainLayer::onChanageSayObject)},
               {"onRecord", cccontrol_selector(UIPartyMainLayer::onRecord)},
               {"onXiaoLaba", cccontrol_selector(UIPartyMainLayer::onXiaoLaba)}});
}

// A member whose name does not occur in the layout stays null, which is why the rest of the class
// tests each of these before use. The strings, "chatImputNode" among them, have to match the
// layout exactly.
bool UIPartyMainLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("hpTTF", m_hp)
                            .add("mlTTF", m_ml)
                            .add("coinTTF", m_coin)
                            .add("cashTTF", m_cash)
                            .add("ownerTTF", m_owner)
                            .add("paiduinameTTF", m_name)
                            .add("timeTTF", m_time)
                            .add("hotTTF", m_hotText)
                            .add("partyNoLabel", m_partyNo)
                            .add("hotLvLabel", m_hotLevel)
                            .add("editBack", m_editBack)
                            .add("iconSprite", m_icon)
                            .add("goHome", m_goHome)
                            .add("chatBGSprite", m_chatBG)
                            .add("chatImputNode", m_input)
                            .add("chatSprite", m_chatSprite)
                            .add("lhjBtn", m_slot)
                            .add("dgBtn", m_song)
                            .add("messageSendSprite", m_sendBar)
                            .add("hotNode", m_hotNode)
                            .add("sayBtn", m_say)
                            .add("speechSprite", m_speech)
                            .add("recordBtn", m_record),
                        name, node);
}

void UIPartyMainLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_chatBG) {
        // The history becomes a child of the overlay, not of the chat background, so its corner is
        // passed through world space, and openOrCloseChatUI has to show and hide the two
        // separately.
        m_history = UIPartyChatMessageListLayer::createWithSize(m_chatBG->getContentSize());
        const engine::Rect box = m_chatBG->boundingBox();
        engine::Node* parent = m_chatBG->getParent();
        const engine::Point corner(box.getMinX(), box.getMinY());
        m_history->setScrollViewPoisition(parent ? parent->convertToWorldSpace(corner) : corner);
        addChild(m_history, 99);
    }
    // Starts with the chat hidden. m_chatOpen is still false here, so the window count is not
    // lowered, but the background music is set to full volume.
    openOrCloseChatUI(false);
    if (m_hotNode) {
        const engine::Size size = m_hotNode->getContentSize();
        m_heatBar = engine::ProgressTimer::create(frameSprite("pdx_186.png"));
        m_heatBar->setType(engine::ProgressTimerType::Bar);
        // Midpoint x 0 with a change rate of (1, 0) makes the bar grow from its left edge to the
        // right while keeping its full height.
        m_heatBar->setMidpoint(engine::Point(0, 0.5f));
        m_heatBar->setBarChangeRate(engine::Point(1, 0));
        m_heatBar->setPosition(engine::Point(size.width / 2, size.height / 2));
        m_heatBar->setPercentage(0);
        m_hotNode->addChild(m_heatBar, 1);
        m_heatMarker = Global::openNode("redutiao.ccbi", this, nullptr, nullptr);
        // An empty node stands in when the layout cannot be opened, so the marker can still be
        // placed and animated; updateHotValue would skip the bar as well if the marker were null.
        if (!m_heatMarker) m_heatMarker = engine::Node::create();
        m_heatMarker->setPosition(engine::Point(0, size.height / 2));
        m_hotNode->addChild(m_heatMarker, 999);
    }
    if (m_sendBar) m_sendBar->setZOrder(999);
    makeChatInput();
    if (m_speech) m_speech->setVisible(false);
    if (m_record) m_record->setZoomOnTouchDown(false);
}

void UIPartyMainLayer::onEnter() {
    engine::Layer::onEnter();
    setPlayerData();
    // Entering the scene again would otherwise leave the previous layer in place under the new
    // one.
    if (m_talkLines) m_talkLines->removeFromParent();
    m_talkLines = UIListMessageLayer::create();
    addChild(m_talkLines);
}

// ---- labels and clock ----

std::string UIPartyMainLayer::resourceText(int value) {
    char text[32];
    // Whole division drops the remainder: 99999 is printed in full, 100000 gives "10万" and 129999
    // gives "12万". Negative values take the first branch and are printed in full.
    if (value < 100000) std::snprintf(text, sizeof text, "%d", value);
    else std::snprintf(text, sizeof text, "%d万", value / 10000);
    return text;
}

std::string UIPartyMainLayer::levelText(int heat) {
    // Heat 1250 is level 2 and prints as "LV: 02". From 49500 upwards the text stays at 99, while
    // heatPercent goes on cycling every 500.
    int level = heat / kHeatPerLevel;
    if (level > kMaxLevel) level = kMaxLevel;
    char text[16];
    std::snprintf(text, sizeof text, "LV: %.2d", level);
    return text;
}

float UIPartyMainLayer::heatPercent(int heat) {
    // Heat 1250 leaves 250 of 500, so 50. The cast has to come before the division, since a
    // whole-number division would give 0 for every heat.
    return static_cast<float>(heat % kHeatPerLevel) / kHeatPerLevel * 100.0f;
}

int UIPartyMainLayer::levelUps(int last, int heat) {
    // m_lastHeat starts at 0, so the first heat a room reports is shown in one move instead of a
    // run of full passes. Going from 900 to 2100 gives 4 - 1 = 3 passes; falling heat gives none.
    if (last <= kHeatPerLevel) return 0;
    const int ups = heat / kHeatPerLevel - last / kHeatPerLevel;
    return ups > 0 ? ups : 0;
}

std::string UIPartyMainLayer::remainingText(std::int64_t seconds) {
    // Exactly 36000 is still shown as a time. Testing the upper bound first also keeps the
    // narrowing to int below from losing anything.
    if (seconds < 1) return {};
    if (seconds > kEndless) return "∞";
    return Global::timeFormat(static_cast<int>(seconds));
}

// Runs on each entry and on each resource notification. It also restarts the clock: unscheduling
// first keeps a single one-second timer, however often this is called.
void UIPartyMainLayer::setPlayerData() {
    const PlayerRes& res = Global::instance()->ownPlayer.res;
    if (m_coin) m_coin->setString(resourceText(res.cash));
    if (m_cash) m_cash->setString(resourceText(res.coins));
    if (m_hp) m_hp->setString(std::to_string(res.hp));
    if (m_ml) m_ml->setString(std::to_string(res.partyPoint));
    unschedule(schedule_selector(UIPartyMainLayer::updateTime));
    schedule(schedule_selector(UIPartyMainLayer::updateTime), 1.0f);
}

void UIPartyMainLayer::updateTime(float) {
    if (!m_info) return;
    // The end of the party is ct + ds, added in 64 bits so that the sum cannot overflow an int,
    // and what remains is measured against the server's time, not the device's.
    const std::int64_t remaining =
        ReplyValues::difference64(static_cast<std::int64_t>(m_info->ct) + m_info->ds, Global::instance()->serverTime);
    const std::string text = remainingText(remaining);
    // Once the time is up the text is empty and the label keeps the last time it showed.
    if (!text.empty() && m_time) m_time->setString(text);
}

void UIPartyMainLayer::setPartyInfo(PartyInfoObject* info) {
    // A null info leaves the previous one in force. The info is kept in m_info because updateTime
    // reads its times every second and onXiaoLaba its party id.
    if (!info) return;
    m_info = info;
    if (m_name) m_name->setString(info->name);
    if (m_owner) m_owner->setString(info->cn);
    if (m_icon) Global::changeSpriteWithPlist(info->icon, m_icon.get());
    if (m_partyNo) m_partyNo->setString(std::to_string(info->partyId));
    if (info->mic == 0 && m_record) m_record->setEnabled(false);
    updateHotValue(info->hot);
}

void UIPartyMainLayer::updateHotValue(int heat) {
    if (m_hotLevel) m_hotLevel->setString(levelText(heat));
    const int ups = levelUps(m_lastHeat, heat);
    // Stored before the early return, so that the next change is counted from this heat even if
    // the bar could not be drawn.
    m_lastHeat = heat;
    if (!m_heatBar || !m_heatMarker || !m_hotNode) return;
    const float target = heatPercent(heat);
    const float barWidth = m_heatBar->getContentSize().width;
    const float y = m_hotNode->getContentSize().height / 2;
    std::vector<engine::FiniteTimeAction*> bar, marker;
    // The animation starts from what is on screen, which may be the middle of an earlier one. From
    // 900 to 2100 at rest, the bar runs 80 to 100, then twice 0 to 100, then 0 to 20.
    float barStart = m_heatBar->getPercentage();
    float markerStart = m_heatMarker->getPosition().x;
    for (int i = 0; i < ups; ++i) {
        bar.push_back(engine::ProgressFromTo::create(0.5f, barStart, 100));
        // A zero-length step drops the full bar back to empty between passes, and Place does the
        // same for the marker, so each pass starts at the left and the two stay in step.
        bar.push_back(engine::ProgressFromTo::create(0, 100, 0));
        marker.push_back(engine::MoveTo::create(0.5f, engine::Point(barWidth, y)));
        marker.push_back(engine::Place::create(engine::Point(0, y)));
        barStart = 0;
        markerStart = 0;
    }
    bar.push_back(engine::ProgressFromTo::create(0.5f, barStart, target));
    marker.push_back(engine::Place::create(engine::Point(markerStart, m_heatMarker->getPosition().y)));
    // Dividing by 101 keeps the marker slightly left of the true share: on a node 202 wide, a
    // target of 50 puts it at 100, not 101.
    marker.push_back(engine::MoveTo::create(0.5f, engine::Point(m_hotNode->getContentSize().width * target / 101, y)));
    // The old sequences must stop before the new ones run, or both would write the same percentage
    // and position on every frame.
    m_heatBar->stopAllActions();
    m_heatMarker->stopAllActions();
    m_heatBar->runAction(engine::Sequence::create(bar));
    m_heatMarker->runAction(engine::Sequence::create(marker));
}

// ---- windows ----

bool UIPartyMainLayer::verifyUIOpenCount() {
    // More than a check: it closes the hub's give window even when the answer is false, and on
    // true it has already claimed the slot. A caller that then opens nothing has to lower
    // m_uiOpenCount itself.
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->closeGiveUI();
    if (m_uiOpenCount != 0) return false;
    m_uiOpenCount = 1;
    return true;
}

void UIPartyMainLayer::openOrCloseChatUI(bool open) {
    // Only a change from open to closed gives the slot back, so closing a chat that is already
    // closed does no harm and other handlers can call this freely. Opening does not claim the
    // slot; onOpenChatBG does that through verifyUIOpenCount first.
    if (m_chatOpen && !open) --m_uiOpenCount;
    if (open) {
        engine::AudioEngine::getInstance()->setBackgroundMusicVolume(0);
        m_chatOpen = true;
        m_unread = false;
        if (m_chatBG) m_chatBG->setVisible(true);
        if (m_history) m_history->setVisible(true);
    } else {
        // Closing sets the music to full volume, not to whatever level it had before the chat was
        // opened.
        engine::AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
        m_chatOpen = false;
        if (m_history) m_history->setVisible(false);
        if (m_chatBG) m_chatBG->setVisible(false);
    }
}

void UIPartyMainLayer::onOpenChatBG(engine::Ref*, engine::ControlEvent) {
    if (verifyUIOpenCount()) openOrCloseChatUI(true);
}

void UIPartyMainLayer::onCloseChatBG(engine::Ref*, engine::ControlEvent) { openOrCloseChatUI(false); }

void UIPartyMainLayer::onCloseButton(engine::Ref* sender, engine::Ref*) {
    // Removing the window from its parent may drop the last reference to it, and sender is still
    // examined below, so it is held until the method ends.
    engine::RefPtr<engine::Ref> keep(sender);
    if (auto* window = dynamic_cast<engine::Node*>(sender)) window->removeFromParent();
    --m_uiOpenCount;
    if (dynamic_cast<UIMemberLayer*>(sender)) m_memberListOpen = false;
}

void UIPartyMainLayer::onMemberButtonClicked(engine::Ref*, engine::ControlEvent) {
    // Closing the chat first frees the slot if the chat was holding it; in the other order
    // verifyUIOpenCount would refuse and the press would do nothing.
    openOrCloseChatUI(false);
    if (!verifyUIOpenCount()) return;
    if (getChildByTag(kMemberListTag)) return;
    auto* list = dynamic_cast<UIMemberLayer*>(
        Global::openSubUI(UIMemberLayer::kLayoutFile, UIMemberLayer::kClassName, UIMemberLayerLoader::loader(), this));
    if (!list) {
        // The slot was claimed above, so it has to be given back when no window comes up, or no
        // other window could open.
        --m_uiOpenCount;
        return;
    }
    m_memberListOpen = true;
    list->setDelegate(this);
    list->setTag(kMemberListTag);
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    list->setPosition(engine::Point(size.width / 2, size.height / 2));
    LegacyPartyHub* hub = LegacyPartyHub::current();
    list->setMemberList(hub ? hub->getPlayersAry() : nullptr);
}

void UIPartyMainLayer::onCameraButtonClicked(engine::Ref*, engine::ControlEvent) {
    // Both the member list and the chat give their slot back here, so the invite window can
    // replace either of them with one press.
    closeMemberList();
    openOrCloseChatUI(false);
    if (!verifyUIOpenCount()) return;
    LegacyPartyHub* hub = LegacyPartyHub::current();
    // The window sits on the hub itself; without one, on the overlay.
    engine::Node* holder = dynamic_cast<engine::Node*>(hub);
    if (!holder) holder = this;
    auto* invite = dynamic_cast<PartyInviteLayer*>(Global::openSubUI(
        PartyInviteLayer::kLayoutFile, PartyInviteLayer::kClassName, PartyInviteLayerLoader::loader(), holder));
    if (!invite) {
        --m_uiOpenCount;
        return;
    }
    holder->reorderChild(invite, 99999);
    invite->setDelegate(this);
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    // The holder may be the hub or this overlay, so the middle of the screen is converted into the
    // holder's own coordinates.
    invite->setPosition(holder->convertToNodeSpace(engine::Point(size.width / 2, size.height / 2)));
}

void UIPartyMainLayer::onWineButtonClicked(engine::Ref*, engine::ControlEvent) {
    openOrCloseChatUI(false);
    if (!verifyUIOpenCount()) return;
    closeMemberList();
    openDrinksAll();
}

// Claims no slot of its own, although closeDrinksAll gives one back: the caller must have passed
// verifyUIOpenCount, as onWineButtonClicked does.
void UIPartyMainLayer::openDrinksAll() {
    auto* drinks = dynamic_cast<UIPartySelectorDrinkLayer*>(
        Global::openSubUI(UIPartySelectorDrinkLayer::kLayoutFile, UIPartySelectorDrinkLayer::kClassName,
                          UIPartySelectorDrinkLayerLoader::loader(), nullptr));
    if (!drinks) return;
    drinks->setTarget(-1);
    addChild(drinks, 999999, kDrinksTag);
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    drinks->setPosition(engine::Point(size.width / 2, size.height / 2));
}

void UIPartyMainLayer::closeDrinksAll() {
    // The tagged child itself tells whether the window is open. Without this test the count would
    // drop on every touch, since ccTouchBegan calls this each time.
    if (!getChildByTag(kDrinksTag)) return;
    removeChildByTag(kDrinksTag, true);
    --m_uiOpenCount;
}

void UIPartyMainLayer::closeMemberList() {
    // Callers need not know whether the list is open: with no such child the slot is left alone.
    if (!getChildByTag(kMemberListTag)) return;
    removeChildByTag(kMemberListTag, true);
    --m_uiOpenCount;
}

void UIPartyMainLayer::setMemberList() {
    // Refreshes the list only while it is on screen; when it is closed the cast yields null and
    // nothing happens.
    auto* list = dynamic_cast<UIMemberLayer*>(getChildByTag(kMemberListTag));
    LegacyPartyHub* hub = LegacyPartyHub::current();
    if (list) list->setMemberList(hub ? hub->getPlayersAry() : nullptr);
}

bool UIPartyMainLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch) return false;
    const engine::Point at = touch->getLocation();
    // The background's bounding box is in its parent's coordinates, so the touch is converted
    // before the test. The member list's view rectangle below is compared with the unconverted
    // location.
    if (m_chatOpen && m_chatBG && m_chatBG->getParent() &&
        !m_chatBG->boundingBox().containsPoint(m_chatBG->getParent()->convertToNodeSpace(at)))
        openOrCloseChatUI(false);
    if (auto* list = dynamic_cast<UIMemberLayer*>(getChildByTag(kMemberListTag)))
        if (!list->scrollView() || !list->scrollView()->getViewRect().containsPoint(at)) closeMemberList();
    closeDrinksAll();
    return false;
}

void UIPartyMainLayer::makeChatInput() {
    if (!m_input) return;
    const engine::Size area = m_input->getContentSize();
    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName("sbuttonb.png");
    if (!background) background = engine::Scale9Sprite::create();
    m_editBox = engine::EditBox::create(engine::Size(area.width, RetinaTools::RetinaScaleForScale(area.height, 1.5f)),
                                        background);
    if (m_editBox) {
        m_editBox->setFontColor(engine::Color3B(200, 200, 200));
        m_editBox->setInputMode(engine::EditBoxInputMode::Any);
        m_editBox->setMaxLength(40);
        m_editBox->setReturnType(engine::KeyboardReturnType::Done);
        m_editBox->setDelegate(this);
        // The box rests 200 below the origin, under the send bar's x. onOpenSend moves it onto the
        // bar, and editBoxEditingDidEnd takes only the y from here to put it back.
        m_editRest = engine::Point(m_sendBar ? m_sendBar->getPositionX() : 0, -200);
        m_editBox->setPosition(m_editRest);
        m_editBox->setVisible(false);  // off the screen at rest; shown only while typing
        addChild(m_editBox);
    }
    m_typedLine = CFLabelTTF::createWith("", RetinaTools::RetinaScaleForScale(28, 0.5f), "");
    if (m_typedLine) {
        m_typedLine->setLabelWidht(area.width - 10);
        // Sets a single letter just to measure the height of one line, then clears it. That height
        // lifts the label above the bottom left corner of the input area.
        m_typedLine->setString("A");
        const float line = m_typedLine->getContentSize().height;
        m_typedLine->setString("");
        engine::Node* parent = m_input->getParent();
        const engine::Rect box = m_input->boundingBox();
        const engine::Point corner(box.getMinX(), box.getMinY());
        const engine::Point world = parent ? parent->convertToWorldSpace(corner) : corner;
        m_typedLine->setPosition(convertToNodeSpace(world) + engine::Point(0, line));
        m_typedLine->setVisible(false);
        addChild(m_typedLine);
    }
}

void UIPartyMainLayer::setTypedText(const std::string& text) {
    // Every change of the typed text goes through here, so m_typed, which is what gets sent, and
    // the label on screen stay the same.
    m_typed = text;
    if (m_typedLine) m_typedLine->setString(text);
}

void UIPartyMainLayer::onOpenSend(engine::Ref*, engine::ControlEvent) {
    if (m_sendBar) m_sendBar->setVisible(true);
    if (m_typedLine) m_typedLine->setVisible(true);
    if (!m_editBox) return;
    if (m_sendBar) m_editBox->setPosition(m_sendBar->getPosition());
    m_editBox->setVisible(true);
    // Editing begins only once the box is in place and visible. With no edit box, the bar and the
    // typed line are still shown and the method ends earlier.
    m_editBox->beginEditing();
}

void UIPartyMainLayer::editBoxEditingDidBegin(engine::EditBox* box) {
    // The text moves into the box before it is cleared here, so a line left over from before can
    // be edited further and is not also shown in the label.
    box->setText(m_typed);
    setTypedText("");
}

void UIPartyMainLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    // The text has to be taken before the box is emptied, and stored before onSendMessageClicked
    // runs, since that sends m_typed. However the editing ends, text that is not empty is sent.
    setTypedText(box->getText());
    box->setText("");
    if (m_sendBar) m_sendBar->setVisible(false);
    if (m_typedLine) m_typedLine->setVisible(false);
    box->setPosition(engine::Point(box->getPositionX(), m_editRest.y));
    box->setVisible(false);
    onSendMessageClicked();
}

void UIPartyMainLayer::addTalkingString(engine::Dictionary* line, int kind) {
    // Lines of kind 0 are dropped here and do not mark the chat as unread.
    if (kind != 0) addMessage(line);
}

void UIPartyMainLayer::addMessage(engine::Dictionary* line) {
    if (!m_chatOpen) m_unread = true;
    if (m_history && line) m_history->addChat(line);
}

void UIPartyMainLayer::addSpeechMessage(engine::Dictionary* voice) {
    // Unlike addMessage, this leaves the unread flag as it is, so a voice message alone does not
    // raise it.
    if (m_history && voice) m_history->addSpeech(voice);
}

void UIPartyMainLayer::onGoHomeButtonClicked(engine::Ref* sender, engine::ControlEvent) {
    LegacyPartyHub* hub = LegacyPartyHub::current();
    // If the hub refuses to leave, nothing is touched and the button stays usable. Once it agrees,
    // the button is disabled so that a second press cannot ask again.
    if (!hub || !hub->goHome()) return;
    // The room's horn broadcasts end with the room.
    ScrollLabelCommand::create()->reset();
    openOrCloseChatUI(false);
    closeMemberList();
    if (auto* button = dynamic_cast<engine::Control*>(sender)) button->setEnabled(false);
}

void UIPartyMainLayer::onGoOtherPartyBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    LegacyPartyHub* hub = LegacyPartyHub::current();
    if (!hub) return;
    // The id is read before goOther, so fastJoin gets the room being left, whatever leaving does
    // to the hub.
    const int partyId = hub->getPartyId();
    if (!hub->goOther()) return;
    PartyLogic::create()->fastJoin(partyId);
    if (auto* button = dynamic_cast<engine::Control*>(sender)) button->setEnabled(false);
}

void UIPartyMainLayer::onXiaoLaba(engine::Ref*, engine::ControlEvent) {
    openOrCloseChatUI(false);
    // Only looks at the slot without claiming it, because the horn input is tracked by
    // broadcastOpen instead; no close path has to lower the count for it.
    if (m_uiOpenCount != 0 || Global::instance()->broadcastOpen) return;
    Global::openBroadcastForSuperView(this, 3, m_info ? m_info->partyId : 0);
}

// ---- send target and chat ----

std::string UIPartyMainLayer::checkPlayerNameForID(int uid) const {
    LegacyPartyHub* hub = LegacyPartyHub::current();
    if (!hub || !hub->getPlayersAry()) return {};
    // The first guest with this uid wins. If nobody in the list has it, the name is empty, and so
    // is the title chanageSayBtnState then gives the button.
    for (engine::Ref* object : *hub->getPlayersAry())
        if (auto* guest = dynamic_cast<PartyPlayerObject*>(object); guest && guest->uid == uid) return guest->name;
    return {};
}

void UIPartyMainLayer::setToSayUID(int uid) {
    // A negative uid switches to everyone but keeps the last m_toSayUID, so the toggle can return
    // to it: after 42 is chosen, one press gives everyone and the next gives 42 again. Before
    // anyone is chosen it is -1, and the toggle stays on everyone.
    if (uid < 0) {
        m_toOne = false;
    } else {
        m_toSayUID = uid;
        m_toOne = true;
    }
    chanageSayBtnState();
}

void UIPartyMainLayer::chanageSayBtnState() {
    if (!m_say) return;
    m_say->setTitleForState(m_toOne ? checkPlayerNameForID(m_toSayUID) : "对所有人", engine::kControlStateNormal);
}

void UIPartyMainLayer::onChanageSayObject(engine::Ref*, engine::ControlEvent) {
    setToSayUID(m_toOne ? -1 : m_toSayUID);
}

void UIPartyMainLayer::onSendMessageClicked(engine::Ref*, engine::ControlEvent) {
    if (m_typed.empty()) return;
    // The hub gets -1 when the line is for everyone. The typed line is cleared afterwards even
    // when there is no hub to take it.
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->sendMessage(m_typed, m_toOne ? m_toSayUID : -1);
    setTypedText("");
}

// ---- press-to-talk ----

void UIPartyMainLayer::onRecord(engine::Ref*, engine::ControlEvent event) {
    // After a recording stops by itself at the limit, the finger is still down; its release is
    // ignored here during the cooldown, or by the m_recording test below if it comes later.
    if (m_cooldown) return;
    if (event == engine::kControlEventTouchDown) {
        if (m_recording) return;
        m_recording = true;
        AudioSingle::share()->speechRecord();
        schedule(schedule_selector(UIPartyMainLayer::actionSpeechAnimation), kTick);
    } else if (event == engine::kControlEventTouchUpInside || event == engine::kControlEventTouchUpOutside) {
        if (m_recording) stopSpeechAnimation();
    }
}

void UIPartyMainLayer::actionSpeechAnimation(float) {
    if (m_speech) m_speech->setVisible(true);
    // The limit is tested before the tick is added, so after twenty ticks have brought m_length to
    // 2.0 the next one stops the recording.
    if (m_length >= kLongest) return stopSpeechAnimation();
    m_length = static_cast<float>(static_cast<double>(m_length) + 0.1);
}

void UIPartyMainLayer::stopSpeechAnimation() {
    m_cooldown = true;
    unschedule(schedule_selector(UIPartyMainLayer::actionSpeechAnimation));
    if (m_speech) m_speech->setVisible(false);
    // The recorder is stopped before the length is judged, so a dropped recording does not keep
    // running and a kept one has ended before sendSpeech.
    AudioSingle::share()->speechStopRecord();
    if (m_length < kShortest) {
        // A recording that is too short costs no cooldown: both flags are cleared at once and the
        // next press can start a new one.
        m_cooldown = false;
        m_recording = false;
        m_length = 0;
        return;
    }
    m_length = 0;
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->sendSpeech();
    // Scheduled before the return below, so the flags are cleared after the cooldown even when
    // there is no record button to update.
    scheduleOnce(schedule_selector(UIPartyMainLayer::cdkeyForRecord), kCooldown);
    if (!m_record) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("pdx_217.png"))
        m_record->setBackgroundSpriteFrameForState(frame, engine::kControlStateNormal);
    engine::Node* parent = m_record->getParent();
    if (parent) {
        auto* timer = dynamic_cast<engine::ProgressTimer*>(parent->getChildByTag(kRecordTimerTag));
        // A bar left under this tag is used again instead of adding a second one. It fills from 0
        // to 100 over the same kCooldown after which cdkeyForRecord removes it.
        if (!timer) {
            timer = engine::ProgressTimer::create(frameSprite("pdx_216.png"));
            timer->setType(engine::ProgressTimerType::Bar);
            parent->addChild(timer, 999999, kRecordTimerTag);
        }
        const engine::Size size = m_record->getContentSize();
        const engine::Point at = m_record->getPosition();
        timer->setPosition(engine::Point(at.x - size.width / 2, at.y + size.height / 2));
        timer->runAction(engine::ProgressFromTo::create(kCooldown, 0, 100));
    }
    m_record->setEnabled(false);
}

void UIPartyMainLayer::cdkeyForRecord(float) {
    if (m_record && m_record->getParent()) m_record->getParent()->removeChildByTag(kRecordTimerTag, true);
    // After a sent message this is the only place that clears the two flags, so until it runs
    // onRecord accepts no new press.
    m_cooldown = false;
    m_recording = false;
    if (!m_record) return;
    m_record->setEnabled(true);
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("pdx_216.png"))
        m_record->setBackgroundSpriteFrameForState(frame, engine::kControlStateNormal);
}
