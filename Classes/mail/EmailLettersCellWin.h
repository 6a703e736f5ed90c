// One letter row of the older mailboxes: a friend request, a gift or a request for an item.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "mail/LetterRow.h"

// Read from "cell_MailLetter.ccbi" (layout class "CellMailLetterLayer").
class EmailLettersCellWin : public LetterRow {
public:
    static constexpr const char* kLayoutFile = "cell_MailLetter.ccbi";
    static constexpr const char* kClassName = "CellMailLetterLayer";
    static constexpr const char* kLetterItemFormat = "%sx%d";

    static EmailLettersCellWin* create();
    EmailLettersCellWin();

    engine::LabelTTF* getItemLabel() const { return m_itemName.get(); }

private:
    void addMembers(MemberBindings& members) override;
    // The item's name and count, and the sender's head at the layout's scale.
    void showLetter(const NeighborRequest& letter) override;

    engine::RefPtr<engine::LabelTTF> m_itemName;
};

class EmailLettersCellWinLoader
    : public engine::ClassLoader<EmailLettersCellWinLoader, EmailLettersCellWin, engine::LayerLoader> {};
