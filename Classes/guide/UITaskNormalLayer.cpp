// The newer task window's three-task daily page.
#include "guide/UITaskNormalLayer.h"

#include "guide/TaskLogic.h"

UITaskNormalLayer::UITaskNormalLayer() : UITaskPage(3) {}

UITaskNormalLayer* UITaskNormalLayer::create() { return engine::createAutoreleased<UITaskNormalLayer>(); }

void UITaskNormalLayer::start() { fillSlots(TaskLogic::create()->getDailyTasks(), false); }
