// The older party creation box.
#include "party/HintPartyCreateWin.h"

#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "party/Party.h"
#include "party/PartyLogic.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/NamedHandlers.h"

// Collects what a new party needs and hands it to the party service. On entering, the box adds its
// text fields, starts at 10 guests and shows the cost, which follows from the club's map size
// alone and not from the guest count. The plus and minus buttons go through setPeople, and the
// create button copies the fields and the count into a new Party for PartyLogic::createParty. The
// edit box callbacks only switch the labels that lie under the empty fields.
HintPartyCreateWin::HintPartyCreateWin()
    : PartyCreateWin({"lab_PartyName", "lab_PartyPassword", "lab_PartyNeedToCost", "btn_CreateParty"}, 10) {}

HintPartyCreateWin* HintPartyCreateWin::create() { return engine::createAutoreleased<HintPartyCreateWin>(); }

bool HintPartyCreateWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void HintPartyCreateWin::registerWithTouchDispatcher() {
    // The last argument asks for swallowing: ccTouchBegan claims every touch, so none goes on to
    // handlers that come after this box.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void HintPartyCreateWin::onEnter() {
    engine::Layer::onEnter();
    addFields();
    // onEnter runs each time the box enters the stage, so a box shown again starts over at 10
    // guests with a newly worked out cost.
    setPeople(10);
    setFunds();
}

engine::EditBox* HintPartyCreateWin::editBoxNamed(std::string_view labelName) const {
    if (labelName == "lab_PartyName") return field(kNameTag);
    if (labelName == "lab_PartyPassword") return field(kPasswordTag);
    return nullptr;
}

void HintPartyCreateWin::setPeople(int count) {
    // The buttons rely on this clamp and have no limit of their own: 50 + 1 gives min(max(51, 5),
    // 50) = 50, and 5 - 1 gives 5. The count is kept even when no label is bound.
    m_people = std::min(std::max(count, kFewestGuests), kMostGuests);
    if (m_number) m_number->setString(std::to_string(m_people));
}

// For 13 x 17 tiles: 221 x 400 = 88400, / 1000 = 88 with the rest dropped, x 1000 = 88000, x 2 =
// 176000. Multiplying by 1000 before dividing would give 176800.
int HintPartyCreateWin::costOf(int columns, int rows) {
    // The integer division first: the older box always asks the price of two hours.
    return static_cast<int>(static_cast<double>(columns * rows * 400 / 1000 * 1000) * 2.0);
}

void HintPartyCreateWin::setFunds() {
    const Global* hub = Global::instance();
    showCost(costOf(hub->mapColumns, hub->mapRows), engine::Color3B(255, 251, 0), engine::Color3B(240, 20, 0));
}

void HintPartyCreateWin::on_btn_CreateParty(engine::Ref*, engine::ControlEvent) {
    // adopt takes over the reference from new, so the record is released when this handler ends
    // unless the service retains it. Duration, theme, style and city are still at Party's defaults
    // when it is handed over.
    engine::RefPtr<Party> party = engine::adopt(new Party());
    if (engine::EditBox* name = field(kNameTag)) party->name = name->getText();
    if (engine::EditBox* password = field(kPasswordTag)) party->password = password->getText();
    party->maxPlayerNumber = m_people;
    PartyLogic::create()->createParty(party.get());
}

void HintPartyCreateWin::on_btn_NumberAdd(engine::Ref*, engine::ControlEvent) { setPeople(m_people + 1); }
void HintPartyCreateWin::on_btn_NumberReduce(engine::Ref*, engine::ControlEvent) { setPeople(m_people - 1); }

void HintPartyCreateWin::btn_btn_Close(engine::Ref*, engine::ControlEvent) {
    if (getParent()) removeFromParentAndCleanup(true);  // may release this
}

engine::LabelTTF* HintPartyCreateWin::labelOf(const engine::EditBox* box) const {
    if (!box) return nullptr;
    // Any tag other than kNameTag counts as the password field, so a third field would need its
    // own case here.
    return box->getTag() == kNameTag ? m_nameLabel.get() : m_passwordLabel.get();
}

void HintPartyCreateWin::editBoxEditingDidBegin(engine::EditBox* box) {
    if (engine::LabelTTF* label = labelOf(box); label && box->getText().empty()) label->setVisible(false);
}

void HintPartyCreateWin::editBoxEditingDidEnd(engine::EditBox* box) {
    // The label returns only if the field was left empty; with text in it, the label stays hidden
    // so the two don't overlap.
    if (engine::LabelTTF* label = labelOf(box); label && box->getText().empty()) label->setVisible(true);
}

engine::SEL_CCControlHandler HintPartyCreateWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    using W = HintPartyCreateWin;
    if (target != this) return nullptr;
    // Names and handlers are paired by position, so a new button must take the same place in both
    // lists.
    return NamedHandlers::resolve<W>(
        selectorName, {}, {"on_btn_CreateParty", "on_btn_NumberAdd", "on_btn_NumberReduce", "btn_btn_Close"},
        {&W::on_btn_CreateParty, &W::on_btn_NumberAdd, &W::on_btn_NumberReduce, &W::btn_btn_Close});
}

bool HintPartyCreateWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(bindForm().add("lab_Number", m_number), memberName, node);
}
