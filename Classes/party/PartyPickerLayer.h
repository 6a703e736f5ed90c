// What the creation form's three pickers share: modal at priority 1, closed by "WIDGET_CLOSE", the form they sit on.
#pragma once

#include <string>

#include "shell/hub/BaseWin.h"

class PartyForm;

class PartyPickerLayer : public BaseWin {
public:
    static constexpr int kTouchPriority = 1;

    // Observes "WIDGET_CLOSE".
    PartyPickerLayer();
    ~PartyPickerLayer() override;
    // Remembers the form it was added to.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // Removes the picker; a second call does nothing.
    void close(engine::Ref* unused = nullptr);
    PartyForm* getForm() const { return m_form; }

protected:
    // The text of the picker's own label with that tag, or "".
    std::string labelText(int tag) const;

private:
    PartyForm* m_form = nullptr;  // the parent, which outlives its children
};
