// Request "addNeighborByPhones": imports friends from the phone book (nothing sends it).
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends the phone-book object given at construction. The handler reads nothing.
class AddNeiByPhoneTran : public Transaction {
public:
    explicit AddNeiByPhoneTran(engine::Ref* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Ref> m_params;
};
