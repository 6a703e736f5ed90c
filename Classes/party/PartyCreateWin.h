// What both generations of the party creation form hold alike: the name and password boxes, the guests, the cost.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class PartyCreateWin : public BaseWin, public engine::EditBoxDelegate {
public:
    static constexpr int kNameTag = 101;
    static constexpr int kPasswordTag = 102;
    static constexpr int kTouchPriority = 1;

    int getPeople() const { return m_people; }
    int getCost() const { return m_cost; }
    // The name or password box by its tag; null while it is not there.
    engine::EditBox* field(int tag) const;

protected:
    // The layout names of the members both forms have.
    struct Names {
        const char* nameLabel;      // where the name box stands
        const char* passwordLabel;  // where the password box stands
        const char* cost;
        const char* start;  // the button that starts the party
    };

    PartyCreateWin(const Names& names, int people);

    // A binding table of the shared members, for the form to add its own to.
    MemberBindings bindForm();
    // The name and password boxes over their labels, each where its label is and the box is not yet; the
    // password box hides what is typed. A length of 0 keeps the boxes' usual limit.
    void addFields(int nameLength = 0, int passwordLength = 0);
    // Shows the cost in the colour of whether the own coins cover it; only then the start button acts.
    void showCost(int cost, engine::Color3B affordable, engine::Color3B tooDear);

    engine::RefPtr<engine::LabelTTF> m_nameLabel;
    engine::RefPtr<engine::LabelTTF> m_passwordLabel;
    engine::RefPtr<engine::LabelTTF> m_costLabel;
    engine::RefPtr<engine::ControlButton> m_start;
    int m_people;
    int m_cost = 0;

private:
    void addField(engine::LabelTTF* label, int tag, int maxLength);

    Names m_names;
};
