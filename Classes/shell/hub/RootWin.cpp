// The shared window frame and its content stack.
#include "shell/hub/RootWin.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/NotificationCenter.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/CommonTitleLayer.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/Help.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/Screens.h"

// Keeps a frame with the own player's money around a stack of content nodes. Construction enters
// the frame in the hub's registry, where the static help calls find it, and subscribes it to the
// resource notice, which refreshes the labels through initInfo. addContent and changeContent push
// a node, back pops one and brings the one before it into view, and close empties the stack and
// removes the frame. Layout members are bound by name after construction, so the code that uses
// them checks for null first.
RootWin::RootWin() {
    GlobalRegistry::get()->rootWin = this;
    engine::NotificationCenter::getInstance()->addObserver(this, kResourceUpdate, [this](engine::Ref*) { initInfo(); });
}

RootWin::~RootWin() {
    // The observer's callback captures this, so it must not outlive the frame.
    engine::NotificationCenter::getInstance()->removeObserver(this, kResourceUpdate);
    GlobalRegistry::clearEntry(GlobalRegistry::get()->rootWin, this);
}

RootWin* RootWin::create() { return engine::createAutoreleased<RootWin>(); }

namespace {
constexpr const char* kFrameFile = "frm_CommonTitle.ccbi";
constexpr const char* kFrameClass = "CommonTitleLayer";
}  // namespace

RootWin* RootWin::open(engine::Node* parent) {
    // The cast gives null when the opened node is not a RootWin, so callers must check the result.
    return dynamic_cast<RootWin*>(GlobalWindows::openSubUI(kFrameFile, kFrameClass, RootWinLoader::loader(), parent));
}

engine::Node* RootWin::openTitleBar(engine::Node* parent) {
    // Same file and class name as open(), but the other loader builds a CommonTitleLayer, so the
    // result is not a RootWin and never becomes the registry's frame.
    return GlobalWindows::openSubUI(kFrameFile, kFrameClass, CommonTitleLayerLoader::loader(), parent);
}

bool RootWin::init() {
    if (!engine::Layer::init()) return false;
    m_contents.clear();
    setTouchEnabled(true);
    return true;
}

void RootWin::onEnter() {
    engine::Layer::onEnter();
    initInfo();
    // Every entry starts with the help button hidden, so a selectHelpPage call made before the
    // frame enters is undone here and has to come afterwards.
    setHelpBtnState(false);
}

void RootWin::onExit() {
    // The delegate is cleared only while it is still this frame; one set by other code in the
    // meantime stays.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager.reset();
    engine::Layer::onExit();
}

void RootWin::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool RootWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::SEL_CCControlHandler RootWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Back", cccontrol_selector(RootWin::on_btn_Back)},
                       {"on_btn_Recharge", cccontrol_selector(RootWin::on_btn_Recharge)},
                       {"on_btn_Close", cccontrol_selector(RootWin::on_btn_Close)},
                       {"on_btn_Help", cccontrol_selector(RootWin::on_btn_Help)}});
}

bool RootWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // The table is built anew for each call and holds references to this frame's fields, so it
    // must not be kept beyond the call.
    return BIND_MEMBERS(MemberBindings()
                            .add("btn_Back", m_back)
                            .add("lab_Coins", m_coins)
                            .add("lab_Integral", m_points)
                            .add("lab_Cash", m_cash)
                            .add("btn_Help", m_help)
                            .add("img_Help1", m_helpMarks[0])
                            .add("img_Help2", m_helpMarks[1])
                            .add("img_Help3", m_helpMarks[2])
                            .add("lay_Content", m_contentArea),
                        memberName, node);
}

std::string RootWin::formatAmount(int amount) {
    char text[32];
    // The division cuts off rather than rounds: 99999 stays "99999", 100000 becomes "10万" and
    // 199999 becomes "19万". Negative amounts take the first branch and are printed in full.
    if (amount < 100000) std::snprintf(text, sizeof text, "%d", amount);
    else std::snprintf(text, sizeof text, "%d万", amount / 10000);
    return text;
}

std::string RootWin::lookHelpKey() {
    char key[48];
    // One key per player, so accounts on the same device keep separate marks; player 7 gets
    // "isLookHelp7".
    std::snprintf(key, sizeof key, "isLookHelp%d", GlobalPlayers::get()->ownPlayer.id);
    return key;
}

void RootWin::initInfo() {
    checkBackButton();
    const PlayerRes& res = GlobalPlayers::get()->ownPlayer.res;
    if (m_coins) m_coins->setString(formatAmount(res.coins));
    if (m_cash) m_cash->setString(formatAmount(res.cash));
    // Party points are printed in full, without the shortening the other two amounts get.
    if (m_points) m_points->setString(std::to_string(res.partyPoint));
}

void RootWin::addContent(engine::Node* node) {
    if (!node || node->getParent()) return;
    // Only a node whose child tagged 1 is a Layer is repositioned; other contents keep the place
    // they came with.
    if (dynamic_cast<engine::Layer*>(node->getChildByTag(1))) {
        // Contents drawn for the 768-high design sit in the middle of a taller or shorter window.
        float areaHeight = m_contentArea ? m_contentArea->getContentSize().height : 0.0f;
        // With a window 960 high and a content area of 768, 192 is free and the children move to y
        // 96. Without a content area the whole window height counts as free.
        float freeHeight = engine::Director::getInstance()->getWinSize().height - areaHeight;
        for (int tag : {1, 2, 3})
            if (engine::Node* child = node->getChildByTag(tag); child && GlobalDrawing::scale != 1.0f)
                child->setPositionY(freeHeight / 2);
    }
    // The content shown before is not taken off here, so both stay children with the same tag;
    // changeContent removes the old one first.
    addChild(node, 0, kContentTag);
    m_contents.emplace_back(node);
    checkBackButton();
}

engine::Node* RootWin::getContent() const {
    if (m_contents.empty()) return nullptr;
    engine::Node* top = m_contents.back().get();
    // The top entry may have been taken off the frame by other code while still on the stack, in
    // which case nothing counts as shown.
    return top->getParent() == this ? top : nullptr;
}

void RootWin::changeContent(engine::Node* node) {
    if (!node || node->getParent()) return;
    // Kept on the stack without cleanup, so back can show it again as it was.
    if (engine::Node* shown = getContent()) removeChild(shown, false);
    addContent(node);
}

void RootWin::back() {
    if (m_contents.empty()) {
        close();
        return;
    }
    // The entry popped is the one removed: after two adds both contents are children tagged 2, and
    // removing the first child of that tag would drop the earlier one and leave the popped one shown.
    engine::RefPtr<engine::Node> popped = std::move(m_contents.back());
    // popped now holds the stack's reference, which keeps the node alive while it is taken off the
    // frame.
    m_contents.pop_back();
    if (popped->getParent() == this) removeChild(popped.get(), true);
    // Popping the last content leaves the frame open and empty; only a further back() closes it.
    if (!m_contents.empty()) {
        engine::Node* previous = m_contents.back().get();
        // A content replaced through changeContent has no parent and is added again; one covered
        // by a second addContent is still a child and must not be added twice.
        if (!previous->getParent()) addChild(previous, 0, kContentTag);
        checkBackButton();
    }
}

void RootWin::close() {
    // Releases the contents that only the stack still holds; the shown one is also a child of the
    // frame and goes with it.
    m_contents.clear();
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void RootWin::checkBackButton() {
    if (!m_back) return;
    bool shown = m_contents.size() > 1;
    m_back->setVisible(shown);
    m_back->setEnabled(shown);
}

void RootWin::setHelpBtnState(bool shown) {
    if (m_help) {
        m_help->setEnabled(shown);
        m_help->setVisible(shown);
    }
    // Read again on every call, so the marks follow a help page opened earlier the next time the
    // button state is set.
    bool seen = engine::UserDefault::getInstance()->getBoolForKey(lookHelpKey(), false);
    for (const auto& mark : m_helpMarks)
        if (mark) mark->setVisible(seen ? false : shown);
}

void RootWin::selectHelpPage(int page) {
    Help::s_iIndex = page;
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->setHelpBtnState(true);
}

void RootWin::leaveHelpPage() {
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->setHelpBtnState(false);
}

void RootWin::setAnimationManager(engine::AnimationManager* manager) {
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

void RootWin::replayAnimation() {
    // There is no manager before setAnimationManager, nor after onExit has dropped it.
    if (!m_animationManager) return;
    for (const auto& sequence : m_animationManager->getSequences())
        if (sequence.name == kDefaultTimeline)
            return m_animationManager->runAnimationsForSequenceNamed(kDefaultTimeline);
}

void RootWin::on_btn_Back(engine::Ref*, engine::ControlEvent) { back(); }

void RootWin::on_btn_Recharge(engine::Ref*, engine::ControlEvent) {
    // Keeps the frame alive through both calls, so that close() has a valid object even if opening
    // the recharge window takes the frame down.
    engine::RefPtr<RootWin> protector(this);
    GlobalWindows::showRecharge();
    close();
}

void RootWin::on_btn_Close(engine::Ref*, engine::ControlEvent) { close(); }

void RootWin::on_btn_Help(engine::Ref*, engine::ControlEvent) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(lookHelpKey(), true);
    // Written out at once, so that the mark is kept if the game ends soon after.
    settings->flush();
    // Outside the club (no club scene) the page goes on the running scene, so the button still shows it.
    engine::Node* parent = Screens::get().clubScene();
    if (!parent) parent = engine::Director::getInstance()->getRunningScene();
    GlobalWindows::openSubUI("frm_Help.ccbi", "HelpLayer", HelpLoader::loader(), parent);
}
