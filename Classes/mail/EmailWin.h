// The older mailbox: letters, messages and system mail; opened from the feature menu's mail button.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "mail/Email_letters_accept.h"
#include "shell/hub/TemplateWin.h"

class EmailWin : public TemplateWin, public Email_letters_accept {
public:
    EmailWin();  // selects help page 10 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
    static EmailWin* create();

    void email_letters_accept(NeighborRequest* request) override;
    void email_start() override;
};

class EmailWinLoader : public engine::ClassLoader<EmailWinLoader, EmailWin, engine::LayerLoader> {};
