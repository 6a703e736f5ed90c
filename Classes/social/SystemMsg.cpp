// Reading a system mail from a reply.
#include "social/SystemMsg.h"

#include "net/ReplyValues.h"

// Copies the mail's fields out of a reply dictionary, leaving the attachment as unparsed text in
// fujian, and returns an object the caller must release.
SystemMsg* SystemMsg::create(const engine::Dictionary* dict) {
    auto* mail = new SystemMsg();
    mail->id = ReplyValues::integer(dict, "id");
    mail->msg = ReplyValues::text(dict, "msg");
    mail->fujian = ReplyValues::text(dict, "fujian");
    mail->createTime = ReplyValues::seconds(dict, "createTime");
    mail->type = ReplyValues::integer(dict, "type");
    return mail;
}
