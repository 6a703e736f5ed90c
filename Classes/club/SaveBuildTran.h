// Request "saveBuilds": changed furniture records (moved, turned, stored, sold).
#pragma once

#include "engine/core/Array.h"
#include "net/Request.h"

// Sends an array of entries "id", "x", "y", "dire", "pack", "oldPack", "del", "code", "partyNum". Gives the
// handler a second, identical array under "oldParm" (not sent). BuildLogic::saveBuildsOver reads "ret"
// (0, 105, 106); 105, 106, a forced re-login or no usable reply stop the save, so the club is read again.
class SaveBuildTran : public RequestTo<SaveBuildTran> {
public:
    SaveBuildTran(engine::Array* params, engine::Array* echo) : RequestTo("saveBuilds", params, echo) {}
};
