// The player's own photo album: eight slots of pictures kept on the device, never sent to the server.
#include "social/ViewPhoto.h"

#include <cstdio>

#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/bridge/MangerCropperIconAndroid.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "social/SocialNotifications.h"

namespace {
// Shows picture files from the device in tagged slots and lets the player add or delete them.
// Adding runs in two halves: the button handler remembers the slot, starts the platform's picker
// and sets m_busy; later refreshPending is set from outside, and update reloads that slot.
// Deleting also runs in two halves, joined by a notification that brings the pressed button back
// after the question. While m_busy is set, adding, deleting and closing are refused, so
// setBusy(false) has to follow every picker that was started.
constexpr const char* kEmptyFrame = "img_Photo_Back.png";
constexpr const char* kDeleteQuestion = "老板！确认要删除该张相片吗？";

// Switches visibility and the enabled state together, so a hidden button cannot be pressed. A
// missing slot, or a child of another type under the tag, is passed over.
void showButton(engine::Node* slot, int tag, bool shown) {
    auto* button = slot ? dynamic_cast<engine::ControlButton*>(slot->getChildByTag(tag)) : nullptr;
    if (!button) return;
    button->setEnabled(shown);
    button->setVisible(shown);
}
}  // namespace

// The window is reachable through Global from here until the destructor, and the observer added
// here is likewise removed there. ProfileUI.plist is loaded before the slots are filled in
// onEnter.
ViewPhoto::ViewPhoto() {
    Global::instance()->viewPhoto = this;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ProfileUI.plist");
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(ViewPhoto::on_btn_DeletePhotoOver),
                                                           SocialNotifications::kPhotoDelete, nullptr);
}

ViewPhoto::~ViewPhoto() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    Global::clearEntry(Global::instance()->viewPhoto, this);
}

ViewPhoto* ViewPhoto::create() { return engine::createAutoreleased<ViewPhoto>(); }

bool ViewPhoto::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

std::string ViewPhoto::photoPath(int slot) {
    char path[1024];
    // The folder and the name are joined without a separator, so writablePath must already end in
    // one. Slot 3 gives that folder followed by "photo3.png".
    std::snprintf(path, sizeof path, "%sphoto%d.png", Global::instance()->writablePath.c_str(), slot);
    return path;
}

engine::Node* ViewPhoto::slot(int n) const { return m_background ? m_background->getChildByTag(n) : nullptr; }

void ViewPhoto::onEnter() {
    engine::Layer::onEnter();
    // Slots count from 1 because the number is both the node's tag and part of the file name. A
    // slot without a readable picture loses only its delete button here; its add button stays as
    // it was.
    for (int n = 1; n <= kSlots; ++n)
        if (!refreshPhoto(n)) showButton(slot(n), kDeleteTag, false);
    scheduleUpdate();
}

void ViewPhoto::onExit() {
    unscheduleUpdate();
    engine::Layer::onExit();
}

// Returns true only when the picture is on screen and the buttons have been switched to "delete".
// Each check that can fail comes before the sprite is touched, so a failed reload leaves the old
// picture in place.
bool ViewPhoto::refreshPhoto(int n) {
    engine::Node* node = slot(n);
    auto* photo = node ? dynamic_cast<engine::Sprite*>(node->getChildByTag(kPhotoTag)) : nullptr;
    if (!photo) return false;
    const std::string path = photoPath(n);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // The platform rewrites the file under the same name: read it afresh.
    cache->removeTextureForKey(path);
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return false;
    engine::Texture2D* picture = cache->addImage(path);
    if (!picture) return false;
    const engine::Size size = picture->getContentSize();
    // Both sides are divisors in the scaling below, so an empty picture has to stop here.
    if (size.width <= 0 || size.height <= 0) return false;
    photo->setTexture(picture);
    // The rect is widened to the whole picture, since the one used before belonged to another
    // image.
    photo->setTextureRect(engine::Rect(0, 0, size.width, size.height));
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kEmptyFrame)) {
        const engine::Size& box = frame->getOriginalSize();
        // Each axis is scaled on its own, so the picture fills the frame but may be stretched: a
        // 200x400 picture in a 100x100 frame gets scales 0.5 and 0.25.
        photo->setScaleX(box.width / size.width);
        photo->setScaleY(box.height / size.height);
    }
    showButton(node, kAddTag, false);
    showButton(node, kDeleteTag, true);
    return true;
}

// The flag is dropped whether or not the reload worked, so each request is tried once and not
// repeated every frame.
void ViewPhoto::update(float) {
    if (!refreshPending) return;
    refreshPhoto(m_selectedSlot);
    refreshPending = false;
}

void ViewPhoto::registerWithTouchDispatcher() {
    // Swallowing, together with ccTouchBegan accepting every touch, keeps touches from delegates
    // that come later in the dispatcher's order.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool ViewPhoto::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void ViewPhoto::on_btn_AddPhoto(engine::Ref* sender, engine::ControlEvent) {
    if (m_busy) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !button->getParent()) return;
    // The buttons of all slots share one handler, so the slot is known only from the tag of the
    // button's parent.
    m_selectedSlot = button->getParent()->getTag();
    char name[32];
    std::snprintf(name, sizeof name, "photo%d.png", m_selectedSlot);
    // m_busy is set only after the picker has started; a refused start leaves the window usable.
    if (!MangerCropperIconAndroid::replacePicture(MangerCropperIconAndroid::kAlbumPhoto, name)) return;
    m_busy = true;
}

void ViewPhoto::on_btn_DeletePhoto(engine::Ref* sender, engine::ControlEvent) {
    if (m_busy) return;
    // The sender rides along as the notification's object, which is how on_btn_DeletePhotoOver
    // learns the slot.
    Global::showMessageBox(
        CommonMessage::createWithMessage(kDeleteQuestion, SocialNotifications::kPhotoDelete, "", sender));
}

void ViewPhoto::on_btn_DeletePhotoOver(engine::Ref* object) {
    auto* button = dynamic_cast<engine::Node*>(object);
    engine::Node* node = button ? button->getParent() : nullptr;
    // Only a button of this album's own slots empties a slot.
    if (!node || node->getParent() != m_background.get()) return;
    const int n = node->getTag();
    if (n < 1 || n > kSlots) return;
    engine::FileUtils::getInstance()->removeFile(photoPath(n));
    // The cached texture goes with the file, so a later lookup under this path does not return the
    // deleted picture.
    engine::TextureCache::getInstance()->removeTextureForKey(photoPath(n));
    if (auto* photo = dynamic_cast<engine::Sprite*>(node->getChildByTag(kPhotoTag))) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kEmptyFrame))
            photo->setDisplayFrame(frame);
        // Undoes the stretch refreshPhoto applied for the old picture; the empty frame is shown at
        // its own size.
        photo->setScale(1);
    }
    showButton(node, kAddTag, true);
    showButton(node, kDeleteTag, false);
}

void ViewPhoto::on_btn_Close(engine::Ref*, engine::ControlEvent) {
    // The window stays open while a picture is awaited, because the reload happens in its own
    // update.
    if (m_busy) return;
    removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler ViewPhoto::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Close", cccontrol_selector(ViewPhoto::on_btn_Close)},
                       {"on_btn_DeletePhoto", cccontrol_selector(ViewPhoto::on_btn_DeletePhoto)},
                       {"on_btn_AddPhoto", cccontrol_selector(ViewPhoto::on_btn_AddPhoto)}});
}

bool ViewPhoto::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("img_Background", m_background), memberName, node);
}
