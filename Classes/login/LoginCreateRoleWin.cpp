// The character creation window of an account without a character.
#include "login/LoginCreateRoleWin.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "login/LoginChooseRoleCell.h"
#include "login/LoginLayout.h"
#include "login/RoleCarousel.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

namespace {
// Runs the character creation screen: a column of head pictures to scroll, a choice of sex and a
// name box, whose values go out together in one request. The end of "Default Timeline" resets the
// scroll state, measures the head layer and only then builds cells and name box. Touches shift the
// cells directly and pick m_index on release, after which the scheduled move_callback eases the
// cells into place. A "stc_login_create_fail" notification closes the wait window and gives the
// name box back.
constexpr const char* kCreateFail = "stc_login_create_fail";
}

// The array exists, though empty, from the start, because touches and the scheduled callback read
// m_cells without a null check and may come before the timeline has built the cells.
LoginCreateRoleWin::LoginCreateRoleWin() : m_cells(engine::Array::create()) {
    schedule(schedule_selector(LoginCreateRoleWin::move_callback), 1.0f / 30.0f);
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(LoginCreateRoleWin::setInfoError),
                                                           kCreateFail, nullptr);
}

LoginCreateRoleWin::~LoginCreateRoleWin() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

LoginCreateRoleWin* LoginCreateRoleWin::create() { return engine::createAutoreleased<LoginCreateRoleWin>(); }

bool LoginCreateRoleWin::init() {
    if (!TemplateWin::init()) return false;
    GlobalWindows::closeWaitWin();
    // The carousel's pictures; the login sheets do not carry them.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // One frame name stands for the whole sheet: if it is cached already, the plist is not loaded
    // again.
    if (!frames->hasSpriteFrame("head101.png")) frames->addSpriteFramesWithFile("PersonHeadImage.plist");
    return true;
}

void LoginCreateRoleWin::setAnimationManager(engine::AnimationManager* manager) {
    // The old manager is detached before the assignment below may release it, and only if this
    // window is still its delegate, so that a delegate set by someone else stays.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

void LoginCreateRoleWin::onExit() {
    TemplateWin::onExit();
    // The manager lives on with the layout's root; it must not call a window that left.
    setAnimationManager(nullptr);
}

void LoginCreateRoleWin::registerWithTouchDispatcher() { registerAsModal(1); }

LoginChooseRoleCell* LoginCreateRoleWin::cellAt(unsigned index) const {
    // The static_cast relies on initRoleView being the one place that fills the array. An index
    // past the end gives null, and so does count() - 1 on an empty array, which wraps to a huge
    // unsigned value.
    return index < m_cells->count() ? static_cast<LoginChooseRoleCell*>(m_cells->objectAtIndex(index)) : nullptr;
}

void LoginCreateRoleWin::completedAnimationSequenceNamed(const char* name) {
    // A string_view must not be built from a null pointer, so a null name is treated as an empty
    // one and matches no timeline.
    const std::string_view timeline(name ? name : "");
    if (timeline == "Quit Timeline") {
        if (m_nameBox) m_nameBox->setText("");
        return;
    }
    if (timeline != "Default Timeline") return;
    // A zero m_step tells initRoleView to measure the first cell again; a mere change of sex
    // leaves it set and reuses the spacing.
    m_step = m_spacing = 0;
    m_downPoint = m_movePoint = m_upPoint = engine::Point();
    m_dragDelta = 0;
    m_dragging = m_settling = false;
    m_index = 0;
    if (m_headLayer) {
        // The layer's y is the centre line and half its height the reach on either side. With y
        // 300 and height 400 the bounds are 100 and 500. These must be set before initRoleView,
        // which places and scales the cells by them.
        const float y = m_headLayer->getPositionY();
        const float half = m_headLayer->getContentSize().height / 2;
        m_centreY = static_cast<int>(y);
        m_lowerY = static_cast<int>(y - half);
        m_upperY = static_cast<int>(y + half);
    }
    m_cells = engine::Array::create();
    if (m_womanBack) m_womanBack->setOpacity(0);
    if (m_manBack) m_manBack->setOpacity(255);
    initRoleView(m_sex);
    initEditBox();
}

void LoginCreateRoleWin::initRoleView(Gender sex) {
    if (!m_headLayer) return;
    // The layer's children and m_cells must list the same cells, so both are emptied together, and
    // the choice returns to the first head.
    m_headLayer->removeAllChildrenWithCleanup(true);
    m_cells->removeAllObjects();
    m_index = 0;
    const float x = m_headLayer->getPositionX();
    char head[32];
    for (int i = 0; i < kHeadCount; ++i) {
        auto* cell = dynamic_cast<LoginChooseRoleCell*>(
            GlobalWindows::openSubUI(LoginChooseRoleCell::kLayoutFile, LoginChooseRoleCell::kClassName,
                                     LoginChooseRoleCellLoader::loader(), nullptr));
        // On failure the cells built so far stay, so there may be fewer than kHeadCount; the touch
        // and settle code therefore counts m_cells instead of using the constant.
        if (!cell) {
            engine::logText(engine::LogLevel::Error, "cell_HeadPicChoose.ccbi cannot be read");
            return;
        }
        // The sex gives the hundreds and the place the rest: for a sex value of 1 the names run
        // from head101.png to head116.png.
        std::snprintf(head, sizeof head, "head%d.png", static_cast<int>(sex) * 100 + i + 1);
        cell->setRoleInfo(head);
        if (m_step == 0) {
            m_spacing = RoleCarousel::spacingFor(cell->getContentSize().height);
            m_step = RoleCarousel::stepFor(m_spacing);
        }
        // Fetched before the new cell is added, so it is the one above it, or null for the first
        // cell, which then goes to the centre line. With centre 300 and spacing 80 the cells start
        // at 300, 220, 140 and so on downwards.
        const LoginChooseRoleCell* previous = cellAt(m_cells->count() - 1);
        m_cells->addObject(cell);
        m_headLayer->addChild(cell);
        cell->setPosition(
            x, previous ? previous->getPositionY() - static_cast<float>(m_spacing) : static_cast<float>(m_centreY));
        // Called after addChild, since the drawing order is set through the parent. The array is
        // still filling, so the full count is passed in its place.
        set_Cell_Scale_Depth(cell, kHeadCount);
    }
}

void LoginCreateRoleWin::set_Cell_Scale_Depth(LoginChooseRoleCell* cell, int count) {
    if (!cell) return;
    const float y = cell->getPositionY();
    const float scale = RoleCarousel::scaleAt(y, m_centreY, m_lowerY, m_upperY);
    cell->setScale(scale);
    const int level = RoleCarousel::levelAt(y, m_centreY, m_step);
    // The sign of the level is dropped, so cells above and below the centre are ordered alike:
    // with 16 cells, level 0 gets order 16 and levels 2 and -2 both get 14. The centre cell thus
    // lies on top.
    if (engine::Node* parent = cell->getParent()) parent->reorderChild(cell, count - std::abs(level));
    if (engine::Node* light = cell->getHeadLight()) light->setVisible(level == 0);
    const int shade = RoleCarousel::shadeFor(scale);
    if (engine::Sprite* picture = cell->getHeadPic()) {
        // The same shade serves as opacity and grey value. The mask keeps the low byte and does
        // not clamp, so 256 would turn into 0; shadeFor has to stay within 0 to 255.
        picture->setOpacity(static_cast<unsigned char>(shade & 0xff));
        const auto grey = static_cast<unsigned char>(shade & 0xff);
        picture->setColor(engine::Color3B(grey, grey, grey));
    }
}

bool LoginCreateRoleWin::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    m_downPoint = touch->getLocation();
    // A zero m_movePoint means that no move has come yet; ccTouchMoved tests for it.
    m_movePoint = m_upPoint = engine::Point();
    m_dragging = true;
    // A new touch stops a settling run, otherwise move_callback would pull the cells against the
    // finger.
    m_settling = false;
    m_dragDelta = 0;
    return true;
}

void LoginCreateRoleWin::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!m_dragging) return;
    const engine::Point location = touch->getLocation();
    const bool first = m_movePoint.x == 0 && m_movePoint.y == 0;
    // The first move is measured from the touch-down point, later ones from the move before. Down
    // at 200, then 210 and 225, gives 10 and 15. Only the last difference is kept for the release.
    m_dragDelta = location.y - (first ? m_downPoint.y : m_movePoint.y);
    const int count = static_cast<int>(m_cells->count());
    for (int i = 0; i < count; ++i) {
        LoginChooseRoleCell* cell = cellAt(i);
        cell->setPositionY(cell->getPositionY() + m_dragDelta);
        set_Cell_Scale_Depth(cell, count);
    }
    m_movePoint = location;
}

void LoginCreateRoleWin::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!m_dragging) return;
    m_upPoint = touch->getLocation();
    // Must run before the points and the delta are cleared below. The present index goes in as the
    // starting place, and the result is the new one.
    m_index = RoleCarousel::flingIndex(m_downPoint.y, m_upPoint.y, m_dragDelta, m_step, m_index,
                                       static_cast<int>(m_cells->count()));
    m_downPoint = m_movePoint = m_upPoint = engine::Point();
    m_dragging = false;
    // Set even if the index did not change, because the dragged cells still have to return to
    // their places.
    m_settling = true;
    m_dragDelta = 0;
}

void LoginCreateRoleWin::move_callback(float) {
    if (!m_settling) return;
    const int count = static_cast<int>(m_cells->count());
    // Settled once every cell rests: the first cell to arrive would leave the others, the chosen one
    // among them, off their places.
    bool arrived = true;
    for (int i = 0; i < count; ++i) {
        LoginChooseRoleCell* cell = cellAt(i);
        // The chosen cell belongs on the centre line, earlier ones above it and later ones below.
        // With centre 300, step 80 and index 2, cell 0 aims at 460, cell 2 at 300 and cell 3 at
        // 220.
        const float target = static_cast<float>(m_centreY + (m_index - i) * m_step);
        const RoleCarousel::Settle next = RoleCarousel::settleStep(cell->getPositionY(), target);
        cell->setPositionY(next.y);
        arrived = arrived && next.arrived;
        set_Cell_Scale_Depth(cell, count);
    }
    if (arrived) m_settling = false;
}

void LoginCreateRoleWin::initEditBox() {
    // The box is made once and survives a replay of the timeline. Without a label editBoxOver
    // returns null, which is why each use of m_nameBox is guarded.
    if (m_nameBox) return;
    m_nameBox = LoginLayout::editBoxOver(m_nameLabel.get(), "请输入角色名", false, this, this);
}

void LoginCreateRoleWin::on_btn_Man(engine::Ref*, engine::ControlEvent) {
    // A tap on the sex already chosen must not rebuild the cells, which would throw the scroll
    // position away.
    if (m_sex == GenderMan) return;
    m_sex = GenderMan;
    if (m_womanBack) m_womanBack->setOpacity(0);
    if (m_manBack) m_manBack->setOpacity(255);
    initRoleView(GenderMan);
}

void LoginCreateRoleWin::on_btn_Woman(engine::Ref*, engine::ControlEvent) {
    if (m_sex == GenderWoman) return;
    m_sex = GenderWoman;
    if (m_womanBack) m_womanBack->setOpacity(255);
    if (m_manBack) m_manBack->setOpacity(0);
    initRoleView(GenderWoman);
}

void LoginCreateRoleWin::on_btn_EnterGame(engine::Ref*, engine::ControlEvent) {
    // The sign is tested before the cast to unsigned; cellAt then covers an index past the end,
    // and a missing cell leaves the head name empty.
    const LoginChooseRoleCell* cell = m_index >= 0 ? cellAt(static_cast<unsigned>(m_index)) : nullptr;
    const std::string head = cell ? cell->getHeadName() : std::string();
    const std::string sex = m_sex == GenderMan ? "1" : "0";
    const std::string name = m_nameBox ? m_nameBox->getText() : std::string();
    // The typed name is an argument, never the format.
    engine::log(engine::LogLevel::Info, "头像:%s  性别:%s  名字:%s", head.c_str(), sex.c_str(), name.c_str());
    // The box is put away before either outcome, the empty name included; setInfoError is what
    // brings it back.
    if (m_nameBox) {
        m_nameBox->setVisible(false);
        m_nameBox->setEnabled(false);
    }
    if (name.empty()) {
        GlobalWindows::showMsgBox("资料填写错误", kCreateFail);
        return;
    }
    GlobalWindows::openWaitWin("角色创建中");
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(head), "head");
    params->setObject(engine::String::create(name), "nickname");
    params->setObject(engine::String::create(sex), "gender");
    PlayerLogic::create()->setInfo(params);
}

// Undoes what on_btn_EnterGame did to the screen, so the player can correct the name and try
// again. The chosen head and sex are left alone.
void LoginCreateRoleWin::setInfoError(engine::Ref*) {
    GlobalWindows::closeWaitWin();
    if (!m_nameBox) return;
    m_nameBox->setVisible(true);
    m_nameBox->setEnabled(true);
}

engine::SEL_CCControlHandler LoginCreateRoleWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_EnterGame", cccontrol_selector(LoginCreateRoleWin::on_btn_EnterGame)},
                       {"on_btn_Man", cccontrol_selector(LoginCreateRoleWin::on_btn_Man)},
                       {"on_btn_Woman", cccontrol_selector(LoginCreateRoleWin::on_btn_Woman)}});
}

bool LoginCreateRoleWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Only names addressed to this window as target are bound; others are reported as not handled.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lay_HeadPicChoose", m_headLayer)
                            .add("img_ManBack", m_manBack)
                            .add("img_WomanBack", m_womanBack)
                            .add("lab_NameInput", m_nameLabel),
                        memberName, node);
}

engine::EditBox* LoginCreateRoleWin::editBoxNamed(std::string_view labelName) const {
    return labelName == "lab_NameInput" ? m_nameBox.get() : nullptr;
}
