// Request "delRequests": deletes every letter, or every system mail.
#pragma once

#include "net/Request.h"

// Sends "isSystem" ("1" system mail, "0" letters). SocialLogic::delRequestsOver reads "ret"; it also
// gets the flag.
class DelRequestTran : public RequestWith<DelRequestTran, int> {
public:
    DelRequestTran(engine::Dictionary* params, int systemMail) : RequestWith("delRequests", params, systemMail) {}
};
