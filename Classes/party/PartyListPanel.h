// The base of both party lists: the party service's list receiver and the scroll view of one row a party.
#pragma once

#include <cstddef>

#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "party/LoadParty.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/NamedHandlers.h"

// Receives the service's lists from its construction on; a closed list is forgotten, so that a late reply
// finds no window.
class PartyListPanel : public BaseWin, public LoadParty {
public:
    ~PartyListPanel() override;

    engine::ScrollView* getList() const { return m_list.get(); }
    // Takes every row off the list.
    void removePartyCell();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    // The layout's name of the list.
    explicit PartyListPanel(const char* listName);
    // The window's own members beside the list.
    virtual void bindOwn(MemberBindings& table) = 0;

    template <class W>
    using Handler = void (W::*)(engine::Ref*, engine::ControlEvent);
    // The window's handlers under the layout's names, in one order; null for another target or name.
    template <class W, std::size_t N>
    engine::SEL_CCControlHandler resolveHandlers(engine::Ref* target, const char* name, const char* const (&names)[N],
                                                 const Handler<W> (&handlers)[N]) {
        return target == this ? NamedHandlers::resolve<W>(name, {}, names, handlers) : nullptr;
    }

    engine::RefPtr<engine::ScrollView> m_list;

private:
    const char* m_listName;
};
