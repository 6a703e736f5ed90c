// A box that shows a node for a while and then removes itself: the bonus machine's prize box.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/BaseWin.h"

// Shows its content 0.3 s after creation and removes itself once the content has been shown for its
// lifetime (3 s) when closing by itself; swallows every touch at priority -130, the content's button
// (the panel tagged 123456, its button tagged 1044523) is served before it at -131.
class MyDialogBox : public BaseWin {
public:
    static constexpr int kTag = 301239;
    static constexpr int kPanelTag = 123456;
    static constexpr int kButtonTag = 1044523;
    static constexpr int kTouchPriority = -130;
    static constexpr float kShowDelay = 0.3f;

    // The size and the callbacks are accepted and not used.
    static MyDialogBox* creatMyDialogBox(engine::Node* content, const engine::Size& size, engine::Ref* okTarget,
                                         engine::Ref* cancelTarget);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void addUi();
    void step(float dt);
    void removeMe();

    void setCloseOnTouch(bool on) { m_closeOnTouch = on; }
    void setAutoClose(bool on) { m_autoClose = on; }
    engine::Node* getContent() const { return m_content.get(); }

private:
    engine::RefPtr<engine::Node> m_content;
    engine::RefPtr<engine::Node> m_button;  // re-registered before the box while shown
    bool m_closeOnTouch = true;
    bool m_autoClose = true;
    float m_lifetime = 3.0f;
    float m_counted = 0;
};
