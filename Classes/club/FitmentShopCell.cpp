// The shop cells' binding of the face, their own members and the buy handler.
#include "club/FitmentShopCell.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

// Lets both layouts share one cell class by matching their own member and handler names, given at
// construction, to the same face fields and the same virtual buy handler.
FitmentShopCell::FitmentShopCell(const Names& names) : m_names(names) {}

engine::SEL_CCControlHandler FitmentShopCell::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{m_names.buy, cccontrol_selector(FitmentShopCell::onBuyBtnClicked)}});
}

bool FitmentShopCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // The table is built anew for each name the layout reports, the face's entries first and then
    // those of the derived cell.
    MemberBindings table = m_face.bindings(m_names.face);
    bindOwn(table);
    return BIND_MEMBERS(table, memberName, node);
}
