// One party's row of a party list, as both generations of the list hold it: the party, its labels and joining.
#pragma once

#include "engine/core/Ref.h"
#include "party/Party.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class PartyRowWin : public BaseWin {
public:
    Party* getParty() const { return m_party.get(); }

    engine::ControlButton* getJoinButton() const { return m_join.get(); }
    // A label by its layout name; null for any other.
    engine::LabelTTF* getLabel(const char* member) const;

protected:
    // The layout names of the members both rows have.
    struct Names {
        const char* index;  // the party's number
        const char* name;
        const char* owner;  // the host's name
        const char* count;  // the guests
        const char* join;
        const char* head;  // the host's head picture
        const char* lock;  // the lock mark
    };

    explicit PartyRowWin(const Names& names) : m_names(names) {}

    // A binding table of the shared members, for the row to add its own to.
    MemberBindings bindRow();
    // Takes the party and writes its number and guests after the prefixes, its name and host; false, and
    // nothing written, for none.
    bool showParty(Party* party, const char* indexPrefix, const char* countPrefix);
    // The own party and free parties join at once; any other locked party asks for its password.
    bool asksPassword() const;
    // Joins the held party with no password; nothing without one.
    void joinAtOnce() const;

    engine::RefPtr<Party> m_party;
    engine::RefPtr<engine::ControlButton> m_join;
    engine::RefPtr<engine::Sprite> m_head;
    engine::RefPtr<engine::Sprite> m_lock;

private:
    Names m_names;
    engine::RefPtr<engine::LabelTTF> m_index;
    engine::RefPtr<engine::LabelTTF> m_name;
    engine::RefPtr<engine::LabelTTF> m_owner;
    engine::RefPtr<engine::LabelTTF> m_count;
};
