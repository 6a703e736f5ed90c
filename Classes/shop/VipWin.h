// Base of both generations of the VIP window: the own level's picture, the progress bar over the layout's
// bar picture with its figures and what is left to the next level, and the close and recharge buttons,
// under each layout's names; modal as the shop's modal windows are.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Control.h"
#include "shell/hub/MemberBindings.h"
#include "shop/ShopModalWin.h"

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Main thread only.
class VipWin : public ShopModalWin {
public:
    // The layout names of the four members and two handlers both layouts have.
    struct Names {
        const char* level;
        const char* barPicture;
        const char* progress;
        const char* toNext;
        const char* close;
        const char* recharge;
    };

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    engine::ProgressTimer* getProgressBar() const { return m_bar; }

protected:
    // Loads the window's sprite sheet.
    VipWin(const Names& names, const char* sheet);
    ~VipWin() override;

    // A binding table holding the four; the window adds its own members to it.
    MemberBindings vipMembers();
    // The bar in the bar picture's place under the holder, filled from the left to the percentage; the
    // picture hides. No bar without a picture, a holder or a frame to draw.
    void makeBar(engine::Node* holder, float percent);
    // The recharge button: the window closes and the recharge road opens, in the generation's order.
    virtual void closeForRecharge() = 0;

    engine::RefPtr<engine::Sprite> m_level;
    engine::RefPtr<engine::Sprite> m_barPicture;
    engine::RefPtr<engine::LabelTTF> m_progress;
    engine::RefPtr<engine::LabelTTF> m_toNext;
    engine::ProgressTimer* m_bar = nullptr;  // its holder holds it

private:
    void onClose(engine::Ref* sender, engine::ControlEvent event);
    void onRecharge(engine::Ref* sender, engine::ControlEvent event);

    Names m_names;
};
