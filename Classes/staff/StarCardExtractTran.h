// Request "drawStarCard": draws one star card, free or paid.
#pragma once

#include "net/Request.h"

// Sends "type" (1 free, 2 paid). StarCardLogic::serv_extractCard reads "ret" and "p" ("status", "cashDrawNum",
// "drawCard", "obj", "recoveryTime"); it also gets the type, read back from the parameters. A reply that never
// reaches it goes to StarCardLogic::extractCardFailed.
class StarCardExtractTran : public RequestTo<StarCardExtractTran> {
public:
    explicit StarCardExtractTran(engine::Dictionary* params) : RequestTo("drawStarCard", params) {}
};
