// The party HUD: its labels and clock, the chat row, the voice press, the bowl panel, the guide and the windows it opens.
#include "party/PartyMainWin.h"

#include <cstdio>
#include <cstdlib>

#include "data/PlayerLogic.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/AudioEngine.h"
#include "engine/io/Plist.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "party/PartyGuideWin.h"
#include "party/PartyInviteFriendWin.h"
#include "party/PartyLogic.h"
#include "party/PartyMemberListWin.h"
#include "party/PartyMsgHistoryWin.h"
#include "party/PartyNotifications.h"
#include "party/PartyVoiceCell.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/SharedNotifications.h"
#include "shell/sound/AudioSingle.h"

namespace {

// Shown on the target button while messages go to the whole room; a private target's own name
// takes its place in setTargetName.
constexpr const char* kEveryone = "所有人";
constexpr const char* kPrompt = "请输入文字消息";
constexpr const char* kPermanent = "永久";
// checkGuide looks up the text of a guide step in this file, with the step number written as text
// as the key, so the third step reads key "3".
constexpr const char* kGuideFile = "partyGuide.plist";
constexpr int kGuideSteps = 7;

std::string number(int value) { return std::to_string(value); }

// Tolerates a null label, because a label stays null until the layout has bound it; callers can
// then update the text without checking first.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

// The observers are registered for the object's whole life rather than for its time on screen, so
// the destructor is what withdraws them. The history array is created here too, which lets
// setChatList append without a null check.
PartyMainWin::PartyMainWin() : m_history(engine::Array::create()) {
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(PartyMainWin::selectPrivateChatTargetCallback),
                        PartyNotifications::kPartySelectPrivateChatTarget, nullptr);
    center->addObserver(this, callfuncO_selector(PartyMainWin::checkGuide), PartyNotifications::kPartyGuideGotoNext,
                        nullptr);
    center->addObserver(this, callfuncO_selector(PartyMainWin::addMoneyView), SharedNotifications::kClickAddMoney,
                        nullptr);
    center->addObserver(this, callfuncO_selector(PartyMainWin::upDataMoney), PartyNotifications::kPartyUpdataMoney,
                        nullptr);
}

// Without this the notification center would go on calling into a destroyed HUD.
PartyMainWin::~PartyMainWin() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

PartyMainWin* PartyMainWin::create() { return engine::createAutoreleased<PartyMainWin>(); }

// The table is empty, so no menu item is bound by name here; the HUD's buttons are resolved as
// controls in the next method.
engine::SEL_MenuHandler PartyMainWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_MenuHandler>(selectorName, {});
}

// The strings must match the handler names written in the layout. The voice button gets more
// events in onEnter, so its handler has to tell them apart by the event value.
engine::SEL_CCControlHandler PartyMainWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Chat", cccontrol_selector(PartyMainWin::on_btn_Chat)},
                       {"on_btn_VoiceChat", cccontrol_selector(PartyMainWin::on_btn_VoiceChat)},
                       {"on_btn_ChatHistory", cccontrol_selector(PartyMainWin::on_btn_ChatHistory)},
                       {"on_btn_Invite", cccontrol_selector(PartyMainWin::on_btn_Invite)},
                       {"on_btn_MemberList", cccontrol_selector(PartyMainWin::on_btn_MemberList)},
                       {"on_btn_OtherParty", cccontrol_selector(PartyMainWin::on_btn_OtherParty)},
                       {"on_btn_QuitParty", cccontrol_selector(PartyMainWin::on_btn_QuitParty)},
                       {"on_btn_Target", cccontrol_selector(PartyMainWin::on_btn_Target)},
                       {"on_btn_Send", cccontrol_selector(PartyMainWin::on_btn_Send)},
                       {"on_btn_DownMenu", cccontrol_selector(PartyMainWin::on_btn_DownMenu)}});
}

// Members meant for another owner are refused. The strings are the layout's names, and a name the
// layout lacks leaves its field null, which is why the rest of the class tests its nodes before
// using them.
bool PartyMainWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_Cash", m_cash)
                            .add("lab_Coins", m_coins)
                            .add("lab_PartyID", m_partyId)
                            .add("lab_PartyName", m_partyName)
                            .add("lab_PartyCreater", m_creator)
                            .add("lab_PartyLeftTime", m_partyLeftTime)
                            .add("lab_Integer", m_points)
                            .add("lab_HP", m_hp)
                            .add("lay_Menu", m_menu)
                            .add("lay_ContentDown", m_contentDown)
                            .add("lay_ContentMsgInput", m_inputRow)
                            .add("img_MessageCount", m_badge)
                            .add("img_ChatHistoryAnimation", m_indicator)
                            .add("lab_MessageCount", m_badgeCount)
                            .add("btn_Target", m_targetButton)
                            .add("btn_Send", m_sendButton)
                            .add("btn_VoiceChat", m_voiceButton)
                            .add("lab_MessageText", m_placeholder)
                            .add("lay_GuideArea", m_guideArea)
                            .add("lay_ClickCoins", m_bowlPanel)
                            .add("lab_LeftTime", m_bowlText)
                            .add("img_ClickCoinsDownMenu", m_bowlPicture)
                            .add("lab_PrizeCount", m_prize)
                            .add("btn_DownMenu", m_downMenuButton),
                        memberName, node);
}

// Lookup is by exact name. "lab_MessageText" is not in the table, so it gives null here;
// editBoxNamed answers for that name with the box that stands in its place.
engine::LabelTTF* PartyMainWin::label(const std::string& member) const {
    const std::pair<const char*, engine::LabelTTF*> labels[] = {
        {"lab_Cash", m_cash.get()},
        {"lab_Coins", m_coins.get()},
        {"lab_PartyID", m_partyId.get()},
        {"lab_PartyName", m_partyName.get()},
        {"lab_PartyCreater", m_creator.get()},
        {"lab_PartyLeftTime", m_partyLeftTime.get()},
        {"lab_Integer", m_points.get()},
        {"lab_HP", m_hp.get()},
        {"lab_MessageCount", m_badgeCount.get()},
        {"lab_LeftTime", m_bowlText.get()},
        {"lab_PrizeCount", m_prize.get()},
    };
    for (const auto& [name, node] : labels)
        if (member == name) return node;
    return nullptr;
}

// Gives null for the right name too until onEnter has built the box.
engine::EditBox* PartyMainWin::editBoxNamed(std::string_view labelName) const {
    return labelName == "lab_MessageText" ? m_box.get() : nullptr;
}

// ---- entry and touches ----

void PartyMainWin::onEnter() {
    TemplateWin::onEnter();
    // This is the menu's resting place and must be saved before setChatStatus runs below, since
    // closing the row moves the menu to the saved point, which would otherwise still be the
    // default one.
    if (m_menu) m_menuPosition = m_menu->getPosition();
    if (m_bowlPanel) m_bowlPanel->setVisible(false);
    AudioSingle::instance()->stopMusic();
    // The member and invitation windows show the guests' and friends' heads from this sheet.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // One frame stands for the whole sheet: if it is already cached, the sheet is not loaded
    // again.
    if (!frames->hasSpriteFrame("head101.png")) frames->addSpriteFramesWithFile("PersonHeadImage.plist");
    // The box is built once. Entering the scene a second time finds m_box set and keeps the
    // existing one.
    if (m_placeholder && !m_box) {
        m_placeholder->setFontSize(20 * Global::hScale);
        // Keeps the width and leaves the height open, so the label is not held to a fixed height;
        // the box created below takes its size from the label after this change.
        m_placeholder->setDimensions(engine::Size(m_placeholder->getContentSize().width, 0));
        m_placeholder->setVisible(false);
        engine::Scale9Sprite* background = engine::Scale9Sprite::create("empty.png");
        // A plain sprite stands in when the picture can't be loaded. If that fails as well, m_box
        // stays null and the HUD works without text input.
        if (!background) background = engine::Scale9Sprite::create();
        m_box = background ? engine::EditBox::create(m_placeholder->getContentSize(), background) : nullptr;
        if (m_box) {
            engine::Node* parent = m_placeholder->getParent();
            m_box->setAnchorPoint(m_placeholder->getAnchorPoint());
            // The box becomes a child of the HUD and not of the label's parent, so the label's
            // position is converted out of its parent's space first. The anchor is copied too, or
            // the same point would place the box differently.
            m_box->setPosition(parent ? parent->convertToWorldSpace(m_placeholder->getPosition())
                                      : m_placeholder->getPosition());
            m_box->setInputMode(engine::EditBoxInputMode::SingleLine);
            m_box->setText("");
            m_box->setMaxLength(kMaxLength);
            m_box->setReturnType(engine::KeyboardReturnType::Done);
            m_box->setDelegate(this);
            m_box->setPlaceHolder(kPrompt);
            addChild(m_box.get());
        }
    }
    // m_guideStep starts at 0, so the first entry opens step 1, unless the guide is already marked
    // as done.
    checkGuide();
    setChatStatus(false);
    // The layout binds the press for touch-up-inside; the HUD also hears the finger go down and leave.
    if (m_voiceButton)
        m_voiceButton->addTargetWithActionForControlEvents(
            this, cccontrol_selector(PartyMainWin::on_btn_VoiceChat),
            engine::kControlEventTouchDown | engine::kControlEventTouchUpOutside);
}

void PartyMainWin::onExit() {
    // Leaving the room while the button is held: the microphone stops and nothing is sent.
    if (m_recording) {
        // stopRecording can't be used here, because it would send any press of five ticks or more.
        unschedule(schedule_selector(PartyMainWin::voiceTick));
        // The audio engine is shared and outlives the HUD, so the music would stay muted after
        // leaving the room.
        engine::AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
        AudioSingle::instance()->speechStopRecord();
        m_recording = false;
        m_voiceTicks = 0;
    }
    TemplateWin::onExit();
}

void PartyMainWin::registerWithTouchDispatcher() {
    // Since the touch isn't swallowed, the same finger that closes the input row can still reach
    // other touch handlers.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
}

bool PartyMainWin::ccTouchBegan(engine::Touch*, engine::Event*) {
    setChatStatus(false);
    // Claims the touch, whether or not the input row was open.
    return true;
}

// The edit box callbacks only log. Nothing is sent when editing ends or the keyboard returns;
// on_btn_Send reads the text when it is pressed.
void PartyMainWin::editBoxEditingDidBegin(engine::EditBox*) {
    engine::log(engine::LogLevel::Info, "editBoxEditingDidBegin");
}
void PartyMainWin::editBoxEditingDidEnd(engine::EditBox*) {
    engine::log(engine::LogLevel::Info, "editBoxEditingDidEnd");
}
void PartyMainWin::editBoxTextChanged(engine::EditBox*, const std::string&) {
    engine::log(engine::LogLevel::Info, "editBoxTextChanged");
}
void PartyMainWin::editBoxReturn(engine::EditBox*) { engine::log(engine::LogLevel::Info, "editBoxReturn"); }

// ---- the input row, the badge and the history ----

void PartyMainWin::setChatStatus(bool open) {
    // Made visible for both values of open, because subWindowOpened hides this layer and the
    // closing window gets back to the HUD through setChatStatus(false).
    if (m_contentDown) m_contentDown->setVisible(true);
    if (m_inputRow) m_inputRow->setVisible(open);
    if (m_targetButton) m_targetButton->setTouchEnabled(open);
    if (m_sendButton) m_sendButton->setTouchEnabled(open);
    // The position is worked out from the saved resting place, not from the current one, so
    // repeated calls don't add up: with a saved y of 600, opening gives 120 however often it is
    // called, and closing gives 600 again.
    if (m_menu)
        m_menu->setPosition(open ? engine::Point(m_menuPosition.x, m_menuPosition.y - kMenuDrop) : m_menuPosition);
    if (m_box) {
        m_box->setVisible(open);
        m_box->setEnabled(open);
        // Opening the row starts editing at once, without a separate tap on the box.
        if (open) m_box->beginEditing();
    }
    setNewChatCount();
}

void PartyMainWin::setNewChatCount() {
    // Three cases follow from the count. Without a room callback it is -1 and both badge and
    // indicator are hidden; 0 shows the indicator alone; a positive count shows the badge alone,
    // so 120 unread messages appear as 99.
    int count = m_calls.newChatCount ? m_calls.newChatCount() : -1;
    if (count > kMaxBadge) count = kMaxBadge;
    if (m_badge) m_badge->setVisible(count > 0);
    if (m_indicator) m_indicator->setVisible(count == 0);
    if (count > 0) setText(m_badgeCount.get(), number(count));
}

void PartyMainWin::setChatList(engine::Dictionary* record) {
    if (!record) return;
    // The newest record goes to the end and the loop below drops from the front: with 99 records
    // stored, the hundredth pushes out the one at index 0.
    m_history->addObject(record);
    while (m_history->count() > static_cast<unsigned int>(kMaxHistory)) m_history->removeObjectAtIndex(0);
    // A history window that is already open is found by its tag and given the updated list;
    // otherwise the record just waits in m_history until on_btn_ChatHistory passes it on.
    if (auto* history = dynamic_cast<PartyMsgHistoryWin*>(getChildByTag(PartyMsgHistoryWin::kTag)))
        history->setChatHistory(m_history.get());
    setNewChatCount();
}

// ---- the chat target and sending ----

int PartyMainWin::getTargetId() const {
    // -1 means everyone. It is also the answer when on_btn_Target has switched to private before
    // anybody was chosen, so such a message still goes to the whole room.
    if (m_toEveryone || !m_privateTarget) return -1;
    return m_privateTarget->valueForKey("id")->intValue();
}

void PartyMainWin::on_btn_Chat(engine::Ref*, engine::ControlEvent) { setChatStatus(true); }

void PartyMainWin::on_btn_Target(engine::Ref*, engine::ControlEvent) {
    // The chosen person is kept while the flag is flipped, so a second press returns to the same
    // private target.
    m_toEveryone = !m_toEveryone;
    setTargetName();
}

void PartyMainWin::selectPrivateChatTargetCallback(engine::Ref* target) {
    auto* chosen = dynamic_cast<engine::Dictionary*>(target);
    // Anything other than a dictionary, null included, leaves the target, the member list and the
    // input row as they are.
    if (!chosen) return;
    removeChildByTag(PartyMemberListWin::kTag, true);
    // Both fields must be set before setTargetName, which reads them for the title and the button
    // pictures. Opening the row afterwards also brings back the lower content that the member list
    // had hidden.
    m_privateTarget = chosen;
    m_toEveryone = false;
    setTargetName();
    setChatStatus(true);
}

void PartyMainWin::setTargetName() {
    // Until a person has been chosen the buttons keep the look the layout gave them, even if
    // on_btn_Target is pressed.
    if (!m_privateTarget) return;
    const bool everyone = m_toEveryone;
    const std::string title = everyone ? kEveryone : m_privateTarget->valueForKey("name")->getString();
    // Each row holds a button with its normal and highlighted pictures for both modes, so the
    // target, send and voice buttons change together. A button that isn't bound is skipped in the
    // loop.
    const struct {
        engine::ControlButton* button;
        const char* everyone[2];
        const char* personal[2];
    } looks[] = {
        {m_targetButton.get(),
         {"img_MsgTarget_1.png", "img_MsgTarget_2.png"},
         {"img_MsgPrivaterTarget_1.png", "img_MsgPrivaterTarget_2.png"}},
        {m_sendButton.get(),
         {"btn_Send_Chat_Message_1.png", "btn_Send_Chat_Message_2.png"},
         {"btn_Send_Private_Chat_Message_1.png", "btn_Send_Private_Chat_Message_2.png"}},
        {m_voiceButton.get(),
         {"btn_Party_Voice_1.png", "btn_Party_Voice_2.png"},
         {"btn_Party_Private_Voice_1.png", "btn_Party_Private_Voice_2.png"}},
    };
    for (const auto& look : looks) {
        if (!look.button) continue;
        const char* const* frames = everyone ? look.everyone : look.personal;
        Global::changeButtonWithPlist(frames[0], look.button, engine::kControlStateNormal);
        Global::changeButtonWithPlist(frames[1], look.button, engine::kControlStateHighlighted);
    }
    // The title is set for each of the three states, so that pressing or disabling the button
    // doesn't bring up a title from the previous target.
    if (m_targetButton)
        for (engine::ControlState state :
             {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
            m_targetButton->setTitleForState(title, state);
}

void PartyMainWin::on_btn_Send(engine::Ref*, engine::ControlEvent) {
    // An empty box sends nothing. After a send the text is cleared but the row stays open, so the
    // next message can be typed straight away.
    if (!m_box || m_box->getText().empty()) return;
    if (m_calls.sendChat) m_calls.sendChat(getTargetId(), m_box->getText());
    m_box->setText("");
}

// ---- voice ----

void PartyMainWin::on_btn_VoiceChat(engine::Ref*, engine::ControlEvent event) {
    if (event == engine::kControlEventTouchDown) {
        // A second touch-down during a recording is ignored; it would otherwise reset the tick
        // count and start the recorder again.
        if (m_recording) return;
        m_recording = true;
        m_voiceTicks = 0;
        // Music is muted before the recorder starts, and stopRecording or onExit turns it back up.
        engine::AudioEngine::getInstance()->setBackgroundMusicVolume(0);
        AudioSingle::instance()->speechRecord();
        schedule(schedule_selector(PartyMainWin::voiceTick), kVoiceTick);
        // The tag is how stopRecording finds the animation again. Recording goes on even if no
        // animation could be shown.
        if (engine::Node* animation = PartyVoiceCell::show(this)) animation->setTag(kRecordingTag);
    } else if (event == engine::kControlEventTouchUpInside || event == engine::kControlEventTouchUpOutside) {
        // When the time limit has already ended the recording, the finger is still down and its
        // release arrives later. This check keeps that release from stopping and sending a second
        // time.
        if (!m_recording) return;
        stopRecording();
    }
}

// The limit is tested before counting: the fiftieth call raises the count to 50 and the next one
// stops the recording, so the longest message is sent as 10.0 seconds.
void PartyMainWin::voiceTick(float) {
    // Whole ticks: a float sum of 0.2 drifts off the tenths it is sent as.
    if (m_voiceTicks >= kMaxVoiceTicks) return stopRecording();
    ++m_voiceTicks;
}

void PartyMainWin::stopRecording() {
    // Shared by the release of the button and the time limit. The timer goes first, so no further
    // tick can arrive for a recording that has ended.
    unschedule(schedule_selector(PartyMainWin::voiceTick));
    removeChildByTag(kRecordingTag, true);
    engine::AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
    AudioSingle::instance()->speechStopRecord();
    // The count is copied because the fields are reset before the room is called; the callback
    // then finds the HUD no longer recording.
    const int ticks = m_voiceTicks;
    m_recording = false;
    m_voiceTicks = 0;
    if (ticks < kMinVoiceTicks) return;
    // A tick is two tenths of a second, so 7 ticks become 14 / 10 = 1.4 seconds. The target is
    // read now, so a change made while recording decides who receives the message.
    if (m_calls.sendVoice) m_calls.sendVoice(static_cast<float>(ticks * 2) / 10.0f, getTargetId());
}

// ---- the windows it opens ----

PartyRoomCalls PartyMainWin::windowCalls() {
    // Works on a copy, so the room's own closed callback in m_calls is left untouched. The lambda
    // holds a plain pointer to the HUD, so a window must not call closed after the HUD is gone.
    PartyRoomCalls calls = m_calls;
    calls.closed = [this] { setChatStatus(false); };
    return calls;
}

void PartyMainWin::subWindowOpened() {
    // Only called once a window has really opened. If one fails to open, the lower content stays
    // visible, as no closed call would come to restore it.
    if (m_contentDown) m_contentDown->setVisible(false);
}

void PartyMainWin::on_btn_ChatHistory(engine::Ref*, engine::ControlEvent) {
    // The tag check prevents a second copy of the window from being stacked on the first.
    if (getChildByTag(PartyMsgHistoryWin::kTag)) return;
    if (PartyMsgHistoryWin::show(this, m_history.get(), windowCalls())) subWindowOpened();
}

void PartyMainWin::on_btn_Invite(engine::Ref*, engine::ControlEvent) {
    // The reference holds the friends array while the list to offer is built from it and the
    // room's members.
    engine::RefPtr<engine::Array> friends(PlayerLogic::create()->getNeighborsNotSystem());
    engine::Array* offered = PartyInviteFriendWin::friendsToInvite(friends.get(), m_members);
    if (PartyInviteFriendWin::show(this, offered, windowCalls())) subWindowOpened();
}

void PartyMainWin::on_btn_MemberList(engine::Ref*, engine::ControlEvent) {
    if (getChildByTag(PartyMemberListWin::kTag)) return;
    if (PartyMemberListWin::show(this, m_members, windowCalls())) subWindowOpened();
}

// Passes the current room's number, which is 0 until setTitleInfo has run.
void PartyMainWin::on_btn_OtherParty(engine::Ref*, engine::ControlEvent) { PartyLogic::create()->fastJoin(m_pid); }

void PartyMainWin::on_btn_QuitParty(engine::Ref*, engine::ControlEvent) {
    // Leaving removes the room and this HUD with it.
    engine::RefPtr<PartyMainWin> keep(this);
    // The callback is itself stored in this object, so without the reference above it could be
    // destroyed while still running.
    if (m_calls.leave) m_calls.leave();
}

// ---- title, clock and money ----

void PartyMainWin::setTitleInfo(engine::Dictionary* info) {
    if (!info) return;
    m_pid = ReplyValues::integer(info, "pid");
    setText(m_partyId.get(), "No." + number(m_pid));
    setText(m_partyName.get(), ReplyValues::text(info, "name"));
    setText(m_creator.get(), "房主:" + ReplyValues::text(info, "cn"));
    showMoney();
    // Coins are written here and not in showMoney, because the clock calls showMoney twice a
    // second and would wipe out amounts that addMoneyView has added to the label.
    setText(m_coins.get(), number(Global::instance()->ownPlayer.res.coins));
    // With "system" at 0 the bowl panel is hidden, and the notification tells observers outside
    // the HUD to close the bowl.
    if (ReplyValues::integer(info, "system") == 0) {
        if (m_bowlPanel) m_bowlPanel->setVisible(false);
        engine::NotificationCenter::getInstance()->postNotification(PartyNotifications::kClosePartyBowl);
    }
    // The sum is widened before adding so it can't overflow an int. A "ct" of 1000000 with a "ds"
    // of 7200 gives an end time of 1007200.
    m_endTime = static_cast<long long>(ReplyValues::integer(info, "ct")) + ReplyValues::integer(info, "ds");
    const int left = ReplyValues::difference(m_endTime, Global::instance()->serverTime);
    // Exactly 86400 seconds left is still shown as a time; 86401 shows the word for permanent.
    setText(m_partyLeftTime.get(), left <= kPermanentAbove ? Global::timeFormat(left) : kPermanent);
    // The title can be set again while the HUD is up. The flag keeps the clock to one schedule,
    // and the running clock picks up the new m_endTime by itself.
    if (!m_clockRunning) {
        m_clockRunning = true;
        schedule(schedule_selector(PartyMainWin::partyClock), kClockInterval);
    }
}

void PartyMainWin::partyClock(float) {
    showTitleTime();
    showMoney();
}

void PartyMainWin::showTitleTime() {
    const int left = ReplyValues::difference(m_endTime, Global::instance()->serverTime);
    // Above the limit the label is left alone, so the permanent word from setTitleInfo stays until
    // the remaining time drops to 86400 seconds; from then on it counts down.
    if (left <= kPermanentAbove) setText(m_partyLeftTime.get(), Global::timeFormat(left));
}

void PartyMainWin::showMoney() {
    const Player& own = Global::instance()->ownPlayer;
    setText(m_cash.get(), number(own.res.cash));
    setText(m_points.get(), number(own.res.partyPoint));
    // Shown as current over limit, for example "30/50".
    setText(m_hp.get(), number(own.res.hp) + "/" + number(own.config.cp));
}

void PartyMainWin::upDataMoney(engine::Ref*) {
    // Replaces the label with the player's stored total, including whatever addMoneyView had added
    // on top.
    setText(m_coins.get(), number(Global::instance()->ownPlayer.res.coins));
}

void PartyMainWin::addMoneyView(engine::Ref* amount) {
    const auto* added = dynamic_cast<engine::String*>(amount);
    if (!m_coins || !added) return;
    // The label's own text is the running total: "1200" with an added "50" becomes "1250". Only
    // the display changes, not the player's record, and text that isn't a number counts as 0.
    const long long shown = std::atoll(m_coins->getString().c_str()) + std::atoll(added->getString().c_str());
    setText(m_coins.get(), std::to_string(shown));
}

// ---- the treasure bowl ----

void PartyMainWin::setBowlInfoLayerVisible(bool visible) {
    if (m_bowlPanel) m_bowlPanel->setVisible(visible);
}

void PartyMainWin::showBowlPicture(bool shown) {
    if (m_bowlPicture) m_bowlPicture->setVisible(shown);
    // The button toggles the picture, so it is disabled whenever there is no picture to toggle.
    if (m_downMenuButton) m_downMenuButton->setEnabled(shown);
}

void PartyMainWin::upDataBowlStatus(int status) {
    PartyLogic* bowl = PartyLogic::create();
    // Stored before anything else, because upDataClickCount and bowlCountdown choose what to do
    // from this field and not from the argument.
    m_bowlStatus = status;
    char text[128];
    if (status == PartyLogic::kBowlTooFewGuests) {
        std::snprintf(text, sizeof text, "派对人数不足%d人", bowl->bowlPlayerNum());
        setText(m_bowlText.get(), text);
        showBowlPicture(false);
        unschedule(schedule_selector(PartyMainWin::bowlCountdown));
    } else if (status == PartyLogic::kBowlWaiting) {
        // The opening time is kept so that bowlCountdown can work out the remaining time on each
        // call.
        m_bowlTime = bowl->bowlTime();
        const int left = ReplyValues::difference(m_bowlTime, Global::instance()->serverTime);
        setText(m_bowlText.get(), Global::timeFormat(left) + "后开启");
        showBowlPicture(true);
        schedule(schedule_selector(PartyMainWin::bowlCountdown), 0.1f);
    } else {
        // Reached for the open status and for values other than the two above. Only the open one
        // shows the picture and ends the countdown; for the rest, bowlCountdown returns early by
        // itself.
        upDataClickCount();
        if (status == PartyLogic::kBowlOpen) {
            showBowlPicture(true);
            unschedule(schedule_selector(PartyMainWin::bowlCountdown));
        }
    }
    std::snprintf(text, sizeof text, "%d 金币", bowl->bowlReward());
    setText(m_prize.get(), text);
}

void PartyMainWin::upDataClickCount() {
    PartyLogic* bowl = PartyLogic::create();
    if (m_bowlStatus == PartyLogic::kBowlOpen) {
        char text[128];
        // The winning click is announced until 100 clicks before it. With a reward count of 500,
        // 399 clicks still show the number and 400 switch to the text saying the draw is near.
        if (bowl->bowlClickCount() < bowl->bowlRewardCount() - 100)
            std::snprintf(text, sizeof text, "点击第%d次中奖", bowl->bowlRewardCount());
        else std::snprintf(text, sizeof text, "即将开奖");
        setText(m_bowlText.get(), text);
        // bowlCountdown hides this label when the wait runs out, so it has to be made visible
        // again once the bowl is open.
        if (m_bowlText) m_bowlText->setVisible(true);
    } else if (m_bowlStatus == 0) {
        setText(m_bowlText.get(), "0");
        if (m_bowlText) m_bowlText->setVisible(false);
    }
}

void PartyMainWin::bowlCountdown(float) {
    // Guards against a tick that comes after the status has moved on.
    if (m_bowlStatus != PartyLogic::kBowlWaiting) return;
    const int left = ReplyValues::difference(m_bowlTime, Global::instance()->serverTime);
    setText(m_bowlText.get(), Global::timeFormat(left) + "后开启");
    if (left > 0) return;
    if (m_bowlText) m_bowlText->setVisible(false);
    // The timer is stopped before bowlBegin, so the start is requested once per countdown and not
    // again on later ticks.
    unschedule(schedule_selector(PartyMainWin::bowlCountdown));
    PartyLogic::create()->bowlBegin();
}

void PartyMainWin::on_btn_DownMenu(engine::Ref*, engine::ControlEvent) {
    if (!m_bowlPicture) return;
    // The flag starts as true, so the first press hides the picture.
    m_bowlPictureShown = !m_bowlPictureShown;
    // Ends a fade still in progress, which would otherwise run alongside the new one after quick
    // presses.
    m_bowlPicture->stopAllActions();
    if (m_bowlPictureShown) {
        m_bowlPicture->setVisible(true);
        m_bowlPicture->runAction(engine::FadeIn::create(0.5f));
    } else {
        m_bowlPicture->setVisible(false);
        m_bowlPicture->runAction(engine::FadeOut::create(0.5f));
    }
}

// ---- the first-visit guide ----

void PartyMainWin::checkGuide(engine::Ref*) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Once the stored flag is set, calls from onEnter and from the guide notification do nothing.
    if (store->getBoolForKey(PartyGuideWin::doneKey())) return;
    // The step lives only in this object, so a guide left halfway starts again at step 1 in a new
    // HUD.
    ++m_guideStep;
    if (m_guideStep > kGuideSteps) {
        // Reached on the eighth call, after all seven steps. The flush writes the flag out at
        // once, so it isn't lost if the program ends soon after.
        store->setBoolForKey(PartyGuideWin::doneKey(), true);
        store->flush();
        return;
    }
    engine::Node* target = nullptr;
    if (m_guideArea) {
        engine::Node* inner = m_guideArea->getChildByTag(2);
        // Targets for steps 2 to 6 sit one level deeper, inside the child tagged 2: step 4 is that
        // child's child 4. Steps 1 and 7 are direct children of the area. A missing node gives a
        // null target, which is passed on as it is.
        target = m_guideStep >= 2 && m_guideStep <= 6 ? (inner ? inner->getChildByTag(m_guideStep) : nullptr)
                                                      : m_guideArea->getChildByTag(m_guideStep);
    }
    auto* guide = dynamic_cast<PartyGuideWin*>(
        Global::openSubUI(PartyGuideWin::kLayoutFile, PartyGuideWin::kClassName, PartyGuideWinLoader::loader(), this));
    if (!guide) return;
    const engine::Dictionary* steps = engine::readPlistDictionary(kGuideFile);
    guide->setGuideInfo(ReplyValues::text(steps, number(m_guideStep).c_str()), target);
}
