// Request "getEmployeeNbs": asks for the staff of the club being visited.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "uid". The handler reads "p" (the staff list).
class GetEmployeeNeiTran : public Transaction {
public:
    explicit GetEmployeeNeiTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
