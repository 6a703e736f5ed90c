// The letters tab of the tabbed older mailbox; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "mail/Email_letters_accept.h"

class EmailLettersWin : public engine::Layer,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public Email_letters_accept {
public:
    static EmailLettersWin* create();

    void email_letters_accept(NeighborRequest* request) override;
    void email_start() override;
};
