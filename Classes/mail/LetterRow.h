// What the two mailboxes' letter rows share: the letter held, its number, sender and text, answer and ignore.
#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/TemplateWin.h"
#include "social/NeighborRequest.h"

// The row holds the letter it shows, so a letter table rebuilt meanwhile cannot leave it pointing at a
// freed record. Each layout names the shared members and the two handlers, and adds its own members.
class LetterRow : public TemplateWin {
public:
    // The answer button's normal, highlighted and disabled pictures for a state.
    using Look = std::array<std::string, 3> (*)(int state);

    // The layout's names of the answer and ignore handlers and of the members every letter row has, and
    // the look of its answer button.
    struct Names {
        const char* onAnswer;
        const char* onIgnore;
        const char* index;
        const char* senderName;
        const char* text;
        const char* head;
        const char* answer;
        const char* ignore;
        Look look;
    };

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
    engine::LabelTTF* getIndexLabel() const { return m_index.get(); }
    engine::ControlButton* getIgnoreButton() const { return m_ignore.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    explicit LetterRow(const Names& names) : m_names(names) {}
    // The letter's first item; null when it has none.
    const engine::Dictionary* firstItem() const;
    // A row's own members beside the shared ones.
    virtual void addMembers(MemberBindings& members) = 0;
    // What a row draws of the letter beside its number, texts and answer button: the head and the item.
    virtual void showLetter(const NeighborRequest& letter) = 0;

    engine::RefPtr<engine::LabelTTF> m_index, m_senderName, m_text;
    engine::RefPtr<engine::Sprite> m_head;
    engine::RefPtr<engine::ControlButton> m_answer, m_ignore;
    engine::RefPtr<NeighborRequest> m_letter;
    int m_type = 0;
    int m_itemKind = 2;
    int m_state = -1;

private:
    Names m_names;
};
