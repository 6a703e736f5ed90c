// Floating notices and the pop-and-fade of income labels.
#include "shell/widgets/NumAction.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "shell/hub/Global.h"

namespace {
// Animates short-lived labels that end by leaving their parent. A notice is placed, styled and
// added to the running scene, moves for 1 s, fades for 0.5 s and is then removed through
// stopAfter. The scene holds it meanwhile, so callers need no reference of their own. The pop form
// leaves placing and adding the node to the caller.
engine::CallFunc* stopAfter(NumAction* label) {
    return engine::CallFunc::create(label, callfunc_selector(NumAction::stopActionWithMsg));
}

// Display modes 1 and 2 halve the notice fonts: 24 becomes 12 and 20 becomes 10.
bool smallDisplay() {
    int mode = Global::instance()->displayMode;
    return mode == 1 || mode == 2;
}
}  // namespace

NumAction* NumAction::create() { return engine::createAutoreleased<NumAction>(); }

// Ends with RemoveSelf rather than stopAfter, because the node may be a plain label that has no
// stopActionWithMsg.
void NumAction::startAction(engine::Node* label) {
    if (!label) return;
    label->setScale(0.5f);
    label->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.0f), engine::FadeOut::create(0.5f),
                                              engine::RemoveSelf::create(true)));
}

void NumAction::stopAction() { removeFromParentAndCleanup(true); }

void NumAction::stopActionWithMsg() { removeFromParentAndCleanup(true); }

void NumAction::startActionWithMsg(const engine::Point& point, std::string_view text) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;  // nowhere to show it; the autoreleased label just goes
    setPosition(point);
    setString(text);
    setFontName("Helvetica");
    setFontSize(smallDisplay() ? 12 : 24);
    setColor(engine::Color3B(0, 255, 0));
    scene->addChild(this, kPointZOrder);
    runAction(engine::Sequence::create(engine::MoveTo::create(1.0f, engine::Point(point.x, point.y + 100)),
                                       engine::FadeOut::create(0.5f), stopAfter(this)));
}

void NumAction::startActionWithMsg(std::string_view text, int mode) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setString(text);
    setFontName("Helvetica");
    setFontSize(smallDisplay() ? 10 : 20);
    if (mode == 0) setColor(engine::Color3B(0, 255, 0));
    if (mode == 1) setColor(engine::Color3B(255, 0, 0));
    scene->addChild(this, kCentredZOrder);
    // In a 960 by 640 window the text climbs from (480, 320) to (480, 480).
    runAction(engine::Sequence::create(engine::MoveTo::create(1.0f, engine::Point(win.width / 2, win.height * 3 / 4)),
                                       engine::FadeOut::create(0.5f), stopAfter(this)));
}
