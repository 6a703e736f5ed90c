// One row of the profile's province or city list.
#include "social/CellCitySelectLayer.h"

#include <cmath>

#include "engine/scene/LabelTTF.h"
#include "engine/ui/Control.h"
#include "shell/hub/MemberBindings.h"

// Backs one tappable row of a name list: the listing window sets the row's tag and user data, and
// a tap hands both tag and name to that window through rowChosen. The touch-down position is
// static, so one value serves all rows and each new touch-down overwrites it.
double CellCitySelectLayer::s_touchDownY = 0;

CellCitySelectLayer* CellCitySelectLayer::create() { return engine::createAutoreleased<CellCitySelectLayer>(); }

void CellCitySelectLayer::SetCityName(const std::string& name) {
    if (m_name) m_name->setString(name);
}

void CellCitySelectLayer::on_btn_CitySelect(engine::Ref*, engine::ControlEvent event) {
    engine::Node* container = getParent();
    if (event == engine::kControlEventTouchDown) {
        if (container) s_touchDownY = container->getPositionY();
        return;
    }
    if (event == engine::kControlEventTouchUpInside && container) {
        // The movement loses its fraction before the comparison. With a row 60 high the limit is
        // 30: a shift of 30.9 counts as 30 and still chooses, 31 does not.
        const double moved = std::fabs(std::trunc(container->getPositionY() - s_touchDownY));
        if (moved > getContentSize().height / 2) return;
    }
    // The cast is unchecked, so the user data must have been stored as a CityRowChooser pointer.
    // Without user data a tap does nothing.
    auto* chooser = static_cast<CityRowChooser*>(getUserData());
    if (chooser) chooser->rowChosen(getTag(), m_name ? m_name->getString() : std::string());
}

engine::SEL_CCControlHandler CellCitySelectLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_CitySelect", cccontrol_selector(CellCitySelectLayer::on_btn_CitySelect)}});
}

bool CellCitySelectLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("lab_CityName", m_name), memberName, node);
}
