// One outfit of the dress-up window.
#include "shop/UIFashionItemLayer.h"

UIFashionItemLayer* UIFashionItemLayer::create() { return engine::createAutoreleased<UIFashionItemLayer>(); }

void UIFashionItemLayer::replaceAttireSucessCallBack() {
    // Waits for the cell's labels and buttons.
}
