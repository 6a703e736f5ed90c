// Request "updateSize": enlarges the club's land by one row or column.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "col", "row" (the new size). The handler reads "ret" (112: beyond the premises) and "p" ("col",
// "row": the confirmed size).
class ExtendTran : public Transaction {
public:
    explicit ExtendTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
