// The newer message input: a message for a friend, a redeem code or a party horn; opened by the hub's openers.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "social/MessageInputBox.h"

// Read from "xiaoxikuang.ccbi" (layout class "UISeneMessageBoxLayer"); the friend's information card
// opens it through Global::sendMsgToFriends. Leaving by send or cancel clears the hub's broadcast-open flag.
class UISeneMessageBoxLayer : public MessageInputBox {
public:
    static UISeneMessageBoxLayer* create();
    UISeneMessageBoxLayer();

    // 1 a message for a friend, 2 a redeem code, 3 a party horn: the title and, for a code, the
    // placeholder and the send button's look. Called once the box has entered.
    void setType(int type);

private:
    void close() override;

    bool m_closed = false;
};

class UISeneMessageBoxLayerLoader
    : public engine::ClassLoader<UISeneMessageBoxLayerLoader, UISeneMessageBoxLayer, engine::LayerLoader> {};
