// The system-mail tab of the tabbed older mailbox.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "mail/MailRows.h"
#include "mail/SystemMailList.h"
#include "shell/hub/BaseWin.h"

// Read from "frm_MailScrollViewSystem.ccbi" (layout class "MailScrollViewSystemLayer"). Its rows are
// filled by the root's request; a row that answers its mail leaves and the rest close up.
class EmailSystemWin : public BaseWin, public SystemMailList {
public:
    static constexpr const char* kClassName = "MailScrollViewSystemLayer";

    EmailSystemWin();
    ~EmailSystemWin() override;
    static EmailSystemWin* create();
    bool init() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onEnter() override;

    void onAllIgnoreBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // "OPEN_SYSTEM_MSG" (array of SystemMsg).
    void createCellCallback(engine::Ref* mails);
    // "DELETE_ALL_EMAIL_SUCCESS".
    void delCellCallback(engine::Ref* object);
    void resetCell();
    void systemMailAnswered() override { resetCell(); }

    engine::ScrollView* getScrollView() const { return m_scroll.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ScrollView> m_scroll;
    MailRows m_mailRows;  // the list's rows near the view
    engine::RefPtr<engine::ControlButton> m_delete;
};

class EmailSystemWinLoader : public engine::ClassLoader<EmailSystemWinLoader, EmailSystemWin, engine::LayerLoader> {};
