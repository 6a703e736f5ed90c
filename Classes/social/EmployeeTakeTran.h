// Request "employeeTake": collects the reward of one staff post.
#pragma once

#include "net/Request.h"

// Sends "job" (the post, 1 DJ to 5 dancer). SocialLogic::employeeTakeOver reads "ret" (137: not due yet,
// 117: the friend on the post was taken), "p" ("tt" the post's next reward time, "obj", "num") and "r";
// it also gets the post asked for.
class EmployeeTakeTran : public RequestWith<EmployeeTakeTran, int> {
public:
    EmployeeTakeTran(engine::Dictionary* params, int post) : RequestWith("employeeTake", params, post) {}
};
