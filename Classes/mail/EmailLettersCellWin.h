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

    // Fills the row with its number (from 1) and letter.
    void setInfo(int index, NeighborRequest* letter);

    engine::ControlButton* getIgnoreButton() const { return m_ignore.get(); }
    engine::LabelTTF* getItemLabel() const { return m_itemName.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    std::array<std::string, 3> look(int state) const override;

    engine::RefPtr<engine::LabelTTF> m_itemName;
};

class EmailLettersCellWinLoader
    : public engine::ClassLoader<EmailLettersCellWinLoader, EmailLettersCellWin, engine::LayerLoader> {};
