// The party member strip.
#include "party/PartyMemberListWin.h"

#include <vector>

#include "data/Player.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/ui/ScrollView.h"
#include "party/PartyMemberItemCell.h"
#include "party/PartyPlayerObject.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Shows the room's guests as a strip of head cells and closes it again through an animation.
// show() reads the window onto the HUD, hands it the calls and its animation manager, and has
// setMemberList() turn the own player and the members into text entries, one per cell. The back
// button plays the quit timeline, and the end of that timeline, reported to this window as the
// manager's delegate, calls back and removes the window. Without a manager the button goes
// straight to that last step.
engine::Dictionary* entry(int id, const std::string& name, int level, const std::string& icon, int vip) {
    engine::Dictionary* e = engine::Dictionary::create();
    e->setObject(engine::String::createWithFormat("%d", id), "id");
    e->setObject(engine::String::create(name), "name");
    e->setObject(engine::String::createWithFormat("%d", level), "level");
    e->setObject(engine::String::create(icon), "icon");
    e->setObject(engine::String::createWithFormat("%d", vip), "vip");
    return e;
}

}  // namespace

PartyMemberListWin::~PartyMemberListWin() { setAnimationManager(nullptr); }

PartyMemberListWin* PartyMemberListWin::create() { return engine::createAutoreleased<PartyMemberListWin>(); }

PartyMemberListWin* PartyMemberListWin::show(engine::Node* hud, engine::Array* members, PartyRoomCalls calls) {
    auto* win = dynamic_cast<PartyMemberListWin*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, PartyMemberListWinLoader::loader(), hud));
    if (!win) return nullptr;
    win->setTag(kTag);
    win->setCalls(std::move(calls));
    win->setAnimationManager(dynamic_cast<engine::AnimationManager*>(win->getUserObject()));
    win->setMemberList(members);
    return win;
}

void PartyMemberListWin::setAnimationManager(engine::AnimationManager* manager) {
    // The delegate is cleared only while it is still this window, so one set by somebody else in
    // the meantime is left alone. Clearing comes before the assignment, which may release the old
    // manager.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

engine::SEL_MenuHandler PartyMemberListWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_MenuHandler>(selectorName, {});
}

engine::SEL_CCControlHandler PartyMemberListWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_MoveBack", cccontrol_selector(PartyMemberListWin::on_btn_MoveBack)}});
}

bool PartyMemberListWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("scr_PartyMemberList", m_list), memberName, node);
}

void PartyMemberListWin::onExit() {
    // Once off the stage the window must get no more timeline callbacks, so it withdraws as
    // delegate here and not just in the destructor.
    setAnimationManager(nullptr);
    TemplateWin::onExit();
}

void PartyMemberListWin::setMemberList(engine::Array* members) {
    const Player& own = GlobalPlayers::get()->ownPlayer;
    // The references keep the entries alive until the cells have been filled from them.
    std::vector<engine::RefPtr<engine::Dictionary>> entries;
    entries.emplace_back(entry(own.id, own.nickname, own.res.level, own.icon, own.vip));
    // A null array leaves the own player alone in the strip, and objects of another type are
    // passed over.
    for (unsigned int i = 0; members && i < members->count(); ++i)
        if (auto* member = dynamic_cast<PartyPlayerObject*>(members->objectAtIndex(i)))
            entries.emplace_back(entry(member->uid, member->name, member->lvl, member->icon, member->vip));
    std::vector<PartyMemberItemCell*> cells;
    // A cell that cannot be read is left out and the later heads close up, so a position in the
    // strip need not match the position in the array.
    for (auto& e : entries)
        if (PartyMemberItemCell* cell = PartyMemberItemCell::open()) {
            cell->setMemberInfo(e.get(), PartyMemberItemCell::kMemberList);
            cells.push_back(cell);
        }
    const float width = m_list ? m_list->getViewSize().width : 0;
    const float c = cells.empty() ? 0 : cells.front()->getContentSize().width;
    // With cells of 96 the limit is 7 x 96 + 16 = 688: a view 660 wide gets 6 slots, one 728 wide
    // gets 7. Exactly 688 still gives 6.
    PartyMemberItemCell::layoutStrip(m_list.get(), cells, width > 7 * c + 16 ? 7 : 6);
}

void PartyMemberListWin::on_btn_MoveBack(engine::Ref*, engine::ControlEvent) {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
    else completedAnimationSequenceNamed("Quit Timeline");
}

void PartyMemberListWin::completedAnimationSequenceNamed(const char* name) {
    // Other timelines end here as well and must not close the window. The null test is needed
    // because a std::string cannot be built from a null pointer.
    if (std::string(name ? name : "") != "Quit Timeline") return;
    // The callback or the removal may drop the last outside reference to the window; this one
    // keeps it alive until the method returns.
    engine::RefPtr<PartyMemberListWin> keep(this);
    if (m_calls.closed) m_calls.closed();
    removeFromParentAndCleanup(true);
}
