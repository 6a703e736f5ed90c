// The first-recharge offer's amount picker.
#include "shop/UIFirstRechargeSelectLayer.h"

// Ties eight layout handlers to the amounts they order and leaves the rest of the picking to
// RechargePicker. The number in a handler's name is no guide: on50BtnClicked orders 30.
UIFirstRechargeSelectLayer::UIFirstRechargeSelectLayer()
    : RechargePicker({{{{"on10BtnClicked", 10},
                        {"on50BtnClicked", 30},
                        {"on100BtnClicked", 50},
                        {"on500BtnClicked", 100},
                        {"on1000BtnClicked", 300},
                        {"on3000BtnClicked", 500},
                        {"on5000BtnClicked", 1000},
                        {"on8888BtnClicked", 3000}}},
                      "onCloseBtnClicked"}) {}

UIFirstRechargeSelectLayer* UIFirstRechargeSelectLayer::create() {
    return engine::createAutoreleased<UIFirstRechargeSelectLayer>();
}

void UIFirstRechargeSelectLayer::recharge(int amount) {
    RechargePicker::recharge(amount);
    // The offer goes with the picker inside it, before the server answers.
    engine::RefPtr<UIFirstRechargeSelectLayer> keep(this);
    // Removing the offer drops its hold on this picker as well; the reference in keep holds the
    // object alive until the method returns.
    if (engine::Node* offer = getParent()) offer->removeFromParentAndCleanup(true);
}
