// The base of both decoration shops' item cells: the face both layouts bind, the buy handler and the hand mark.
#pragma once

#include "club/FitmentCellParts.h"
#include "engine/core/Selectors.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"

class FitmentShopCell : public BaseWin {
public:
    static constexpr int kHandTag = 111222333;  // the pointing hand over the cell

    // The cell's one handler, under its layout's name.
    virtual void onBuyBtnClicked(engine::Ref* sender, engine::ControlEvent event) = 0;
    bool isHandShown() const { return m_handShown; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    // A layout's names of the face's members and of the buy handler.
    struct Names {
        FitmentCellFace::Names face;
        const char* buy;
    };

    explicit FitmentShopCell(const Names& names);
    // The cell's own members beside the face.
    virtual void bindOwn(MemberBindings& table) = 0;

    FitmentCellFace m_face;
    bool m_handShown = false;

private:
    Names m_names;
};
