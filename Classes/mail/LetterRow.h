// What the two mailboxes' letter rows share: the letter held, its number, sender and text, answer and ignore.
#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/TemplateWin.h"
#include "social/NeighborRequest.h"

// The row holds the letter it shows, so a letter table rebuilt meanwhile cannot leave it pointing at a
// freed record. Each layout binds its own members and names its two handlers.
class LetterRow : public TemplateWin {
public:
    void switchState();
    void setButtonState();
    // Answers the letter.
    void onButtonAClicked(engine::Ref* sender, engine::ControlEvent event);
    // Ignores it: the button goes off at once, the letter is sent with its delete flag.
    void onButtonBClicked(engine::Ref* sender, engine::ControlEvent event);

    NeighborRequest* getLetter() const { return m_letter.get(); }
    int getButtonState() const { return m_state; }
    engine::LabelTTF* getIndexLabel() const { return m_index.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

protected:
    // The layout's names of the answer and ignore handlers.
    LetterRow(const char* onAnswer, const char* onIgnore) : m_onAnswer(onAnswer), m_onIgnore(onIgnore) {}
    // Holds the letter and reads its type and item kind; false without a letter.
    bool hold(NeighborRequest* letter);
    // The letter's first item; null when it has none.
    const engine::Dictionary* firstItem() const;
    // The number (from 1), the sender's name and the text.
    void showTexts(int index);
    // The answer button's normal, highlighted and disabled pictures for a state.
    virtual std::array<std::string, 3> look(int state) const = 0;

    engine::RefPtr<engine::LabelTTF> m_index, m_senderName, m_text;
    engine::RefPtr<engine::Sprite> m_head;
    engine::RefPtr<engine::ControlButton> m_answer, m_ignore;
    engine::RefPtr<NeighborRequest> m_letter;
    int m_type = 0;
    int m_itemKind = 2;
    int m_state = -1;

private:
    const char* m_onAnswer;
    const char* m_onIgnore;
};
