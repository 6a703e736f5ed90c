// The update window's change-note list: one label per line in a vertical scroll view.
#include "login/UpdateContentNode.h"

#include <cmath>

#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/RetinaTools.h"

// Builds a vertical scroll view over a background picture and fills it with text labels. Creation
// goes through init, which sizes the view to the background and then calls setContentList with an
// empty array. Later calls to setContentList replace the whole content, stacking labels from the
// bottom upwards and scrolling back to the first line.
UpdateContentNode* UpdateContentNode::create() { return engine::createAutoreleased<UpdateContentNode>(); }

bool UpdateContentNode::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("zdgx_019.png");
    // An empty sprite stands in when the frame is not found, so the calls below still have an
    // object.
    if (!background) background = engine::Sprite::create();
    background->setPosition(engine::Point(window.width / 2, window.height * 0.6f));
    addChild(background);
    setContentSize(background->getContentSize());
    m_scroll = engine::ScrollView::create(background->getContentSize(), engine::Layer::create());
    m_scroll->setDirection(engine::ScrollViewDirection::Vertical);
    // The bounding box depends on the position set above, so this must follow it.
    m_scroll->setPosition(background->boundingBox().origin);
    addChild(m_scroll.get());
    setContentList(engine::Array::create());
    return true;
}

void UpdateContentNode::setContentList(engine::Array* lines) {
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    if (!container) return;
    container->removeAllChildrenWithCleanup(true);
    const float width = container->getContentSize().width;
    float y = 0;
    // Walks backwards because y grows upwards: the last line gets y = 0 and the first ends on top.
    // A null list gives a count of 0 and just clears the view.
    for (unsigned int i = lines ? lines->count() : 0; i-- > 0;) {
        auto* line = dynamic_cast<engine::String*>(lines->objectAtIndex(i));
        if (!line || line->getString().empty()) continue;
        engine::LabelTTF* label =
            engine::LabelTTF::create(line->getString(), "Helvetica", RetinaTools::RetinaScaleForScale(22, 0.5f));
        label->setAnchorPoint(engine::Point(0, 0));
        const engine::Size rendered = label->getContentSize();
        if (width > 0 && rendered.width > width) {
            label->setHorizontalAlignment(engine::TextHAlignment::Left);
            // Reserves whole rows: 450 wide in a width of 200 gives floor(2.25) + 1 = 3 rows, and
            // exactly 400 also gives 3.
            label->setDimensions(engine::Size(width, (std::floor(rendered.width / width) + 1) * rendered.height));
        }
        label->setPosition(engine::Point(5, y));
        // Read again after the possible resize, so a wrapped line pushes the next one up by its
        // full height.
        y += label->getContentSize().height;
        container->addChild(label);
    }
    m_scroll->setContentSize(engine::Size(width, y + 5));
    m_scroll->setContentOffset(engine::Point(0, m_scroll->minContainerOffset().y), false);
}
