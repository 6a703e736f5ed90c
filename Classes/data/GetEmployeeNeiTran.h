// Request "getEmployeeNbs": asks for the staff of the club being visited.
#pragma once

#include "net/Request.h"

// Sends "uid". PlayerLogic::getEmployeeOk reads "p" (the staff list).
class GetEmployeeNeiTran : public RequestTo<GetEmployeeNeiTran> {
public:
    explicit GetEmployeeNeiTran(engine::Dictionary* params) : RequestTo("getEmployeeNbs", params) {}
};
