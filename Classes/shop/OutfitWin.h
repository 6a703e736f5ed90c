// Base of both generations of the outfit window: the chosen outfit's picture, the charm, the grid of outfit
// cells and the wear and ask buttons, bound under each layout's names.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class Array;
class ControlButton;
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

class FashionConfig;

// Main thread only.
class OutfitWin : public BaseWin {
public:
    // The layout names of the five members both layouts have.
    struct Names {
        const char* picture;
        const char* charm;
        const char* grid;
        const char* wear;
        const char* ask;
    };

    // Initialises the layer and enables touches.
    bool init() override;

protected:
    // Out of line: the members' kinds are complete only in the source.
    explicit OutfitWin(const Names& names);
    ~OutfitWin() override;

    // A binding table holding the five; the window adds its own members to it.
    MemberBindings outfitMembers();
    // The outfit's own picture, "<code>.png", in the large view.
    void showPicture(const FashionConfig& row) const;

    // The outfits on sale for the own player's sex, or null.
    static engine::Array* ownSexOutfits();
    // The configuration row of the outfit the own player wears, or null.
    static FashionConfig* wornOutfit();

    engine::RefPtr<engine::Sprite> m_picture;
    engine::RefPtr<engine::LabelTTF> m_charm;
    engine::RefPtr<engine::ScrollView> m_grid;
    engine::RefPtr<engine::ControlButton> m_wear;
    engine::RefPtr<engine::ControlButton> m_ask;

private:
    Names m_names;
};
