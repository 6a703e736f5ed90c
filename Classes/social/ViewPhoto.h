// The player's own photo album of eight slots, kept on the device; opened from the own profile.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Sprite;
}

class ViewPhoto : public BaseWin {
public:
    static constexpr int kSlots = 8;
    // Children of a slot node.
    static constexpr int kPhotoTag = 1;
    static constexpr int kDeleteTag = 2;
    static constexpr int kAddTag = 3;

    ViewPhoto();
    ~ViewPhoto() override;
    static ViewPhoto* create();
    bool init() override;

    // "<writable folder>photo<n>.png"
    static std::string photoPath(int slot);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Fills the slot of the pressed button (the tag of its parent) with a picture from the platform's
    // picker. Nothing while a slot waits for its picture.
    void on_btn_AddPhoto(engine::Ref* sender, engine::ControlEvent event);
    // Asks before emptying the slot of the pressed button ("PHOTO_DELETE" with the button on OK).
    void on_btn_DeletePhoto(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_DeletePhotoOver(engine::Ref* button);
    void on_btn_Close(engine::Ref* sender, engine::ControlEvent event);

    bool isBusy() const { return m_busy; }
    // Cleared once the platform's answer has been handled.
    void setBusy(bool busy) { m_busy = busy; }
    int getSelectedSlot() const { return m_selectedSlot; }
    // Set when the slot's new picture is ready; the window reloads the slot in its next frame.
    bool refreshPending = false;

    engine::Node* slot(int n) const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    // Shows the slot's file scaled to the empty frame; false (and nothing changed) when it cannot be read.
    bool refreshPhoto(int n);

    engine::RefPtr<engine::Sprite> m_background;  // "img_Background": slots tagged 1 to 8
    bool m_busy = false;
    int m_selectedSlot = -1;
};

class ViewPhotoLoader : public engine::ClassLoader<ViewPhotoLoader, ViewPhoto, engine::LayerLoader> {};
