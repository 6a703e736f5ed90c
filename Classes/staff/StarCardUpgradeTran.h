// Request "starCardLvUp": raises a star card by one level.
#pragma once

#include <string>
#include <utility>

#include "net/Request.h"

// Sends "code". StarCardLogic::serv_upgradeCard reads "ret" and "p" (item changes); it also gets the code.
class StarCardUpgradeTran : public RequestWith<StarCardUpgradeTran, std::string> {
public:
    StarCardUpgradeTran(engine::Dictionary* params, std::string code)
        : RequestWith("starCardLvUp", params, std::move(code)) {}
};
