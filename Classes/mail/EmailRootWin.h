// The tabbed form of the older mailbox; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"

class EmailRootWin : public engine::Layer,
                     public engine::SelectorResolver,
                     public engine::MemberVariableAssigner,
                     public engine::NodeLoaderListener {
public:
    EmailRootWin();  // selects help page 10 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
};
