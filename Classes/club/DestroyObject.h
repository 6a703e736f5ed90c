// The marker of a damaged furniture item: smoke and, for a player who may repair it, a repair button.
#pragma once

#include "club/Building.h"
#include "club/ClubMarker.h"

class DestroyObject : public ClubMarker {
public:
    static constexpr const char* kSmokeLayout = "smoke.ccbi";
    static constexpr const char* kSmokeTimeline = "texiao";
    // The repair button's tag on the item layer, beside the garbage markers' clear buttons.
    static constexpr int kButtonTag = 10103;

    // Makes the marker of the broken item on the item layer of the club on screen, lists it with the
    // club scene and returns it (owned by the layer); null without a record or an item layer.
    static DestroyObject* make(Building* building);

    Building* getBuilding() const { return m_building.get(); }

    // The repair button: asks the social logic to repair; the marker stays until the repair succeeded
    // and the club scene clears it.
    void onClickedCallBack(engine::Ref* sender, engine::ControlEvent event) override;

    // Adds the broken-object smoke layout, read with the particle holder's loader, and plays its
    // "texiao" timeline; a layout that cannot be read adds nothing.
    void makeAnimation();

private:
    void makeButton() override;
    void makeContent() override { makeAnimation(); }

    engine::RefPtr<Building> m_building;
};
