// The hub's drawing helpers: sprite and button frames, head pictures, label outlines and scroll-list taps.
#include "shell/hub/GlobalDrawing.h"

#include <cmath>
#include <cstdlib>

#include "data/SaveUserInfo.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "net/ReplyValues.h"
#include "shell/hub/HeadPictures.h"

namespace {

// The design size that adapterPixelWithX and adapterPixelWithY measure against. Each axis has its
// own ratio, so a window that is not 4:3 scales x and y differently.
constexpr float kDesignWidth = 1024.0f;
constexpr float kDesignHeight = 768.0f;

// A frame the code names but no loaded sheet holds is a missing picture: said once per call, as the
// engine says it for a sprite made from a frame name. A record without a picture name (only the
// extension left) asks for none.
engine::SpriteFrame* frameNamed(const std::string& frameName) {
    if (frameName.empty() || frameName == ".png") return nullptr;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) engine::logText(engine::LogLevel::Error, "sprite frame not found: " + frameName);
    return frame;
}

}  // namespace

float GlobalDrawing::wScale = 1.0f;
float GlobalDrawing::hScale = 1.0f;
float GlobalDrawing::scale = 1.0f;
// One pair for the whole process: index 0 holds the offset at phase 1, index 1 the offset at the
// latest other phase. A phase 1 on another button overwrites the start of the first.
std::array<engine::Point, 2> GlobalDrawing::scrollOffset{};

void GlobalDrawing::changeSpriteWithPlist(const std::string& frameName, engine::Sprite* sprite) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = frameNamed(frameName)) sprite->setDisplayFrame(frame);
}

void GlobalDrawing::changeButtonWithPlist(const std::string& frameName, engine::ControlButton* button, int state) {
    if (!button) return;
    // The state is cast unchecked, so the caller must pass one of the engine's control state
    // values.
    if (engine::SpriteFrame* frame = frameNamed(frameName))
        button->setBackgroundSpriteFrameForState(frame, static_cast<engine::ControlState>(state));
}

void GlobalDrawing::setButtonBackImg(engine::ControlButton* button, const std::string& frameName) {
    changeButtonWithPlist(frameName, button, engine::kControlStateNormal);
}

void GlobalDrawing::setDisableButton(engine::ControlButton* a, engine::ControlButton* b) {
    // Disabled first, then enabled: if both arguments are the same button, it ends enabled.
    if (b) b->setEnabled(false);
    if (a) a->setEnabled(true);
}

void GlobalDrawing::changeSpriteWithImage(const std::string& name, engine::Sprite* sprite) {
    if (!sprite) return;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name + ".png"))
        sprite->setTexture(texture);
}

// The factor has two meanings. For a cached frame it is the sprite's plain scale; for a loose
// picture or the default head it is relative to the default head's height, worked out at the end.
void GlobalDrawing::setHead(engine::Sprite* sprite, const std::string& fileName, float factor) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(fileName)) {
        if (factor != -1) sprite->setScale(factor);
        sprite->setDisplayFrame(frame);
        return;
    }
    // Past the cached frame there is no scale to keep, so -1 turns into 1: exactly the default
    // head's height.
    if (factor == -1) factor = 1;
    bool shown = false;
    // A player's uploaded head ("head_...") that is not downloaded yet is expected, not a missing picture.
    const bool uploaded = fileName.rfind("head_", 0) == 0;
    // Names without the "head_" prefix go straight to the texture cache; an uploaded head is tried
    // only once its file exists.
    engine::Texture2D* texture = !uploaded || engine::FileUtils::getInstance()->isFileExist(fileName)
                                     ? engine::TextureCache::getInstance()->addImage(fileName)
                                     : nullptr;
    if (texture) {
        shown = true;
        sprite->setTexture(texture);
        // The sprite may still carry the rectangle of an earlier picture of another size, so it is
        // reset to the whole texture.
        sprite->setTextureRect(engine::Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
    } else if (uploaded) {
        // "head_<player id>_<stamp>": a newer picture than the stored one is fetched; the old file goes.
        std::size_t second = fileName.find('_', 5);
        // 5 is the length of "head_". For "head_42_7" the second underscore is at 7, so two
        // characters are taken, "42"; without a second underscore the rest of the name is taken.
        int playerId =
            ReplyValues::integerOf(fileName.substr(5, second == std::string::npos ? std::string::npos : second - 5));
        std::string stored = SaveUserInfo::loadHeadName(playerId);
        if (stored != fileName) {
            // The stored name is appended to the writable path, so one that is not an acceptable
            // relative name is not deleted. The download is requested either way.
            if (engine::FileUtils::isSafeRelativeName(stored))
                engine::FileUtils::getInstance()->removeFile(engine::FileUtils::getInstance()->getWritablePath() +
                                                             stored);
            HeadPictures::request(fileName);
        }
    }
    // The default head is a frame of the head sheet once that is loaded; a loose picture otherwise. It
    // stands in for a picture not here yet, so no sprite keeps the head it showed before.
    float standardHeight = 0;
    // Looked up even when the head is already shown, because its height is the measure for the
    // scale below.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("head101.png")) {
        standardHeight = frame->getOriginalSize().height;
        if (!shown) sprite->setDisplayFrame(frame);
    } else if (engine::Texture2D* standard = engine::TextureCache::getInstance()->addImage("head101.png")) {
        standardHeight = standard->getContentSize().height;
        if (!shown) {
            sprite->setTexture(standard);
            sprite->setTextureRect(
                engine::Rect(0, 0, standard->getContentSize().width, standard->getContentSize().height));
        }
    }
    // Read only after the picture is set, as the height has to be that of the picture now shown.
    float height = sprite->getContentSize().height;
    // A default height of 90, a factor of 1 and a picture 180 high give a scale of 0.5. If either
    // height is zero the scale stays, which also avoids a division by zero.
    if (standardHeight > 0 && height > 0) sprite->setScale(standardHeight * factor / height);
}

// Uses the label itself as the brush: it is tinted, moved and drawn repeatedly, then put back as
// it was. The texture is returned unattached, and the caller positions and adds it.
engine::RenderTexture* GlobalDrawing::createStroke(engine::LabelTTF* label, float size, const engine::Color3B& color) {
    if (!label) return nullptr;
    const engine::Size box = label->getContentSize();
    // Leaves a margin of size on each side: a 100 x 30 label with size 2 needs 104 x 34.
    engine::RenderTexture* texture =
        engine::RenderTexture::create(static_cast<int>(box.width + size * 2), static_cast<int>(box.height + size * 2));
    if (!texture) return nullptr;
    // Position, colour and blending are saved here because the drawing below changes all three on
    // the live label.
    const engine::Point position = label->getPosition();
    const engine::Color3B original = label->getColor();
    const engine::BlendFunc blend = label->getBlendFunc();
    label->setColor(color);
    // Overlapping copies add up instead of covering each other.
    label->setBlendFunc({engine::kBlendSrcAlpha, engine::kBlendOne});
    const engine::Point anchor = label->getAnchorPointInPoints();
    // For a centred anchor the 100 x 30 label with size 2 gets (52, 17), the middle of its 104 x
    // 34 texture.
    const engine::Point centre(box.width / 2 + size - anchor.x + box.width * label->getAnchorPoint().x,
                               box.height / 2 + size - anchor.y + box.height * label->getAnchorPoint().y);
    texture->begin();
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const float radians = static_cast<float>(degrees) * 3.14159265f / 180.0f;
        // Sine goes to x and cosine to y, so the circle starts at the top: 0 degrees shifts the
        // label up by size, 90 degrees shifts it right.
        label->setPosition(centre.x + std::sin(radians) * size, centre.y + std::cos(radians) * size);
        texture->drawNode(label);
    }
    texture->end();
    label->setColor(original);
    label->setBlendFunc(blend);
    label->setPosition(position);
    return texture;
}

// Can be repeated after a text change: the outline's tag is the label's plus 1000, so the previous
// outline is found and replaced. Siblings must keep that tag free.
void GlobalDrawing::createNewStroke(engine::Node* parent, int labelTag, float size, const engine::Color3B& color) {
    if (!parent) return;
    // Comes before the label checks, so a label that has become empty or is gone also loses its
    // outline.
    parent->removeChildByTag(labelTag + 1000, true);
    // The cast yields null both for a missing child and for one that is not a label.
    auto* label = dynamic_cast<engine::LabelTTF*>(parent->getChildByTag(labelTag));
    if (!label || label->getString().empty()) return;
    engine::RenderTexture* outline = createStroke(label, size, color);
    if (!outline) return;
    outline->setPosition(label->getPosition());
    parent->addChild(outline, 0, labelTag + 1000);
    parent->reorderChild(label, 0);  // after the outline at the same z, so the label draws on top
}

void GlobalDrawing::Stroke(engine::LabelTTF* label, const engine::Color3B& color) {
    if (!label || !label->getParent()) return;
    // The outline width follows the font size: 40 gives 2.
    engine::RenderTexture* outline = createStroke(label, label->getFontSize() / 20, color);
    if (!outline) return;
    outline->setPosition(label->getPosition());
    // Here the order comes from z, one below the label, rather than from reordering. A label with
    // z 3 and tag 5 gets an outline with z 2 and tag 1006.
    label->getParent()->addChild(outline, label->getZOrder() - 1, label->getTag() + 1001);
}

bool GlobalDrawing::inScrollRange(engine::ScrollView* view, engine::Node* node) {
    if (!view || !node) return false;
    // The position is in the parent's space, so it goes through world space into the view's;
    // without a parent it is taken as a world position.
    engine::Point local = view->convertToNodeSpace(
        node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition());
    // Moves from the anchor to the lower left corner. A node that ignores its anchor is already
    // positioned by that corner.
    if (!node->isIgnoreAnchorPointForPosition()) local = local - node->getAnchorPointInPoints();
    const float h = node->getContentSize().height;
    // Up to a fifth of the height may stick out at either end. With a node 100 high in a view 400
    // high, local.y must lie between -20 and 320, both excluded. Horizontal position is not
    // tested.
    return local.y + h > 0.8f * h && local.y < view->getViewSize().height - 0.8f * h;
}

// Phase 1 has to come first for each press; otherwise the comparison uses the offset of an earlier
// one.
bool GlobalDrawing::isButtonClick(engine::Node* node, int phase) {
    engine::Node* parent = node ? node->getParent() : nullptr;
    auto* view = dynamic_cast<engine::ScrollView*>(parent ? parent->getParent() : nullptr);
    // Outside a scroll view there is no movement to compare, so every phase but 1 counts as a tap.
    if (!view) return phase != 1;
    if (phase == 1) {
        scrollOffset[0] = view->getContentOffset();
        return false;
    }
    scrollOffset[1] = view->getContentOffset();
    // Only vertical movement cancels a tap. At an hScale of 1.5 the limit is 12 points, and
    // exactly 12 still counts.
    return std::fabs(scrollOffset[1].y - scrollOffset[0].y) <= 8 * hScale;
}

bool GlobalDrawing::rectColl(const engine::Rect& r1, const engine::Rect& r2) {
    return r1.getMinX() < r2.getMaxX() && r2.getMinX() < r1.getMaxX() && r1.getMinY() < r2.getMaxY() &&
           r2.getMinY() < r1.getMaxY();
}

bool GlobalDrawing::touchInNode(const engine::Node* node, const engine::Point& point) {
    if (!node) return false;
    const engine::Node* parent = node->getParent();
    // The bounding box is in the parent's space, so the parent converts the point, not the node.
    engine::Point local = parent ? parent->convertToNodeSpace(point) : point;
    return node->boundingBox().containsPoint(local);
}

float GlobalDrawing::adapterPixelWithX(float x) {
    // Reads the window size on each call and does not depend on wScale: in a window 2048 wide, 512
    // becomes 1024.
    return x / kDesignWidth * engine::Director::getInstance()->getWinSize().width;
}

float GlobalDrawing::adapterPixelWithY(float y) {
    return y / kDesignHeight * engine::Director::getInstance()->getWinSize().height;
}
