// The dress-up window: the outfits to buy and wear.
#include "shop/UIDressUpLayer.h"

#include "shell/hub/Global.h"

UIDressUpLayer::UIDressUpLayer() { Global::instance()->dressUpLayer = this; }

UIDressUpLayer::~UIDressUpLayer() { Global::clearEntry(Global::instance()->dressUpLayer, this); }

UIDressUpLayer* UIDressUpLayer::create() { return engine::createAutoreleased<UIDressUpLayer>(); }

void UIDressUpLayer::replaceAttireSucessCallBack() {
    // Waits for the window's outfit cells.
}
