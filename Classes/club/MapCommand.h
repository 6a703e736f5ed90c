// Routes the map notifications (furniture list, land enlargement, tapped star) to the club's logic.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

class MapCommand : public engine::Ref, public Singleton<MapCommand> {
public:
    // The one instance of the run, built on first call; it observes its three names from then on.
    static MapCommand* create();

    // "MapCommand_LOADBUILD_OVER" (array): the change tracker rebuilds the item layer.
    void loadBuildOver(engine::Ref* object);
    // "MapCommand_LANDLEVELUP_OK" (array of the new columns, then rows): sends the enlargement.
    void landLevelUpOK(engine::Ref* object);
    // "MapCommand_PLAYER_STAR" (dictionary): the player logic handles the tapped star.
    void clickStar(engine::Ref* object);

private:
    friend class Singleton<MapCommand>;
    MapCommand();
    ~MapCommand() override;
};
