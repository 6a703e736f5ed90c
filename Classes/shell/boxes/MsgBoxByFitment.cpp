// The decoration summary box.
#include "shell/boxes/MsgBoxByFitment.h"

#include <string>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Fills a summary with three changes and their signs: 5 is written "+5", 0 stays "0" and -3 stays
// "-3". The layout binds the labels first, initInfo then writes them, and entering sets the
// secretary figure and raises OK.
std::string signedChange(int change) { return change >= 1 ? "+" + std::to_string(change) : std::to_string(change); }

}  // namespace

MsgBoxByFitment* MsgBoxByFitment::create() { return engine::createAutoreleased<MsgBoxByFitment>(); }

void MsgBoxByFitment::onEnter() {
    // The figure is chosen on entering rather than in initInfo, so it follows the picture set in
    // use at that moment.
    showSecretary(m_secretary.get());
    FeatureBox::onEnter();
}

bool MsgBoxByFitment::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("btn_OK", m_ok)
                            .add("lab_CoinsChange", m_coins)
                            .add("lab_CashChange", m_cash)
                            .add("lab_LuxriousChange", m_luxury)
                            .add("img_Secretary", m_secretary),
                        memberName, node);
}

engine::SEL_CCControlHandler MsgBoxByFitment::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    // The string has to equal the handler name in the layout, so renaming the method alone must
    // leave it unchanged.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(MsgBoxByFitment::on_btn_OK)}});
}

void MsgBoxByFitment::initInfo(int luxury, int coins, int cash) {
    // Luxury comes first in the arguments. All three are plain ints, so a swapped call compiles
    // and shows the figures under the wrong labels.
    if (m_luxury) m_luxury->setString(signedChange(luxury));
    if (m_coins) m_coins->setString(signedChange(coins));
    if (m_cash) m_cash->setString(signedChange(cash));
}

void MsgBoxByFitment::on_btn_OK(engine::Ref*, engine::ControlEvent) { close(); }
