// The older party room's overlay: resources, the party's name, time and heat, the send target and press-to-talk.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "party_legacy/UIDelegate.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class Dictionary;
class Event;
class Touch;
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

class CFLabelTTF;
class PartyInfoObject;
class UIListMessageLayer;
class UIPartyChatMessageListLayer;

// Read from "paidui.ccbi" (layout class "UIPartyMainLayer"). One overlay window at a time (uiOpenCount).
// A voice message records in 0.2 s ticks: it stops by itself at the 21st, is dropped under 10 ticks, and
// once sent locks the record button for 5 s.
class UIPartyMainLayer : public BaseWin,
                         public engine::EditBoxDelegate,
                         public engine::NodeLoaderListener,
                         public UIDelegate {
public:
    static constexpr const char* kLayoutFile = "paidui.ccbi";
    static constexpr const char* kClassName = "UIPartyMainLayer";
    static constexpr int kHeatPerLevel = 500;
    static constexpr int kRecordTimerTag = 5509;
    static constexpr int kTalkAnchorTag = 11;
    static constexpr float kTick = 0.2f;
    static constexpr float kCooldown = 5.0f;
    static constexpr int kMemberListTag = 10;
    static constexpr int kDrinksTag = 5002;

    static UIPartyMainLayer* create();
    UIPartyMainLayer();
    ~UIPartyMainLayer() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnter() override;

    // "%d" below 100000, else "%d万" of the value divided by 10000.
    static std::string resourceText(int value);
    // "LV: %.2d" of heat / 500, capped at 99.
    static std::string levelText(int heat);
    // Where the bar settles: (heat mod 500) / 500 x 100.
    static float heatPercent(int heat);
    // Full-bar passes shown going from last to heat (none unless last was above 500).
    static int levelUps(int last, int heat);
    // "∞" above 36000 s, else hours:minutes:seconds; empty (leave the label) below 1.
    static std::string remainingText(std::int64_t seconds);

    void setPlayerData();
    void updateTime(float dt = 0);
    void setPartyInfo(PartyInfoObject* info);
    void updateHotValue(int heat);

    bool verifyUIOpenCount();
    void openOrCloseChatUI(bool open);
    int uiOpenCount() const { return m_uiOpenCount; }

    void setToSayUID(int uid);
    void chanageSayBtnState();
    std::string checkPlayerNameForID(int uid) const;
    // Sends the typed line (to toSayUID when to-one is on, else to everyone) and clears it.
    void setTypedText(const std::string& text);
    const std::string& typedText() const { return m_typed; }
    engine::EditBox* editBox() const { return m_editBox; }
    // Editing takes the typed line into the box; its end takes the text back and sends it.
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void onSendMessageClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onChanageSayObject(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onGoHomeButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onGoOtherPartyBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOpenChatBG(engine::Ref* sender, engine::ControlEvent event);
    void onCloseChatBG(engine::Ref* sender, engine::ControlEvent event);
    // The horn input, unless an overlay window or the horn input is open already.
    void onXiaoLaba(engine::Ref* sender, engine::ControlEvent event);

    // Press-to-talk: touch down starts, touch up (inside or outside) stops.
    void onRecord(engine::Ref* sender, engine::ControlEvent event);
    void actionSpeechAnimation(float dt);
    void stopSpeechAnimation();
    void cdkeyForRecord(float dt);
    bool isRecording() const { return m_recording; }
    bool isCoolingDown() const { return m_cooldown; }
    float recordingLength() const { return m_length; }

    void onCloseButton(engine::Ref* sender, engine::Ref* data) override;

    // The member list (tag 10), the invite window (on the hub) and the all-guests treat window (tag 5002).
    void onMemberButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onCameraButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onWineButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onOpenSend(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void openDrinksAll();
    void closeDrinksAll();
    void closeMemberList();
    void setMemberList();
    bool isMemberListOpen() const { return m_memberListOpen; }
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Chat lines and voice messages from the hub.
    void addTalkingString(engine::Dictionary* line, int kind);
    void addMessage(engine::Dictionary* line);
    void addSpeechMessage(engine::Dictionary* voice);
    UIPartyChatMessageListLayer* chatHistory() const { return m_history; }
    UIListMessageLayer* talkLines() const { return m_talkLines; }
    bool hasUnread() const { return m_unread; }

    engine::ProgressTimer* heatBar() const { return m_heatBar; }
    engine::Node* heatMarker() const { return m_heatMarker; }

private:
    // The edit box at its resting place and the typed line over the input area.
    void makeChatInput();

    engine::RefPtr<engine::LabelTTF> m_hp, m_ml, m_coin, m_cash, m_owner, m_name, m_time, m_hotText, m_partyNo,
        m_hotLevel;
    engine::RefPtr<engine::Sprite> m_editBack, m_icon, m_chatBG, m_chatSprite, m_sendBar, m_speech;
    engine::RefPtr<engine::Node> m_input, m_hotNode;
    engine::RefPtr<engine::ControlButton> m_goHome, m_slot, m_song, m_say, m_record;
    engine::ProgressTimer* m_heatBar = nullptr;  // children of hotNode
    engine::Node* m_heatMarker = nullptr;
    engine::RefPtr<PartyInfoObject> m_info;
    UIPartyChatMessageListLayer* m_history = nullptr;  // a child
    UIListMessageLayer* m_talkLines = nullptr;         // a child, made afresh on each entry

    int m_uiOpenCount = 0;
    bool m_chatOpen = false;
    bool m_memberListOpen = false;
    bool m_recording = false;
    bool m_cooldown = false;
    bool m_unread = false;
    bool m_toOne = false;
    int m_toSayUID = -1;
    float m_length = 0;
    int m_lastHeat = 0;
    std::string m_typed;
    engine::EditBox* m_editBox = nullptr;  // a child, off the screen at rest
    CFLabelTTF* m_typedLine = nullptr;     // a child
    engine::Point m_editRest;
};

class UIPartyMainLayerLoader
    : public engine::ClassLoader<UIPartyMainLayerLoader, UIPartyMainLayer, engine::LayerLoader> {};
