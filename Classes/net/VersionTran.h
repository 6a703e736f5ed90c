// Request "version": the resource version from the configuration address (nothing sends it).
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "v" ("v") to the configuration address followed by "version.json". Its own handler reads "ret"
// and "v": the version becomes the hub's resourceVersion and the configuration download follows.
class VersionTran : public Transaction {
public:
    VersionTran();

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
