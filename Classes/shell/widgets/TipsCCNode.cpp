// Tip bubble.
#include "shell/widgets/TipsCCNode.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Texture2D.h"
#include "shell/hub/RetinaTools.h"

// Keeps one tip bubble at a time and fits it around a given text. create() hands back the bubble
// still attached to a parent or builds a new one, and setContentAndSize() then copies a label's
// look and computes the wrapped size. The static pointer owns nothing: the parent keeps the bubble
// alive, and the destructor clears the pointer.
TipsCCNode* TipsCCNode::s_TipsCCNode = nullptr;

namespace {
unsigned int pixelsWide(const engine::LabelTTF* label) {
    engine::Texture2D* t = label->getTexture();
    return t ? t->getPixelsWide() : 0;
}
unsigned int pixelsHigh(const engine::LabelTTF* label) {
    engine::Texture2D* t = label->getTexture();
    return t ? t->getPixelsHigh() : 0;
}
}  // namespace

TipsCCNode* TipsCCNode::create(engine::Node* parent) {
    // A bubble whose window let it go (removed, or the window itself gone) is no longer the tip on screen.
    if (s_TipsCCNode && !s_TipsCCNode->getParent()) s_TipsCCNode = nullptr;
    // The parent argument has no effect here; the bubble stays where it hangs.
    if (s_TipsCCNode) return s_TipsCCNode;
    auto* tip = new TipsCCNode();
    tip->init();
    // The background has to exist before the label, which is added as its child.
    tip->createC9Sprite();
    tip->createContentLabel();
    tip->autorelease();
    s_TipsCCNode = tip;
    if (parent) parent->addChild(tip);
    return tip;
}

void TipsCCNode::clear() {
    TipsCCNode* tip = s_TipsCCNode;
    // Forgotten before the removal, which may destroy the bubble.
    s_TipsCCNode = nullptr;
    if (tip) tip->removeFromParentAndCleanup(true);  // may release it
}

TipsCCNode::~TipsCCNode() {
    if (s_TipsCCNode == this) s_TipsCCNode = nullptr;
}

void TipsCCNode::createC9Sprite() {
    auto r = [](float v) { return RetinaTools::RetinaScaleForScale(v, 0.5f); };
    m_background = engine::Scale9Sprite::create("ppx_1.png", engine::Rect(0, 0, r(111), r(60)),
                                                engine::Rect(r(10), r(8), r(4), r(4)));
    // Without its picture the bubble still shows its text.
    if (!m_background) m_background = engine::Scale9Sprite::create();
    addChild(m_background);
}

void TipsCCNode::createContentLabel() {
    m_label = engine::LabelTTF::create("", "Helvetica", 15);
    m_label->setColor(engine::Color3B(0, 255, 0));
    m_background->addChild(m_label);
}

void TipsCCNode::setContentAndSize(const engine::LabelTTF* label) {
    if (!label) return;
    // One full-width character in the label's own font gives the unit; a line is ten of these
    // wide.
    engine::LabelTTF* one = engine::LabelTTF::create("单", label->getFontName(), label->getFontSize());
    m_lineWidth = static_cast<int>(10 * pixelsWide(one));
    // The label passed in should be a single unwrapped line, as its width is the whole text's
    // length and its height that of one line. With a line width of 150, a text 400 wide takes (400
    // + 149) / 150 = 3 lines.
    const unsigned int textWidth = pixelsWide(label);
    const unsigned int lineHeight = pixelsHigh(label);
    // A zero line width (font size 0) would divide by zero; such a text takes one line.
    unsigned int lines = m_lineWidth > 0 ? (textWidth + m_lineWidth - 1) / static_cast<unsigned int>(m_lineWidth)
                                         : (textWidth > 0 ? 1 : 0);
    float boxHeight = static_cast<float>(lines * lineHeight);
    // A text shorter than a full line narrows the bubble to its own width.
    if (textWidth < static_cast<unsigned int>(m_lineWidth)) m_lineWidth = static_cast<int>(textWidth);

    m_label->setFontName(label->getFontName());
    m_label->setFontSize(label->getFontSize());
    m_label->setString(label->getString());
    m_label->setDimensions(engine::Size(static_cast<float>(m_lineWidth), boxHeight));
    m_label->setHorizontalAlignment(engine::TextHAlignment::Left);
    m_label->setVerticalAlignment(engine::TextVAlignment::Top);
    m_label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size& labelSize = m_label->getContentSize();
    m_background->setContentSize(engine::Size(labelSize.width + 10, labelSize.height + 33));
    const engine::Size& back = m_background->getContentSize();
    // The 33 extra units of height are split unevenly: raised by 13, the text has 3.5 above it and
    // 29.5 below.
    m_label->setPosition(back.width / 2, back.height / 2 + 13);
}
