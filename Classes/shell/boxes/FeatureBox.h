// Base of the feature boxes: a layout-bound layer that claims its touches at a fixed priority, raises its
// buttons above itself and closes once.
#pragma once

#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class FeatureBox : public BaseWin {
public:
    // More urgent than every other handler of the game, the general boxes (-1) included.
    static constexpr int kBoxPriority = engine::kTouchPriorityTopmost + 1;  // -2147483646
    static constexpr int kButtonPriority = engine::kTouchPriorityTopmost;   // -2147483647

    // Initialises the layer; touches are enabled unless the box was made not to take them.
    bool init() override;
    // Enters, then registers each bound button again at the button priority, after the box itself.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    // Every touch that reaches the box is claimed: the box is modal.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Removes the box from its parent with cleanup; later calls do nothing. May release the box.
    void close();
    bool isClosed() const { return m_closed; }

    // Takes each bound button out of its own registration and registers it at the priority, in order,
    // so that the last one given is asked first.
    static void raiseButtons(const std::vector<engine::ControlButton*>& buttons, int priority);
    // The secretary figure of the current picture set ("img_Secretary_%d.png"); nothing when unbound.
    static void showSecretary(engine::Sprite* sprite);
    // The members of every box the secretary speaks: "lab_Msg", "btn_OK", "btn_Cancel" and "img_Secretary".
    static MemberBindings secretaryMembers(engine::RefPtr<engine::LabelTTF>& message,
                                           engine::RefPtr<engine::ControlButton>& ok,
                                           engine::RefPtr<engine::ControlButton>& cancel,
                                           engine::RefPtr<engine::Sprite>& secretary);

protected:
    FeatureBox(int boxPriority, int buttonPriority, bool takesTouches = true)
        : m_boxPriority(boxPriority), m_buttonPriority(buttonPriority), m_takesTouches(takesTouches) {}
    // The buttons raised on enter, in registration order; null entries are skipped.
    virtual std::vector<engine::ControlButton*> raisedButtons() const { return {}; }

private:
    int m_boxPriority;
    int m_buttonPriority;
    bool m_takesTouches;
    bool m_closed = false;
};
