// The redeem-code input box; opened from the main screen's exchange button through the hub.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "social/MessageInputBox.h"

// Read from "hint_Exchange.ccbi" (layout class "HintBoxExchageLayer"); only type 2 (a redeem code) is ever
// set.
class ViewExchange : public MessageInputBox {
public:
    static ViewExchange* create();
    ViewExchange();
    // Whatever closed the box, leaving the screen clears the hub's broadcast-open flag.
    void onExit() override;

    // 1 message, 2 redeem code (its placeholder), 3 party horn: the title. Called once the box has entered.
    void setType(int type);

private:
    // The box goes first, so the notice is not covered by it.
    void refuseEmptyCode() override;
};

class ViewExchangeLoader : public engine::ClassLoader<ViewExchangeLoader, ViewExchange, engine::LayerLoader> {};
