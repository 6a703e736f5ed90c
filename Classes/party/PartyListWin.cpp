// The older party list window, inside the shared frame.
#include "party/PartyListWin.h"

#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "party/HintPartyCreateWin.h"
#include "party/Party.h"
#include "party/PartyListItemWin.h"
#include "party/PartyLogic.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shell/util/ExtUtil.h"

// Runs the list window from a tab or search to the rows. Entering picks the first tab; menuChoose
// and the search button ask PartyLogic for a list, which comes back through loadParty, where the
// old rows go before new ones are laid. The base constructor has registered this window as the
// receiver, so the requests don't name it. onEnter and onExit pair the per-frame update behind the
// mark for further rows.
PartyListWin::PartyListWin() : PartyListPanel("scr_PartyListArea") {
    // The VIP marks of the rows.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("FriendsUI.plist");
    RootWin::selectHelpPage(kHelpPage);
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->replayAnimation();
}

PartyListWin* PartyListWin::create() { return engine::createAutoreleased<PartyListWin>(); }

void PartyListWin::onEnter() {
    engine::Layer::onEnter();
    // The field is kept in m_search, so entering the window again adds no second one.
    if (!m_search && m_searchLabel) {
        m_search = engine::RefPtr<engine::EditBox>(ExtUtil::createEditBox(
            m_searchLabel.get(), engine::EditBoxInputMode::Any, engine::KeyboardReturnType::Done));
        if (m_search) {
            m_search->setDelegate(this);
            // The position set by createEditBox is taken as a world point and converted to this
            // window's space before the box becomes its child.
            m_search->setPosition(convertToNodeSpace(m_search->getPosition()));
            addChild(m_search.get());
        }
    }
    if (m_list) m_list->setDelegate(this);
    // With no button the highlight stays where it is. During the guide the rows are laid before
    // this call returns, so the list must be set up by now.
    menuChoose(nullptr, kAll);
    scheduleUpdate();
}

void PartyListWin::onExit() {
    unscheduleUpdate();
    RootWin::leaveHelpPage();
    engine::Layer::onExit();
}

void PartyListWin::update(float) {
    // The offset is negative while content lies below the view: 900 of content in a view of 600
    // starts at -300 (mark shown) and ends at 0 (mark hidden).
    if (m_moreMark && m_list) m_moreMark->setVisible(m_list->getContentOffset().y < 0);
}

void PartyListWin::menuChoose(engine::Ref* button, int type) {
    auto* pressed = dynamic_cast<engine::Node*>(button);
    if (pressed && m_tabMark && pressed->getParent() && m_tabMark->getParent()) {
        // The button and the highlight may have different parents, so the height goes through
        // world space. The highlight's x stays untouched.
        const engine::Point world = pressed->getParent()->convertToWorldSpace(pressed->getPosition());
        m_tabMark->setPositionY(m_tabMark->getParent()->convertToNodeSpace(world).y);
    }
    PartyLogic::create()->loadPartys(type, "");
}

void PartyListWin::loadParty(engine::Array* parties) {
    if (!m_list) return;
    removePartyCell();
    createPartyCell(parties);
}

void PartyListWin::createPartyCell(engine::Array* parties) {
    layPartyRows<PartyListItemWin, PartyListItemWinLoader>(m_list.get(), parties, kRows);
}

void PartyListWin::on_btn_All(engine::Ref* sender, engine::ControlEvent) { menuChoose(sender, kAll); }
void PartyListWin::on_btn_FriendParty(engine::Ref* sender, engine::ControlEvent) { menuChoose(sender, kFriends); }
void PartyListWin::on_btn_SameCityParty(engine::Ref* sender, engine::ControlEvent) { menuChoose(sender, kSameCity); }

void PartyListWin::on_btn_SearchID(engine::Ref*, engine::ControlEvent) {
    // Type 4 is the search, which has no entry in PartyType. Without a search field the text sent
    // is empty.
    PartyLogic::create()->loadPartys(4, m_search ? m_search->getText() : std::string());
}

void PartyListWin::on_btn_CreateParty(engine::Ref*, engine::ControlEvent) {
    GlobalWindows::openSubUI(kCreateFile, HintPartyCreateWin::kClassName, HintPartyCreateWinLoader::loader(), this);
}

void PartyListWin::on_btn_QuickJoinParty(engine::Ref*, engine::ControlEvent) { PartyLogic::create()->fastJoin(-1); }

void PartyListWin::editBoxEditingDidBegin(engine::EditBox* box) {
    if (box && box->getText().empty() && m_searchLabel) m_searchLabel->setVisible(false);
}

void PartyListWin::editBoxEditingDidEnd(engine::EditBox* box) {
    if (box && box->getText().empty() && m_searchLabel) m_searchLabel->setVisible(true);
}

engine::SEL_CCControlHandler PartyListWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* selectorName) {
    using W = PartyListWin;
    // Names and handlers are paired by position, so a new button needs its entry at the same place
    // in both lists.
    return resolveHandlers<W>(target, selectorName,
                              {"on_btn_All", "on_btn_FriendParty", "on_btn_SameCityParty", "on_btn_SearchID",
                               "on_btn_CreateParty", "on_btn_QuickJoinParty"},
                              {&W::on_btn_All, &W::on_btn_FriendParty, &W::on_btn_SameCityParty, &W::on_btn_SearchID,
                               &W::on_btn_CreateParty, &W::on_btn_QuickJoinParty});
}

void PartyListWin::bindOwn(MemberBindings& table) {
    table.add("img_MenuChoose", m_tabMark).add("lab_InputText", m_searchLabel).add("img_DownTagLeft", m_moreMark);
}
