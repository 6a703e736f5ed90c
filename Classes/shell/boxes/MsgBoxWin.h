// The general message box (tap-closed notices, OK, OK/Cancel); opened through the hub's message-box openers.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Modes: 0 notice (a tap anywhere answers with the OK name), 1 OK only, 2 OK/Cancel, 3 OK/Cancel with
// colour-markup text. The box swallows every touch at priority -1 and registers its buttons again
// after itself at the same priority, so they are asked first. An answer posts the chosen name (an
// empty one posts nothing) with its object and removes the box; a box answers at most once, and the
// objects it was given stay alive until the box is destroyed.
class MsgBoxWin : public BaseWin {
public:
    static constexpr int kTouchPriority = -1;

    static MsgBoxWin* create();
    bool init() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void initInfo(const std::string& text, int mode);
    // An empty OK name leaves none set.
    void initInfo(const std::string& text, const std::string& okName, int mode);
    void initInfo(const std::string& text, const std::string& okName, engine::Ref* okObject, int mode);
    void initInfo(const std::string& text, const std::string& okName, engine::Ref* okObject,
                  const std::string& cancelName, engine::Ref* cancelObject, int mode);
    // As the five-part form, the text shown through a colour-markup label in place of the plain one.
    void initInfoWithColorLable(const std::string& text, const std::string& okName, engine::Ref* okObject,
                                const std::string& cancelName, engine::Ref* cancelObject, int mode);

    // "on_btn_OK" and "on_btn_Cancel".
    void on_ok_click(engine::Ref* sender, engine::ControlEvent event);
    void on_back_click(engine::Ref* sender, engine::ControlEvent event);

    int getMode() const { return m_mode; }
    const std::string& getOkName() const { return m_okName; }
    const std::string& getCancelName() const { return m_cancelName; }
    engine::Ref* getOkObject() const { return m_okObject.get(); }
    engine::Ref* getCancelObject() const { return m_cancelObject.get(); }
    engine::LabelTTF* getMessageLabel() const { return m_msg.get(); }
    engine::ControlButton* getOkButton() const { return m_ok.get(); }
    engine::ControlButton* getCancelButton() const { return m_cancel.get(); }
    engine::Sprite* getSecretarySprite() const { return m_secretary.get(); }
    // The colour-markup label of mode 3; null in the other modes.
    engine::Node* getColorLabel() const { return m_colorLabel.get(); }
    bool isAnswered() const { return m_answered; }

private:
    void setText(const std::string& text);
    void answer(const std::string& name, engine::Ref* object);

    int m_mode = 0;
    std::string m_okName;
    std::string m_cancelName;
    engine::RefPtr<engine::Ref> m_okObject;
    engine::RefPtr<engine::Ref> m_cancelObject;
    engine::RefPtr<engine::LabelTTF> m_msg;          // "lab_Msg"
    engine::RefPtr<engine::ControlButton> m_ok;      // "btn_OK"
    engine::RefPtr<engine::ControlButton> m_cancel;  // "btn_Cancel"
    engine::RefPtr<engine::Sprite> m_secretary;      // "img_Secretary", only in the layouts with the figure
    engine::RefPtr<engine::Node> m_colorLabel;
    bool m_answered = false;
};

class MsgBoxWinLoader : public engine::ClassLoader<MsgBoxWinLoader, MsgBoxWin, engine::LayerLoader> {};
