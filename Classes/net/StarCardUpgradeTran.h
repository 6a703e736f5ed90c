// Request "starCardLvUp": raises a star card by one level.
#pragma once

#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "code"; keeps the code beside the parameters for the handler. The handler reads "ret" and "p"
// (item changes).
class StarCardUpgradeTran : public Transaction {
public:
    StarCardUpgradeTran(engine::Dictionary* params, std::string code);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    std::string m_code;
};
