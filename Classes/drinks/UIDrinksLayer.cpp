// The newer drinks window: the club's drinks of one kind under three tabs.
#include "drinks/UIDrinksLayer.h"

#include "shell/hub/Global.h"

UIDrinksLayer::UIDrinksLayer() { Global::instance()->drinksLayer = this; }

UIDrinksLayer::~UIDrinksLayer() { Global::clearEntry(Global::instance()->drinksLayer, this); }

UIDrinksLayer* UIDrinksLayer::create() { return engine::createAutoreleased<UIDrinksLayer>(); }

engine::SEL_MenuHandler UIDrinksLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler UIDrinksLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool UIDrinksLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void UIDrinksLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

