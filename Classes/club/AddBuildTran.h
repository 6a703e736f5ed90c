// Request "addBuilds": new furniture records (decoration purchases, new coverings, a mall purchase).
#pragma once

#include "engine/core/Array.h"
#include "net/Request.h"

// Sends an array of entries "x", "y", "tmpID", "code", "dire", "pack", "del", "partyNum". Gives the handler
// the records sent, keyed by their tmpID, under "oldParm", and the in-shop flag ("%d") under "inShop"
// (neither is sent). BuildLogic::addBuildsOver reads "ret" (0, 105, 106, 153) and "p" (elements "id",
// "tmpID").
class AddBuildTran : public Request {
public:
    AddBuildTran(engine::Array* params, engine::Dictionary* sentByTmpId, int inShop)
        : Request("addBuilds", params, sentByTmpId), m_inShop(inShop) {}
    void handle(engine::Dictionary* reply) override;
    // 105, 106, a forced re-login or no usable reply: a decoration's save stops, so the club is read again.
    void onNoAnswer() override;

private:
    int m_inShop;
};
