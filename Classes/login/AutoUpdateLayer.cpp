// The update window of the version-file update scene: change notes, progress, texts and the game.
#include "login/AutoUpdateLayer.h"

#include <cstdio>
#include <vector>

#include "data/ConfigLogic.h"
#include "engine/actions/Actions.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "login/LoadingByScene.h"
#include "login/LoginNotifications.h"
#include "login/TipGame.h"
#include "login/UpdateContentNode.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalWindows.h"

namespace {
// The place the binding box names for this window.
constexpr const char* kBindingSource = "jni/../../Classes/AutoUpdateLayer";
}  // namespace

// Shows the progress of a resource update and leads from it to the login. The layout's nodes are
// bound first, then onNodeLoaded adds the notes and the bar and arms a timer; that timer or the
// update button runs goStartDownload, which posts kUpdateStart. While the packs load, the setters
// pass texts and percentages to whichever nodes exist. goUpdateEnd then brings up the closing box
// after a delay, and kUpdateOk leads to switch_to_login.
AutoUpdateLayer::AutoUpdateLayer() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(AutoUpdateLayer::switch_to_login),
                                                           LoginNotifications::kUpdateOk, nullptr);
    // The table must be filled before the layout is read, because onAssignCCBMemberVariable only
    // passes each name on to it. A member whose name the layout lacks stays null, which is why the
    // methods test their nodes before use.
    m_bindings.add("oldversionLabel", m_oldVersion)
        .add("updateversionLabel", m_newVersion)
        .add("sizeLabel", m_size)
        .add("progressSprite", m_progressSprite)
        .add("updateContentBtn", m_contentButton)
        .add("tipgameBtn", m_gameButton)
        .add("updateversionBtn", m_updateButton)
        .add("downstateLabel", m_downState)
        .add("dspeedLabel", m_speed)
        .add("jryxSprite", m_enter);
}

AutoUpdateLayer::~AutoUpdateLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

AutoUpdateLayer* AutoUpdateLayer::create() { return engine::createAutoreleased<AutoUpdateLayer>(); }

void AutoUpdateLayer::switch_to_login(engine::Ref*) {
    // The scene changes only when the configuration was read; on failure this window stays on
    // stage.
    if (ConfigLogic::create()->readAllConfig())
        engine::Director::getInstance()->replaceScene(LoadingByScene::scene(LoadingByScene::kLogin));
}

// ---- setters ----

void AutoUpdateLayer::setDownloadState(const std::string& text) {
    if (m_downState) m_downState->setString(text);
}

void AutoUpdateLayer::setDownloadSpeed(const std::string& text) {
    if (m_speed) m_speed->setString(text);
}

void AutoUpdateLayer::setResourceSize(const std::string& text) {
    if (m_size) m_size->setString(text);
}

engine::ProgressTimer* AutoUpdateLayer::getProgressBar() const {
    // The bar is not kept in a member but found by its tag beside the progress sprite. Before
    // onNodeLoaded has added it the result is null, and setDownloadProgressTimer then does
    // nothing.
    if (!m_progressSprite || !m_progressSprite->getParent()) return nullptr;
    return dynamic_cast<engine::ProgressTimer*>(m_progressSprite->getParent()->getChildByTag(kBarTag));
}

UpdateContentNode* AutoUpdateLayer::getNotes() const {
    return dynamic_cast<UpdateContentNode*>(getChildByTag(kNotesTag));
}

void AutoUpdateLayer::setDownloadProgressTimer(float percentage) {
    if (engine::ProgressTimer* bar = getProgressBar()) bar->setPercentage(percentage);
}

void AutoUpdateLayer::setUpdateContentList(engine::Array* lines) {
    if (UpdateContentNode* notes = getNotes()) notes->setContentList(lines);
}

void AutoUpdateLayer::setCurrVersionAndUpdateVersion(const std::string&, const std::string&) {}

// ---- start and end ----

void AutoUpdateLayer::goStartDownload(float) {
    // The game is added before the notice goes out, so it is already in place when an observer of
    // kUpdateStart begins its work.
    onOpenTipGame();
    engine::NotificationCenter::getInstance()->postNotification(LoginNotifications::kUpdateStart);
}

void AutoUpdateLayer::goUpdateEnd() {
    // m_finished stays false during this delay, so isFinished() turns true only together with the
    // closing box.
    scheduleOnce(schedule_selector(AutoUpdateLayer::setUpdataEnd), kEndDelaySeconds);
}

void AutoUpdateLayer::setUpdataEnd(float) {
    GlobalWindows::showMessageBox(
        CommonMessage::createWithMessage("资源更新完毕，是否进入游戏。", LoginNotifications::kUpdateOk, ""));
    m_finished = true;
    if (m_updateButton) {
        m_updateButton->setBackgroundSpriteFrameForState(
            engine::SpriteFrameCache::getInstance()->spriteFrameByName("zdgx_023.png"), engine::kControlStateNormal);
        m_updateButton->setVisible(false);
        m_updateButton->setEnabled(true);
    }
    if (m_enter) m_enter->setVisible(true);
}

// ---- buttons ----

void AutoUpdateLayer::onUpdateContent(engine::Ref*, engine::ControlEvent) {}

void AutoUpdateLayer::onUpdateVersion(engine::Ref* sender, engine::ControlEvent) {
    // Disabled first, so a second press cannot start the download twice; setUpdataEnd enables the
    // button again. The cast also lets a null sender or one of another type pass without harm.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    // Once the update has ended, the same handler goes on to the login instead of downloading
    // again.
    if (m_finished) return switch_to_login();
    // Cancels the automatic start. Without this, a press at 20 s would be followed by the timer at
    // 60 s, which would add a second game and post kUpdateStart again.
    unschedule(schedule_selector(AutoUpdateLayer::goStartDownload));
    goStartDownload();
}

void AutoUpdateLayer::onOpenTipGame(engine::Ref*, engine::ControlEvent) { addChild(TipGame::create(), 1); }

// ---- binding ----

engine::SEL_CCControlHandler AutoUpdateLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onUpdateContent", cccontrol_selector(AutoUpdateLayer::onUpdateContent)},
                       {"onUpdateVersion", cccontrol_selector(AutoUpdateLayer::onUpdateVersion)},
                       {"onOpenTipGame", cccontrol_selector(AutoUpdateLayer::onOpenTipGame)}});
}

bool AutoUpdateLayer::onAssignCCBMemberVariable(engine::Ref*, const char* memberName, engine::Node* node) {
    // The source name, function and line go along with the binding so that the binding box can
    // name this place.
    m_bindings.bind(memberName, node, kBindingSource, __func__, __LINE__);
    // True for any name, even one that is not in the table, so the result does not tell whether a
    // member was bound.
    return true;
}

void AutoUpdateLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Must come before the lookups below: the bar's sprite and the animation frames are found by
    // name in the frame cache.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    UpdateContentNode* notes = UpdateContentNode::create();
    notes->setTag(kNotesTag);
    addChild(notes);

    if (m_progressSprite && m_progressSprite->getParent()) {
        // The layout's sprite only marks the place: it is hidden, and the bar takes over its
        // position and its parent.
        m_progressSprite->setVisible(false);
        if (engine::ProgressTimer* bar =
                engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("zdgx_002.png"))) {
            bar->setType(engine::ProgressTimerType::Bar);
            bar->setPosition(m_progressSprite->getPosition());
            bar->setTag(kBarTag);
            bar->setColor(engine::Color3B(0, 0, 255));
            bar->setPercentage(0);
            // Midpoint x 0 with change rate (1, 0) makes the bar grow from its left edge in width
            // only: at 25 percent the left quarter shows at full height.
            bar->setMidpoint(engine::Point(0, 0));
            bar->setBarChangeRate(engine::Point(1, 0));
            engine::Node* parent = m_progressSprite->getParent();
            parent->addChild(bar, 1);
            // The bar at order 1 would cover labels lying lower in the same parent, so both texts
            // move to order 2. The parent is compared first because a node can reorder only its
            // own children.
            if (m_downState && m_downState->getParent() == parent) parent->reorderChild(m_downState.get(), 2);
            if (m_speed && m_speed->getParent() == parent) parent->reorderChild(m_speed.get(), 2);
        }
    }
    if (m_newVersion) m_newVersion->setString("1.1.5");

    std::vector<engine::SpriteFrame*> frames;
    char name[32];
    for (int i = 1; i <= 18; ++i) {
        // "%.2d" pads to two digits: i = 1 gives "jryx01.png" and i = 18 gives "jryx18.png". Ten
        // characters and the terminator fit well within the buffer. A frame the cache lacks is
        // skipped, which only shortens the animation.
        std::snprintf(name, sizeof name, "jryx%.2d.png", i);
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
            frames.push_back(frame);
    }
    // With all 18 frames at 0.1 s each, one round takes 1.8 s. The sprite is animated from here
    // on, though it is setUpdataEnd that makes sure it is visible.
    if (m_enter && !frames.empty())
        if (engine::Animate* animate = engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, 0.1f)))
            m_enter->runAction(engine::RepeatForever::create(animate));

    // The download starts by itself after a minute if the player does not press the button;
    // onUpdateVersion removes this timer by the same selector.
    scheduleOnce(schedule_selector(AutoUpdateLayer::goStartDownload), kAutoStartSeconds);
}
