// Request "loadDrinks": asks for the club's drinks.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "uid". The handler reads "p" (drink rows "level", "id", "tankage", "num", "code", "upgradeTime",
// "objIDOfPlayer").
class LoadDrinkTran : public Transaction {
public:
    explicit LoadDrinkTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
