// One letter row of the older mailboxes: a friend request, a gift or a request for an item.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/TemplateWin.h"
#include "social/NeighborRequest.h"

// Read from "cell_MailLetter.ccbi" (layout class "CellMailLetterLayer"). The row holds the letter it
// shows, so a letter table rebuilt meanwhile cannot leave it pointing at a freed record.
class EmailLettersCellWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_MailLetter.ccbi";
    static constexpr const char* kClassName = "CellMailLetterLayer";
    static constexpr const char* kLetterItemFormat = "%sx%d";

    static EmailLettersCellWin* create();

    // Fills the row with its number (from 1) and letter.
    void setInfo(int index, NeighborRequest* letter);
    void switchState();
    void setButtonState();
    // Answers the letter.
    void onButtonAClicked(engine::Ref* sender, engine::ControlEvent event);
    // Ignores it: the button goes off at once, the letter is sent with its delete flag.
    void onButtonBClicked(engine::Ref* sender, engine::ControlEvent event);

    NeighborRequest* getLetter() const { return m_letter.get(); }
    int getButtonState() const { return m_state; }
    engine::ControlButton* getIgnoreButton() const { return m_ignore.get(); }
    engine::LabelTTF* getItemLabel() const { return m_itemName.get(); }
    engine::LabelTTF* getIndexLabel() const { return m_index.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_index, m_senderName, m_text, m_itemName;
    engine::RefPtr<engine::Sprite> m_head;
    engine::RefPtr<engine::ControlButton> m_operation, m_ignore;
    engine::RefPtr<NeighborRequest> m_letter;
    int m_type = 0;
    int m_itemKind = 2;
    int m_state = -1;
};

class EmailLettersCellWinLoader
    : public engine::ClassLoader<EmailLettersCellWinLoader, EmailLettersCellWin, engine::LayerLoader> {};
