// Request "setTutorial": reports a step of the older guide as finished.
#pragma once

#include "net/Request.h"

// Sends "tutorial" (the finished step's number, decimal). TutorialLogic::setTutorialOver reads nothing of
// the reply; it posts "GUIDE_NEXTSTEP".
class SetTutorialTran : public RequestTo<SetTutorialTran> {
public:
    explicit SetTutorialTran(engine::Dictionary* params) : RequestTo("setTutorial", params) {}
};
