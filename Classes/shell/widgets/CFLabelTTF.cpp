// Chat bubble over a nine-patch picture.
#include "shell/widgets/CFLabelTTF.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/RetinaTools.h"

// Shows centred text over an optional stretchable picture. createWith makes the label first and
// then the picture, both as children, with the label drawn on top; setString later lays out the
// text and sizes the picture around it. The size, rect and inset setters store their value and
// pass it on when there is a picture. Both children are plain pointers, kept alive by being
// attached to this node.
CFLabelTTF* CFLabelTTF::createWith(std::string_view fontName, float fontSize, std::string_view pictureName) {
    auto* bubble = new CFLabelTTF();
    if (!bubble->init() || !bubble->initWithChatTTF(fontName, fontSize) || !bubble->initWithChatSprite(pictureName)) {
        delete bubble;
        return nullptr;
    }
    bubble->autorelease();
    return bubble;
}

CFLabelTTF::~CFLabelTTF() = default;

bool CFLabelTTF::initWithChatTTF(std::string_view fontName, float fontSize) {
    setFontSize(fontSize);
    setFontName(fontName);
    // The text methods use m_label without a check, so this step has to run before any of them.
    m_label = engine::LabelTTF::create("", getFontName(), getFontSize());
    addChild(m_label, 3);
    return true;
}

bool CFLabelTTF::initWithChatSprite(std::string_view pictureName) {
    if (pictureName.empty()) return true;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(pictureName)) {
        m_bubble = engine::Scale9Sprite::createWithSpriteFrame(frame, engine::Rect());
    } else {
        // The stretchable middle is a 4 x 4 patch at 10, 8 of a 111 x 60 picture, which leaves
        // borders of 97 on the right and 48 below, before the scale that every number here passes
        // through.
        auto r = [](float v) { return RetinaTools::RetinaScaleForScale(v, 0.5f); };
        m_bubble = engine::Scale9Sprite::create(pictureName, engine::Rect(0, 0, r(111), r(60)),
                                                engine::Rect(r(10), r(8), r(4), r(4)));
    }
    // A missing picture leaves a bubble without background rather than no bubble at all.
    if (!m_bubble) return true;
    m_bubble->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(m_bubble, 1);
    return true;
}

void CFLabelTTF::setString(std::string_view text) {
    const float w = GlobalDrawing::wScale;
    m_label->setString(text);
    m_label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_label->setFontSize(16 * w);
    // A height of 0 sets no fixed height: the text wraps at the width and the label grows with its
    // lines.
    m_label->setDimensions(engine::Size(200 * w, 0));
    m_label->setHorizontalAlignment(engine::TextHAlignment::Center);
    m_label->setVerticalAlignment(engine::TextVAlignment::Center);
    m_label->setPosition(0, 5);
    if (m_bubble) {
        // Read only after the text, font size and dimensions are set, since they decide the
        // label's size. With w = 1, a label of 200 x 40 gives a picture of 220 x 70.
        const engine::Size& size = m_label->getContentSize();
        m_bubble->setPreferredSize(engine::Size(size.width + 20 * w, size.height + 30 * w));
    }
}

const std::string& CFLabelTTF::getString() const { return m_label->getString(); }

engine::Size CFLabelTTF::getLabelSize() const {
    engine::Texture2D* texture = m_label->getTexture();
    if (!texture) return engine::Size();
    return engine::Size(RetinaTools::RetinaScaleForSize(static_cast<float>(texture->getPixelsWide()), 0.5f),
                        RetinaTools::RetinaScaleForSize(static_cast<float>(texture->getPixelsHigh()), 0.5f));
}

engine::Size CFLabelTTF::getSpriteSize() const { return m_bubble ? m_bubble->getContentSize() : engine::Size(); }

void CFLabelTTF::setTextColor(const engine::Color3B& color) { m_label->setColor(color); }

void CFLabelTTF::setPreferredSize(const engine::Size& size) {
    // A later setString sizes the picture to its text again, while getPreferredSize goes on
    // returning the value stored here.
    m_preferredSize = size;
    if (m_bubble) m_bubble->setPreferredSize(size);
}

void CFLabelTTF::setCapInsets(const engine::Rect& insets) {
    m_capInsets = insets;
    if (m_bubble) m_bubble->setCapInsets(insets);
}

void CFLabelTTF::setInsetLeft(float v) {
    m_insetLeft = v;
    if (m_bubble) m_bubble->setInsetLeft(v);
}

void CFLabelTTF::setInsetTop(float v) {
    m_insetTop = v;
    if (m_bubble) m_bubble->setInsetTop(v);
}

void CFLabelTTF::setInsetRight(float v) {
    m_insetRight = v;
    if (m_bubble) m_bubble->setInsetRight(v);
}

void CFLabelTTF::setInsetBottom(float v) {
    m_insetBottom = v;
    if (m_bubble) m_bubble->setInsetBottom(v);
}
