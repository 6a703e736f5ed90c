// The player's own photo album of eight slots; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class ViewPhoto : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    ViewPhoto();
    ~ViewPhoto() override;
    static ViewPhoto* create();

    // Fills the slot of the pressed button (the tag of its parent) with a picture from the platform's
    // picker. Nothing while a slot waits for its picture.
    void on_btn_AddPhoto(engine::Ref* sender, engine::ControlEvent event);

    bool isBusy() const { return m_busy; }
    // Cleared once the platform's answer has been handled.
    void setBusy(bool busy) { m_busy = busy; }
    int getSelectedSlot() const { return m_selectedSlot; }
    // Set when the slot's new picture is ready; the window reloads the slot in its next frame.
    bool refreshPending = false;

private:
    bool m_busy = false;
    int m_selectedSlot = -1;
};

class ViewPhotoLoader : public engine::ClassLoader<ViewPhotoLoader, ViewPhoto, engine::LayerLoader> {};
