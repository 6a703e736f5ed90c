// The box selling a party drink's recipe; opened from a party furniture's drink button, off the live road.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

// Read from "msgbox_PartyBuyWine.ccbi" (layout class "MsgboxPartyBuyWineLayer"). Its labels, buttons and
// the purchase itself wait for the party room's recipe request; until then it keeps what it was given.
class PartyBuyWine : public engine::Layer {
public:
    static PartyBuyWine* create();

    void initInfo(const std::string& code, const std::string& name, int price, int count, const std::string& title,
                  const std::string& purchases);

    std::string code, name, title, purchases;
    int price = 0;
    int count = 0;
};

class PartyBuyWineLoader : public engine::ClassLoader<PartyBuyWineLoader, PartyBuyWine, engine::LayerLoader> {};
