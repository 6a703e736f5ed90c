// The first design of the decorate-mode bar, built in code.
#include "club/UIBuyLayer.h"

#include "shell/hub/Global.h"

UIBuyLayer::UIBuyLayer() { Global::instance()->buyLayer = this; }

UIBuyLayer::~UIBuyLayer() { Global::clearEntry(Global::instance()->buyLayer, this); }

UIBuyLayer* UIBuyLayer::create() { return engine::createAutoreleased<UIBuyLayer>(); }
