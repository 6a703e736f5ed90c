// Request "getItems": asks for the owned items.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "uid". The handler reads "p" (entries with "code", "num", "id", "objIDofPlayer").
class LoadItemsTran : public Transaction {
public:
    explicit LoadItemsTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
