// The older VIP window: the own level's privileges beside the next level's and what is left to recharge.
#include "shop/VipInfoWin.h"

#include <cstdio>
#include <string>

#include "data/ConfigLogic.h"
#include "data/VipConfig.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shop/VipRules.h"

namespace {

// Fills the window from the own player's VIP level and recharge progress, then keeps only the two
// scroll marks current. onEnter calls initVipView, which needs the layout's nodes bound by then;
// it sets pictures, texts and bar and has setVipInfo build one label for each privilege line. From
// then on update compares the scroll offsets frame by frame. show does nothing for a null node, so
// callers pass members unchecked.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

std::string levelPicture(int level) { return "img_VIP_Normal_" + std::to_string(level) + ".png"; }

}  // namespace

// The names fill VipWin::Names by position and must keep its order: a swapped pair would still
// compile, but bind a node to the wrong member.
VipInfoWin::VipInfoWin()
    : VipWin({"img_NowVipLV", "img_VipProgressbar", "lab_Exp", "lab_NeedToRecharge", "on_btn_Close", "on_btn_Recharge"},
             kSheet) {}

VipInfoWin* VipInfoWin::create() { return engine::createAutoreleased<VipInfoWin>(); }

void VipInfoWin::onEnter() {
    BaseWin::onEnter();
    // Filled once: the window does not follow later changes while it is open.
    if (!m_bar) initVipView();
    // Paired with the unscheduleUpdate in onExit, so the marks are followed only while the window
    // is on stage.
    scheduleUpdate();
}

void VipInfoWin::onExit() {
    unscheduleUpdate();
    BaseWin::onExit();
}

// Reached when the row of the own level or of the next one is missing.
void VipInfoWin::showTopLevel() {
    show(m_maxContent.get(), false);
    show(m_downTagNext.get(), false);
    show(m_nullRight.get(), false);
    show(m_fullLevel.get(), true);
}

void VipInfoWin::initVipView() {
    const int level = GlobalPlayers::get()->ownPlayer.vip;
    const ConfigLogic* config = ConfigLogic::create();
    const VipConfig* current = config->getVipConfig(level);
    // Without a row the player's own number is still shown: level 12 would ask for
    // img_VIP_Normal_12.png.
    const int shown = current ? current->lv : level;
    GlobalDrawing::changeSpriteWithPlist(levelPicture(shown), m_level.get());
    if (m_nowLevelLabel) m_nowLevelLabel->setString(std::to_string(shown));

    // If the rows of levels 0 to 2 had exp 0, 100 and 500, a level 2 player with 350 recharged
    // would stand at 350 - 100 = 250 of 500: the bar at 50 percent and 25 yuan left.
    const VipRules::Progress p = VipRules::own();
    // The bar stands beside its picture.
    makeBar(m_barPicture ? m_barPicture->getParent() : nullptr, VipRules::percent(p));
    // Two 64-bit numbers take at most 20 characters each; with the separator and the terminator
    // that makes 44.
    char text[64];
    std::snprintf(text, sizeof text, "%lld / %lld", p.progress, p.target);
    if (m_progress) m_progress->setString(text);

    // A level the table does not know is shown as the top one: there is nothing to list for it.
    if (!current) return showTopLevel();
    // Level 0 gets the empty mark in place of a list, then goes on below to show level 1 as the
    // next one.
    if (current->lv == 0) {
        show(m_downTagNow.get(), false);
        show(m_nullRight.get(), true);
        show(m_fullLevel.get(), false);
    } else {
        setVipInfo(current, m_nowList.get(), true);
        if (current->lv == VipRules::kTopLevel) {
            show(m_downTagNext.get(), false);
            show(m_nullRight.get(), false);
            show(m_fullLevel.get(), true);
        } else {
            show(m_nullRight.get(), false);
            show(m_fullLevel.get(), false);
        }
    }
    // Level 9 gives 10 and goes on; level 10 gives 11 and stops before a row 11 is asked for.
    if (level + 1 > VipRules::kTopLevel) {
        show(m_maxContent.get(), false);
        return;
    }
    const VipConfig* next = config->getVipConfig(level + 1);
    if (!next) return showTopLevel();
    GlobalDrawing::changeSpriteWithPlist(levelPicture(next->lv), m_nextLevel.get());
    if (m_nextLevelLabel) m_nextLevelLabel->setString(std::to_string(next->lv));
    // The exp needed to leave a level stands in that level's own row, so p serves here and
    // next->exp is not read.
    if (m_toNext) m_toNext->setString(VipRules::needToRechargeText(p));
    setVipInfo(next, m_nextList.get(), false);
}

void VipInfoWin::setVipInfo(const VipConfig* row, engine::ScrollView* view, bool current) {
    if (!row || !view || !view->getContainer()) return;
    engine::Array* lines = row->descList.get();
    const int n = lines ? static_cast<int>(lines->count()) : 0;
    const engine::Size size = view->getViewSize();
    // A line takes a tenth of the view's height, so ten lines just fill it.
    const float h = size.height / 10;
    const engine::Color3B colour = current ? engine::Color3B(127, 255, 127) : engine::Color3B(255, 255, 127);
    for (int i = 0; i < n; ++i) {
        // An entry that is no string becomes an empty label and keeps its place, so the other
        // lines do not shift.
        const auto* line = dynamic_cast<const engine::String*>(lines->objectAtIndex(static_cast<unsigned int>(i)));
        engine::LabelTTF* label =
            engine::LabelTTF::create(line ? line->getString() : std::string(), "Helvetica", 16 * GlobalDrawing::wScale);
        label->setColor(colour);
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(engine::Point(0, static_cast<float>(n - i - 1) * h));
        view->getContainer()->addChild(label);
    }
    const float height = static_cast<float>(n) * h;
    view->setContentSize(engine::Size(size.width, height));
    // Brings the top of the content to the top of the view. In a view 200 high, 12 lines of 20
    // make 240 and the offset -40; scrolling to the last line brings it to 0.
    view->setContentOffset(engine::Point(0, size.height - height), false);
    show(current ? m_downTagNow.get() : m_downTagNext.get(), height > size.height);
}

void VipInfoWin::update(float) {
    // A negative offset means that content still lies below the view's lower edge; at 0 the end is
    // reached and the mark goes.
    if (m_nowList) show(m_downTagNow.get(), m_nowList->getContentOffset().y < 0);
    if (m_nextList) show(m_downTagNext.get(), m_nextList->getContentOffset().y < 0);
}

void VipInfoWin::closeForRecharge() {
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
    GlobalWindows::showRecharge();
}

bool VipInfoWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(vipMembers()
                            .add("lay_MaxContent", m_maxContent)
                            .add("img_NextVipLV", m_nextLevel)
                            .add("lab_NowRightLevel", m_nowLevelLabel)
                            .add("lab_NextRightLevel", m_nextLevelLabel)
                            .add("scr_NowRightArea", m_nowList)
                            .add("scr_NextRightArea", m_nextList)
                            .add("img_DownTagNow", m_downTagNow)
                            .add("img_DownTagNext", m_downTagNext)
                            .add("img_NullRight", m_nullRight)
                            .add("img_FullLevel", m_fullLevel),
                        memberName, node);
}
