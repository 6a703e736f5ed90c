// The carnival page of the activity window.
#include "events/UICarnivalLayer.h"

UICarnivalLayer* UICarnivalLayer::create() { return engine::createAutoreleased<UICarnivalLayer>(); }

void UICarnivalLayer::showTips(const std::string&, int) {
    // Waits for the window's own labels, whose font size the bubble's text takes; the bubble is TipsCCNode
    // on the child tagged 101.
}
