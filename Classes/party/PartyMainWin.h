// The party room's HUD: title, money, the chat row and voice button, the bowl panel, the guide and the chat history.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "party/PartyRoomCalls.h"
#include "shell/hub/NamedEditBoxes.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class Dictionary;
class LabelTTF;
class Layer;
class Sprite;
}  // namespace engine

// Read from "frm_PartyMain.ccbi" ("PartyMainLayer") by the room, which hands it its calls and members.
// Keeps the newest 99 chat records; the badge shows the room's new-chat count capped at 99. A touch
// that reaches it closes the input row (priority 1, not swallowed). Voice: a press counts whole 0.2 s
// ticks, up to 50 (10 s); under 5 ticks nothing is sent.
class PartyMainWin : public TemplateWin, public engine::EditBoxDelegate, public NamedEditBoxes {
public:
    static constexpr const char* kLayoutFile = "frm_PartyMain.ccbi";
    static constexpr const char* kClassName = "PartyMainLayer";
    static constexpr int kZOrder = 9998;
    static constexpr int kMaxHistory = 99;
    static constexpr int kMaxBadge = 99;
    static constexpr int kMaxLength = 140;
    static constexpr float kMenuDrop = 480;
    static constexpr float kClockInterval = 0.5f;
    static constexpr float kVoiceTick = 0.2f;
    static constexpr int kMinVoiceTicks = 5;
    static constexpr int kMaxVoiceTicks = 50;
    static constexpr int kRecordingTag = 7451;
    static constexpr int kPermanentAbove = 86400;

    PartyMainWin();
    ~PartyMainWin() override;
    static PartyMainWin* create();

    // What the HUD asks of the room; the windows it opens get the same calls, closing back onto the HUD.
    void setRoomCalls(PartyRoomCalls calls) { m_calls = std::move(calls); }
    // The room's live member array, not retained.
    void setMemberList(engine::Array* members) { m_members = members; }
    void setTitleInfo(engine::Dictionary* info);
    void setChatList(engine::Dictionary* record);
    void setChatStatus(bool open);

    // The bowl item's calls.
    void upDataBowlStatus(int status);
    void upDataClickCount();
    void setBowlInfoLayerVisible(bool visible);

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void editBoxEditingDidBegin(engine::EditBox*) override;
    void editBoxEditingDidEnd(engine::EditBox*) override;
    void editBoxTextChanged(engine::EditBox*, const std::string&) override;
    void editBoxReturn(engine::EditBox*) override;

    void on_btn_Chat(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_VoiceChat(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_ChatHistory(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_Invite(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_MemberList(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_OtherParty(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_QuitParty(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_Target(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_Send(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_DownMenu(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    void selectPrivateChatTargetCallback(engine::Ref* target);
    void checkGuide(engine::Ref* = nullptr);
    void addMoneyView(engine::Ref* amount);
    void upDataMoney(engine::Ref* = nullptr);

    engine::Array* getChatHistory() const { return m_history.get(); }
    engine::EditBox* getEditBox() const { return m_box.get(); }
    // The message box stands over "lab_MessageText".
    engine::EditBox* editBoxNamed(std::string_view labelName) const override;
    bool isRecording() const { return m_recording; }
    int getTargetId() const;
    int getGuideStep() const { return m_guideStep; }
    int getBowlStatus() const { return m_bowlStatus; }
    engine::Node* getMenuLayer() const { return m_menu.get(); }
    engine::Node* getInputRow() const { return m_inputRow.get(); }
    engine::Node* getContentDown() const { return m_contentDown.get(); }
    engine::Node* getBowlPanel() const { return m_bowlPanel.get(); }
    engine::Node* getGuideArea() const { return m_guideArea.get(); }
    engine::Sprite* getBadge() const { return m_badge.get(); }
    engine::Sprite* getNewChatIndicator() const { return m_indicator.get(); }
    engine::Sprite* getBowlPicture() const { return m_bowlPicture.get(); }
    engine::ControlButton* getTargetButton() const { return m_targetButton.get(); }
    engine::ControlButton* getSendButton() const { return m_sendButton.get(); }
    engine::ControlButton* getVoiceButton() const { return m_voiceButton.get(); }
    engine::ControlButton* getDownMenuButton() const { return m_downMenuButton.get(); }
    // The label bound under that member name, or null.
    engine::LabelTTF* label(const std::string& member) const;

private:
    void setNewChatCount();
    void setTargetName();
    void partyClock(float dt);
    void showTitleTime();
    void showMoney();
    void voiceTick(float dt);
    void stopRecording();
    void bowlCountdown(float dt);
    void showBowlPicture(bool shown);
    // The calls for a window the HUD opens: the room's, closing back onto this HUD.
    PartyRoomCalls windowCalls();
    void subWindowOpened();

    PartyRoomCalls m_calls;
    engine::RefPtr<engine::LabelTTF> m_cash, m_coins, m_partyId, m_partyName, m_creator, m_partyLeftTime, m_points,
        m_hp;
    engine::RefPtr<engine::Layer> m_menu, m_contentDown, m_inputRow, m_guideArea, m_bowlPanel;
    engine::RefPtr<engine::Sprite> m_badge, m_indicator, m_bowlPicture;
    engine::RefPtr<engine::LabelTTF> m_badgeCount, m_placeholder, m_bowlText, m_prize;
    engine::RefPtr<engine::ControlButton> m_targetButton, m_sendButton, m_voiceButton, m_downMenuButton;
    engine::RefPtr<engine::EditBox> m_box;
    int m_pid = 0;
    long long m_endTime = 0;
    engine::Array* m_members = nullptr;  // the room's
    engine::RefPtr<engine::Array> m_history;
    bool m_recording = false;
    int m_voiceTicks = 0;
    bool m_toEveryone = true;
    engine::RefPtr<engine::Dictionary> m_privateTarget;
    int m_guideStep = 0;
    bool m_bowlPictureShown = true;
    int m_bowlTime = 0;
    int m_bowlStatus = 0;
    engine::Point m_menuPosition;
    bool m_clockRunning = false;
};

class PartyMainWinLoader : public engine::ClassLoader<PartyMainWinLoader, PartyMainWin, engine::LayerLoader> {};
