// The older mailbox: letters, messages and system mail under three tabs.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "mail/Email_letters_accept.h"
#include "shell/hub/TemplateWin.h"

class EmailWin : public TemplateWin, public Email_letters_accept {
public:
    EmailWin();
    static EmailWin* create();

    void email_letters_accept(NeighborRequest* request) override;
    void email_start() override;
};

class EmailWinLoader : public engine::ClassLoader<EmailWinLoader, EmailWin, engine::LayerLoader> {};
