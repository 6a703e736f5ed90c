// The letters tab of the tabbed older mailbox; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "mail/Email_letters_accept.h"
#include "mail/LetterList.h"
#include "shell/hub/BaseWin.h"

// Read from "frm_MailScrollViewLetter.ccbi" (layout class "MailScrollViewLetterLayer"). The letter
// listener from construction on; on destruction it clears the slot only while it still holds it.
class EmailLettersWin : public BaseWin, public Email_letters_accept {
public:
    static constexpr const char* kClassName = "MailScrollViewLetterLayer";

    EmailLettersWin();
    ~EmailLettersWin() override;
    static EmailLettersWin* create();
    bool init() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    // Places the list for the screen, shows delete-all by the letters in memory and asks for the letters.
    void onEnter() override;

    void email_letters_accept(NeighborRequest* request) override;
    void email_start() override;
    // Rows from the letters in memory.
    void createCell();
    void onAllIgnoreBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ScrollView* getScrollView() const { return m_list.scroll.get(); }
    engine::ControlButton* getDeleteButton() const { return m_list.deleteButton.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    // "DELETE_ALL_EMAIL_SUCCESS": the rows and the button go.
    void deleteAllEmailSuccessCallback(engine::Ref* object);

    LetterList m_list;
    engine::RefPtr<engine::Layer> m_content;
};

class EmailLettersWinLoader : public engine::ClassLoader<EmailLettersWinLoader, EmailLettersWin, engine::LayerLoader> {
};
