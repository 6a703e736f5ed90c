// The player's own photo album: eight slots of pictures kept on the device.
#include "social/ViewPhoto.h"

#include <cstdio>

#include "engine/scene/Node.h"
#include "shell/hub/Global.h"
#include "shell/bridge/MangerCropperIconAndroid.h"

ViewPhoto::ViewPhoto() { Global::instance()->viewPhoto = this; }

ViewPhoto::~ViewPhoto() { Global::clearEntry(Global::instance()->viewPhoto, this); }

ViewPhoto* ViewPhoto::create() { return engine::createAutoreleased<ViewPhoto>(); }

void ViewPhoto::on_btn_AddPhoto(engine::Ref* sender, engine::ControlEvent) {
    if (m_busy) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !button->getParent()) return;
    m_selectedSlot = button->getParent()->getTag();
    char name[32];
    std::snprintf(name, sizeof name, "photo%d.png", m_selectedSlot);
    if (!MangerCropperIconAndroid::replacePicture(MangerCropperIconAndroid::kAlbumPhoto, name)) return;
    m_busy = true;
}
