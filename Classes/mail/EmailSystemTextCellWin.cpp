// One row of the older mailboxes' system mail: a plain system notice.
#include "mail/EmailSystemTextCellWin.h"

EmailSystemTextCellWin::EmailSystemTextCellWin()
    : SystemMailRow({"on_btn_Ignore", "lab_MessageIndex", "lab_SenderMessage", "img_HeadPic"}) {}

EmailSystemTextCellWin* EmailSystemTextCellWin::create() {
    return engine::createAutoreleased<EmailSystemTextCellWin>();
}
