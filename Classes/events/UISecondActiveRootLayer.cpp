// The activity window with its activity tabs.
#include "events/UISecondActiveRootLayer.h"

#include "shell/hub/Global.h"

UISecondActiveRootLayer::UISecondActiveRootLayer() { Global::instance()->secondActiveRootLayer = this; }

UISecondActiveRootLayer::~UISecondActiveRootLayer() {
    Global::clearEntry(Global::instance()->secondActiveRootLayer, this);
}

UISecondActiveRootLayer* UISecondActiveRootLayer::create() {
    return engine::createAutoreleased<UISecondActiveRootLayer>();
}
