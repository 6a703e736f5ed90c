// The popup over a hired friend in the own club: soothe, punish or dismiss.
#include "staff/GuyongOneBtn.h"

#include "club/ClubCrowd.h"
#include "club/ClubFloor.h"
#include "data/PlayerLogic.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "staff/GuyongTwoBtn.h"

// Turns a tap on one of three buttons into a gesture popup or a dismissal of the employee given by
// setNeighbor. The layout reader fills the button fields and finds the handlers by name, and
// setNeighbor has to run before a tap for it to act on anyone. Soothing and punishing share
// openGestures, which hands the employee on to a child popup. Dismissing starts the request with
// the stored post and then has the role controller close the popup.
GuyongOneBtn* GuyongOneBtn::create() { return engine::createAutoreleased<GuyongOneBtn>(); }

GuyongOneBtn::~GuyongOneBtn() = default;

engine::SEL_CCControlHandler GuyongOneBtn::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(selectorName,
                                                        {{"onAnfu", cccontrol_selector(GuyongOneBtn::onAnfu)},
                                                         {"onChengfa", cccontrol_selector(GuyongOneBtn::onChengfa)},
                                                         {"onJieGu", cccontrol_selector(GuyongOneBtn::onJieGu)}});
}

bool GuyongOneBtn::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("chengfaBtn", m_punish).add("anfuBtn", m_soothe).add("jieguBtn", m_fire),
                        memberName, node);
}

// A null name becomes an empty string, which matches no button and gives null; a known name also
// gives null while its button is unbound.
engine::ControlButton* GuyongOneBtn::getButton(const char* member) const {
    const std::string name = member ? member : "";
    if (name == "chengfaBtn") return m_punish.get();
    if (name == "anfuBtn") return m_soothe.get();
    if (name == "jieguBtn") return m_fire.get();
    return nullptr;
}

void GuyongOneBtn::setNeighbor(Neighbor* employee, int post) {
    m_employee = employee;
    m_post = post;
}

void GuyongOneBtn::buttonOff(bool enabled) {
    for (engine::ControlButton* button : {m_punish.get(), m_soothe.get(), m_fire.get()})
        if (button) button->setEnabled(enabled);
}

void GuyongOneBtn::openGestures(const char* file, const char* className) {
    buttonOff(false);
    if (engine::Node* panel = getChildByTag(kPanelTag)) panel->setVisible(false);
    auto* gestures =
        dynamic_cast<GuyongTwoBtn*>(GlobalWindows::openSubUI(file, className, GuyongTwoBtnLoader::loader(), this));
    // The cast gives null when no GuyongTwoBtn was opened. The child ignores its gesture taps
    // until it has an employee, so the hand-over belongs right here.
    if (gestures) gestures->setNeighbor(m_employee.get());
}

void GuyongOneBtn::onAnfu(engine::Ref*, engine::ControlEvent) {
    openGestures(GuyongTwoBtn::kSootheFile, GuyongTwoBtn::kSootheClass);
}

void GuyongOneBtn::onChengfa(engine::Ref*, engine::ControlEvent) {
    openGestures(GuyongTwoBtn::kPunishFile, GuyongTwoBtn::kPunishClass);
}

// Without an employee no dismissal starts, but the popup still closes.
void GuyongOneBtn::onJieGu(engine::Ref*, engine::ControlEvent) {
    buttonOff(false);
    if (m_employee)
        PlayerLogic::create()->fireFriendStart(m_employee->id, m_post, m_employee->level, m_employee->nickName);
    // May release this popup: nothing of it is touched after.
    if (ClubFloor* items = GlobalRegistry::get()->clubFloor) items->getRoleControll()->closeHdBtn();
}
