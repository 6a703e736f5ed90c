// Newer window base.
#include "shell/hub/TemplateWin.h"

#include "engine/scene/Director.h"
#include "engine/input/TouchDispatcher.h"

TemplateWin* TemplateWin::create() { return engine::createAutoreleased<TemplateWin>(); }

bool TemplateWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool TemplateWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::SEL_MenuHandler TemplateWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

bool TemplateWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

engine::SEL_CCControlHandler TemplateWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

void TemplateWin::registerAsModal(int priority) {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, priority, true);
}

