// The consecutive-login rewards window: VIP badge, login days, the paged day cells and the claim.
#include "events/UILoginRewardsBgLayer.h"

#include <string>

#include "data/LoginRewardConfig.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "events/UILoginRewardCellNode.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/widgets/PagedScrollLayer.h"

// Runs the modal login-rewards window from the player's login state. Entering it sets the VIP
// badge, the labels and the claim button, then builds the day cells once and opens the page of the
// current login day. Cells, pages and milestone picture come from one array of rows whose order is
// the order of the days shown. The hub's loginRewardsOpen flag goes up in onEnter and down in
// onExit, and both buttons end by removing the window.
UILoginRewardsBgLayer* UILoginRewardsBgLayer::create() { return engine::createAutoreleased<UILoginRewardsBgLayer>(); }

bool UILoginRewardsBgLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UILoginRewardsBgLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool UILoginRewardsBgLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

// Each milestone closes a block of five days and itself gives 0: day 3 gives 2, day 5 gives 0, day
// 6 gives 4, day 10 gives 0 and day 11 gives 4.
int UILoginRewardsBgLayer::daysToMilestone(int loginDays) {
    if (loginDays >= 11) return 15 - loginDays;
    if (loginDays < 6) return 5 - loginDays;
    return 10 - loginDays;
}

void UILoginRewardsBgLayer::onEnter() {
    engine::Layer::onEnter();
    Global* hub = Global::instance();
    const Player& own = hub->ownPlayer;
    const bool vip = own.vip > 0;
    Global::changeSpriteWithPlist(vip ? "dljl_011.png" : "dljl_012.png", m_vipBack.get());
    if (m_vipLevel) m_vipLevel->setVisible(vip);
    if (m_vipReward) m_vipReward->setVisible(vip);
    // The level is part of the frame name, so level 3 asks for "vip_3.png"; at level 0 the sprite
    // is hidden above and keeps its picture.
    if (vip) Global::changeSpriteWithPlist("vip_" + std::to_string(own.vip) + ".png", m_vipLevel.get());
    hub->loginRewardsOpen = true;
    // Goes into the shared frame cache before createCell, because the cells and the milestone
    // picture change their sprites by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("wujianicon.plist");
    // The claim can be pressed only while takeLogin is 0.
    if (m_receive) m_receive->setEnabled(own.takeLogin == 0);
    if (m_day) m_day->setString(std::to_string(own.loginDays));
    if (m_lastDay) m_lastDay->setString(std::to_string(daysToMilestone(own.loginDays)));
    // onEnter runs again if the window is put back into a scene; the kept pager stops a second set
    // of pages from being added.
    if (!m_pager) createCell();
}

void UILoginRewardsBgLayer::onExit() {
    // Lowers the flag however the window leaves the scene, not just through its two buttons.
    Global::instance()->loginRewardsOpen = false;
    engine::Layer::onExit();
}

void UILoginRewardsBgLayer::createCell() {
    // Held to the end of the method, since rowAt captures it by reference and the row pointers
    // below point into it.
    engine::RefPtr<engine::Array> rows = engine::adopt(PlayerLogic::create()->getLogins());
    const engine::Size size = getContentSize();
    // A missing table, an index out of range and an object of another type all give null, which
    // the callers take as "no row".
    auto rowAt = [&rows](int index) -> const LoginRewardConfig* {
        return rows && index >= 0 && static_cast<unsigned>(index) < rows->count()
                   ? dynamic_cast<const LoginRewardConfig*>(rows->objectAtIndex(static_cast<unsigned>(index)))
                   : nullptr;
    };
    auto* pages = engine::Array::create();
    // Row index is page * 5 + k, so the third cell of the second page (page 1, k 2) shows row 7,
    // counted from 0.
    for (int page = 0; page * kCellsPerPage < kCells; ++page) {
        engine::Layer* layer = engine::Layer::create();
        for (int k = 0; k < kCellsPerPage && page * kCellsPerPage + k < kCells; ++k) {
            const LoginRewardConfig* row = rowAt(page * kCellsPerPage + k);
            if (!row) continue;  // a short table: no cell rather than one of another day
            auto* cell = dynamic_cast<UILoginRewardCellNode*>(
                Global::openSubUI(UILoginRewardCellNode::kLayoutFile, UILoginRewardCellNode::kClassName,
                                  UILoginRewardCellNodeLoader::loader(), nullptr));
            if (!cell) continue;
            // Places depend on k alone, so a skipped cell leaves its gap and the others stay put;
            // k 0 sits at about 16% of the width and k 4 at about 70%.
            cell->setPosition(engine::Point(size.width * 0.16113f + k * size.width * 0.135f, size.height * 0.41f));
            cell->initInfo(row);
            layer->addChild(cell);
        }
        // Added even when it got no cells, so the page chosen below exists with a short table too.
        pages->addObject(layer);
    }
    m_pager = PagedScrollLayer::nodeWithLayers(pages, 0);
    if (!m_pager) return;
    addChild(m_pager);
    m_pager->setPosition(engine::Point(size.width / 2, size.height * 0.38f));
    const int days = Global::instance()->ownPlayer.loginDays;
    // Pages follow the milestones: days up to 5 open page 0, 6 to 10 page 1, and 11 or more page
    // 2.
    const int page = days > 10 ? 2 : days > 5 ? 1 : 0;
    m_pager->selectPage(page);
    // The milestone is the last row of the page: page 1 gives index 9, the tenth row. If that row
    // is missing, setFlag leaves the picture alone.
    setFlag(rowAt(page * kCellsPerPage + kCellsPerPage - 1));
    m_pager->setTouchType(true);
}

void UILoginRewardsBgLayer::setFlag(const LoginRewardConfig* row) {
    if (!m_icon || !row) return;
    m_icon->setScale(0.5f);
    // The type decides how the icon is found: type 3 names an image as it stands, the listed
    // others name a plist frame without its extension, and an unlisted type keeps the present
    // picture.
    switch (row->type) {
        case 3: Global::changeSpriteWithImage(row->icon, m_icon.get()); break;
        case 2:
        case 4:
        case 5:
        case 6:
        case 7: Global::changeSpriteWithPlist(row->icon + ".png", m_icon.get()); break;
        default: break;
    }
}

void UILoginRewardsBgLayer::onReceiveRewardsBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global::instance()->loginRewardsOpen = false;
    PlayerLogic::create()->takeLoginReward();
    // Comes last because it may drop the last reference to the window; no member may be touched
    // after it.
    removeFromParentAndCleanup(true);
}

void UILoginRewardsBgLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global::instance()->loginRewardsOpen = false;
    removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler UILoginRewardsBgLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                  const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName,
        {{"onReceiveRewardsBtnClicked", cccontrol_selector(UILoginRewardsBgLayer::onReceiveRewardsBtnClicked)},
         {"onCloseBtnClicked", cccontrol_selector(UILoginRewardsBgLayer::onCloseBtnClicked)}});
}

bool UILoginRewardsBgLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pIconSprite", m_icon)
                            .add("m_pVipRewardBgSprite", m_vipBack)
                            .add("m_pVipLevelSprite", m_vipLevel)
                            .add("m_pVipRewardSprite", m_vipReward)
                            .add("m_pDayLabel", m_day)
                            .add("m_pReceiveRewardsButton", m_receive)
                            .add("m_pCloseBtn", m_close)
                            .add("m_pLastDayLabel", m_lastDay),
                        memberName, node);
}
