// The share box: a prepared text posted to the outside services the player ticks (through the platform side).
#pragma once

#include <climits>
#include <string>

#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Array;
class ControlButton;
class LabelTTF;
}  // namespace engine

class MsgBoxForShareMessage : public BaseWin, public engine::NodeLoaderListener {
public:
    // Above every other handler while the box is shown: only its buttons react.
    static constexpr int kTouchPriority = INT_MIN + 1;
    // Service codes of the platform messages, the callback and the stored settings.
    static constexpr int kSinaWB = 1, kTencentWB = 2, kQQSpace = 3, kWeixin = 4;

    MsgBoxForShareMessage();
    ~MsgBoxForShareMessage() override;
    static MsgBoxForShareMessage* create();
    bool init() override;

    // Keeps the text to share and shows it; called before the player can press send.
    void setContentStr(const std::string& text);

    // Ticking a service asks the platform to authorise it ("authorize" with its code); a ticked one stays.
    void onSelectSinaWB(engine::Ref* sender, engine::ControlEvent event);
    void onSelectTencentWB(engine::Ref* sender, engine::ControlEvent event);
    void onSelectQQSpace(engine::Ref* sender, engine::ControlEvent event);
    void onSelectWeixin(engine::Ref* sender, engine::ControlEvent event);
    // One "share<code>" with the text per chosen service, in order, then the box closes; nothing without one.
    void onSendShare(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);
    // "ShareAuthMessage" (a dictionary of "state" and "type" texts): a success chooses and stores the service,
    // a refusal unticks it.
    void notificationReturn(engine::Ref* object);

    // The chosen service codes ("1" to "4") in the order they were added.
    engine::Array* chosenServices() const { return m_chosen.get(); }
    engine::ControlButton* serviceButton(int code) const;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    void select(int code);
    void choose(int code);
    bool& flag(int code);

    engine::RefPtr<engine::ControlButton> m_sinaWB, m_txWB, m_qqSpace, m_wx, m_send, m_close;
    engine::RefPtr<engine::Array> m_chosen;
    engine::RefPtr<engine::LabelTTF> m_content;  // "sendContentLabel"
    std::string m_text;
    bool m_sinaTicked = false, m_txTicked = false, m_qqTicked = false, m_wxTicked = false;
    bool m_noFlag = false;  // what flag() gives for an unknown code
};

class MsgBoxForShareMessageLoader
    : public engine::ClassLoader<MsgBoxForShareMessageLoader, MsgBoxForShareMessage, engine::LayerLoader> {};
