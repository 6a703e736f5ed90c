// The box that sells a party drink's recipe.
#include "party/PartyBuyWine.h"

PartyBuyWine* PartyBuyWine::create() { return engine::createAutoreleased<PartyBuyWine>(); }

void PartyBuyWine::initInfo(const std::string& drinkCode, const std::string& drinkName, int drinkPrice, int amount,
                            const std::string& boxTitle, const std::string& purchaseText) {
    code = drinkCode;
    name = drinkName;
    price = drinkPrice;
    count = amount;
    title = boxTitle;
    purchases = purchaseText;
}
