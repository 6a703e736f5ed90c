// The shape the seasonal activity panels share.
#include "events/SeasonalPanel.h"

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/RootWin.h"
#include "shell/widgets/TipsCCNode.h"

// Gives panels that take touches their common helpers: looking up a tip text, finding the node to
// hang things on and showing a bubble above a button. tipOfCode returns an empty text for an
// unknown code, which showTip then ignores, so the two can be chained unchecked. showTip falls
// back on currentRoot when no parent is given.
bool SeasonalPanel::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

std::string SeasonalPanel::tipOfCode(const std::string& code) {
    if (code.empty()) return {};
    const Lang* lang = ConfigLogic::create()->getLangByCode(code);
    return lang ? lang->desc : std::string();
}

engine::Node* SeasonalPanel::currentRoot() {
    if (engine::Node* frame = GlobalRegistry::get()->rootWin) return frame;
    // Without a frame the bubble or window still shows, over everything.
    return engine::Director::getInstance()->getRunningScene();
}

engine::Node* SeasonalPanel::windowOf(engine::Node* node) {
    while (node && node->getParent() && !dynamic_cast<engine::Scene*>(node->getParent())) node = node->getParent();
    return node;
}

void SeasonalPanel::showTip(engine::Node* button, const std::string& text, const engine::Node* fontSource,
                            engine::Node* parent) {
    if (!button || text.empty()) return;
    engine::Point at = button->getPosition();
    // A button at y 40 with height 30 gives y 70, still in its parent's space, hence the
    // conversion to world space next.
    at.y += button->getContentSize().height;
    if (button->getParent()) at = button->getParent()->convertToWorldSpace(at);
    if (!parent) parent = currentRoot();
    TipsCCNode* tip = TipsCCNode::create(parent);
    if (!tip) return;
    // Converted for the parent the tip really has, which is asked from the tip and not assumed to
    // be the one passed in.
    tip->setPosition(tip->getParent() ? tip->getParent()->convertToNodeSpace(at) : at);
    const auto* font = dynamic_cast<const engine::LabelTTF*>(fontSource);
    engine::LabelTTF* label =
        engine::LabelTTF::create(text, font ? font->getFontName() : "Helvetica", font ? font->getFontSize() : 18);
    tip->setContentAndSize(label);
}
