// Request "bindingSpreader": binds the player to a promoter.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "code". The handler reads "ret" (450, 451, 452) and "p" (the promoter's name); the handler also
// gets the parameters.
class BindingSpreaderTran : public Transaction {
public:
    explicit BindingSpreaderTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
