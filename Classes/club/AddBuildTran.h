// Request "addBuilds": new furniture records (decoration purchases, new coverings, a mall purchase).
#pragma once

#include "engine/core/Array.h"
#include "net/Request.h"

// Sends an array of entries "x", "y", "tmpID", "code", "dire", "pack", "del", "partyNum". Gives the handler
// the records sent, keyed by their tmpID, under "oldParm", and the in-shop flag ("%d") under "inShop"
// (neither is sent). BuildLogic::addBuildsOver reads "ret" (0, 105, 106, 153) and "p" (elements "id",
// "tmpID"); 105, 106, a forced re-login or no usable reply stop a
// decoration's save, so the club is read again.
class AddBuildTran : public RequestTo<AddBuildTran> {
public:
    AddBuildTran(engine::Array* params, engine::Dictionary* sentByTmpId, int inShop)
        : RequestTo("addBuilds", params, sentByTmpId), m_inShop(inShop) {}
    int inShop() const { return m_inShop; }

private:
    int m_inShop;
};
