// Image menu item: pictures loaded by name.
#include "engine/ui/MenuItemImage.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// False when a name is given and its picture cannot be made.
bool makeSprite(std::string_view name, bool fromFrame, Sprite*& out) {
    // Cleared first, so an empty name reports success with a null sprite, which callers pass on as
    // "no picture of this kind".
    out = nullptr;
    if (name.empty()) return true;
    out = fromFrame ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (!out) {
        log(LogLevel::Warn, "MenuItemImage: missing %s", fromFrame ? "sprite frame" : "picture");
        // The name is a string_view, which need not end in a zero as %s requires, so it is logged
        // by a call of its own.
        logText(LogLevel::Warn, name);
    }
    return out != nullptr;
}

// Runs the given init on a new item and hands the item to the autorelease pool only when that
// succeeds. A failed item has not been autoreleased yet, so it can be deleted directly.
template <class Init>
MenuItemImage* make(Init init) {
    auto* item = new MenuItemImage();
    if (!init(item)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

}  // namespace

MenuItemImage* MenuItemImage::create() { return createAutoreleased<MenuItemImage>(); }

// Passes no target or selector; an action can still be attached to the returned item later.
MenuItemImage* MenuItemImage::create(std::string_view normalFile, std::string_view selectedFile,
                                     std::string_view disabledFile) {
    return create(normalFile, selectedFile, disabledFile, nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(std::string_view normalFile, std::string_view selectedFile, Ref* target,
                                     SEL_MenuHandler selector) {
    return create(normalFile, selectedFile, {}, target, selector);
}

// The string views are captured by reference, which holds because make() runs the lambda before
// this call returns.
MenuItemImage* MenuItemImage::create(std::string_view normalFile, std::string_view selectedFile,
                                     std::string_view disabledFile, Ref* target, SEL_MenuHandler selector) {
    return make([&](MenuItemImage* item) {
        return item->initWithNormalImage(normalFile, selectedFile, disabledFile, target, selector);
    });
}

// The function is attached after the pictures have loaded. When one is missing the result is null
// and the function is dropped without being called.
MenuItemImage* MenuItemImage::create(std::string_view normalFile, std::string_view selectedFile,
                                     std::string_view disabledFile, Callback callback) {
    MenuItemImage* item = create(normalFile, selectedFile, disabledFile, nullptr, nullptr);
    if (item) item->setCallback(std::move(callback));
    return item;
}

MenuItemImage* MenuItemImage::createWithSpriteFrameNames(std::string_view normalFrame, std::string_view selectedFrame,
                                                         std::string_view disabledFrame, Ref* target,
                                                         SEL_MenuHandler selector) {
    return make([&](MenuItemImage* item) {
        return item->initWithSpriteFrameNames(normalFrame, selectedFrame, disabledFrame, target, selector);
    });
}

// Goes straight to initWithTarget() because initWithNormalSprite() refuses a null normal picture,
// and an item made here starts with none.
bool MenuItemImage::init() { return initWithTarget(nullptr, nullptr); }

bool MenuItemImage::initWithNormalImage(std::string_view normalFile, std::string_view selectedFile,
                                        std::string_view disabledFile, Ref* target, SEL_MenuHandler selector) {
    Sprite *normal, *selected, *disabled;
    // The normal name is tested for emptiness on its own, since makeSprite() accepts an empty
    // name. The chain stops at the first failure, so one missing picture is logged and later ones
    // are not tried. When all the calls pass, each of the three pointers has been set, to a sprite
    // or to null.
    if (normalFile.empty() || !makeSprite(normalFile, false, normal) || !makeSprite(selectedFile, false, selected) ||
        !makeSprite(disabledFile, false, disabled))
        return false;
    return initWithNormalSprite(normal, selected, disabled, target, selector);
}

bool MenuItemImage::initWithSpriteFrameNames(std::string_view normalFrame, std::string_view selectedFrame,
                                             std::string_view disabledFrame, Ref* target, SEL_MenuHandler selector) {
    Sprite *normal, *selected, *disabled;
    // Same order and rules as in initWithNormalImage(), with the names looked up as sprite frames
    // instead of picture files.
    if (normalFrame.empty() || !makeSprite(normalFrame, true, normal) || !makeSprite(selectedFrame, true, selected) ||
        !makeSprite(disabledFrame, true, disabled))
        return false;
    return initWithNormalSprite(normal, selected, disabled, target, selector);
}

// The current picture is replaced only once the new sprite exists, so a failed creation leaves the
// item as it was. On success the item also takes the new sprite's size through setNormalImage().
bool MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    Sprite* s = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    if (s) setNormalImage(s);
    return s != nullptr;
}

bool MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    Sprite* s = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    // The test matters here: setSelectedImage(nullptr) would remove the present picture instead of
    // leaving it.
    if (s) setSelectedImage(s);
    return s != nullptr;
}

bool MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    Sprite* s = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    // As with the selected picture, a null passed on would empty the slot.
    if (s) setDisabledImage(s);
    return s != nullptr;
}

}  // namespace engine
