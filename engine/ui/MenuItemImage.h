// A sprite menu item whose pictures come from picture files or sprite frames.
#pragma once

#include <string_view>

#include "engine/ui/MenuItemSprite.h"

namespace engine {

class SpriteFrame;

// An empty file or frame name means no picture of that kind. A name given for a picture that is missing
// makes creation fail (null) rather than show an item with a hole in it.
class MenuItemImage : public MenuItemSprite {
public:
    // An item without pictures yet (set them with the frame setters).
    static MenuItemImage* create();
    static MenuItemImage* create(std::string_view normalFile, std::string_view selectedFile,
                                 std::string_view disabledFile = {});
    static MenuItemImage* create(std::string_view normalFile, std::string_view selectedFile, Ref* target,
                                 SEL_MenuHandler selector);
    static MenuItemImage* create(std::string_view normalFile, std::string_view selectedFile,
                                 std::string_view disabledFile, Ref* target, SEL_MenuHandler selector);
    static MenuItemImage* create(std::string_view normalFile, std::string_view selectedFile,
                                 std::string_view disabledFile, Callback callback);
    // The same from frame names of the sprite-frame cache.
    static MenuItemImage* createWithSpriteFrameNames(std::string_view normalFrame, std::string_view selectedFrame,
                                                     std::string_view disabledFrame, Ref* target,
                                                     SEL_MenuHandler selector);

    bool init() override;
    bool initWithNormalImage(std::string_view normalFile, std::string_view selectedFile, std::string_view disabledFile,
                             Ref* target, SEL_MenuHandler selector);
    bool initWithSpriteFrameNames(std::string_view normalFrame, std::string_view selectedFrame,
                                  std::string_view disabledFrame, Ref* target, SEL_MenuHandler selector);

    // Each shows the frame as a new sprite; a null frame changes nothing and returns false.
    bool setNormalSpriteFrame(SpriteFrame* frame);
    bool setSelectedSpriteFrame(SpriteFrame* frame);
    bool setDisabledSpriteFrame(SpriteFrame* frame);
};

}  // namespace engine
