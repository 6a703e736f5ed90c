// Request "hireStar": hires a star into a staff post.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "code", "job". Gives the handler the parameters themselves, under "param". The handler reads "ret"
// (407) and "p" (the post entry: "job", "id").
class StarHireTran : public Transaction {
public:
    explicit StarHireTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
