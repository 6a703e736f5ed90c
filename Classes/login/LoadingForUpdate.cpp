// The update panel of the login window: resource pack download and unpacking progress.
#include "login/LoadingForUpdate.h"

#include <cstdio>
#include <string_view>

#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "login/GateLogic.h"
#include "login/LoginNotifications.h"
#include "login/download_manager.h"
#include "net/JsonDictCodec.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

// Drives a panel that offers an update, starts its download and shows the progress until it closes
// or leads back to the gate. initUpdateInfo fills in the offer and locks the button, the end of
// the default timeline unlocks it, and a tap hands the packs to GateLogic. From then on the
// download talks to the panel through four notifications. Progress and completion only replace
// m_record, which updateTest takes once a second to refresh the labels and bar or to finish;
// unpacking and failure notices change the display at once.
LoadingForUpdate::LoadingForUpdate() {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(LoadingForUpdate::updateDownloadInfo),
                        LoginNotifications::kDownloadFileUdpate, nullptr);
    center->addObserver(this, callfuncO_selector(LoadingForUpdate::loadingOver), LoginNotifications::kDownloadFileOver,
                        nullptr);
    center->addObserver(this, callfuncO_selector(LoadingForUpdate::unzip), LoginNotifications::kDownloadFileUnzip,
                        nullptr);
    center->addObserver(this, callfuncO_selector(LoadingForUpdate::downloadFailed), GateLogic::kDownloadFailed,
                        nullptr);
    engine::Director::getInstance()->getScheduler()->scheduleSelector(schedule_selector(LoadingForUpdate::updateTest),
                                                                      this, 1.0f, false);
}

// Registration lasts from construction to destruction, not from onEnter to onExit, so an observer
// or timer added in the constructor must be undone here or it could call a panel that is gone.
LoadingForUpdate::~LoadingForUpdate() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(schedule_selector(LoadingForUpdate::updateTest),
                                                                        this);
}

LoadingForUpdate* LoadingForUpdate::create() { return engine::createAutoreleased<LoadingForUpdate>(); }

void LoadingForUpdate::setAnimationManager(engine::AnimationManager* manager) {
    // The old manager is detached before the assignment below lets go of it, and only if this
    // panel is still its delegate, so a delegate set by someone else stays in place.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

// Touches on the panel never reach the login window under it.
void LoadingForUpdate::registerWithTouchDispatcher() { registerAsModal(1); }

void LoadingForUpdate::onExit() {
    TemplateWin::onExit();
    setAnimationManager(nullptr);
}

// The pointer is kept without ownership and read again by setUpdateInfo and on_btn_Update, so the
// GateInfo must outlive its use here. With null the labels stay as they are and a later tap starts
// no download.
void LoadingForUpdate::initUpdateInfo(GateInfo* info) {
    m_gateInfo = info;
    if (m_update) m_update->setEnabled(false);
    if (!info) return;
    char text[64];
    if (m_version) m_version->setString(info->version);
    std::snprintf(text, sizeof text, "[%dMB]", info->megabytes);
    if (m_size) m_size->setString(text);
    std::snprintf(text, sizeof text, "预计更新%d分钟", info->minutes);
    if (m_time) m_time->setString(text);
    // With m_bar already set, a second call refreshes the texts but adds no second bar.
    if (!m_barPicture || !m_textLayer || !m_textLayer->getParent() || m_bar) return;
    m_bar = engine::ProgressTimer::create(m_barPicture.get());
    if (!m_bar) return;
    m_bar->setType(engine::ProgressTimerType::Bar);
    m_bar->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Midpoint x 0 with change rate (1, 0) makes the bar grow from its left edge, in width only.
    m_bar->setMidpoint(engine::Point(0, 0));
    m_bar->setBarChangeRate(engine::Point(1, 0));
    m_bar->setScale(1);
    m_bar->setPosition(m_textLayer->getPosition());
    engine::Node* parent = m_textLayer->getParent();
    parent->addChild(m_bar.get(), 1);
    m_barPicture->setVisible(false);
    parent->reorderChild(m_textLayer.get(), 2);
}

// Two passes are needed because y grows upwards: the first row's position is the total height,
// known only after every label is measured. At scale 1, labels 20 and 40 high give a total of 76
// with their gaps of 8, so their tops are placed at 76 and 48.
void LoadingForUpdate::setUpdateInfo() {
    if (!m_notes || !m_gateInfo || !m_notes->getContainer()) return;
    engine::RefPtr<engine::String> source(engine::String::create(m_gateInfo->notes));
    engine::Array* lines = JsonDictCodec::deserializeAsStrForArray(source.get());
    const float gap = 8 * Global::wScale, margin = 18 * Global::wScale;
    const engine::Size view = m_notes->getViewSize();
    std::vector<engine::LabelTTF*> labels;
    float total = 0;
    for (unsigned int i = 0; lines && i < lines->count(); ++i) {
        auto* line = dynamic_cast<engine::String*>(lines->objectAtIndex(i));
        if (!line) continue;
        engine::LabelTTF* label =
            engine::LabelTTF::create(line->getString(), "Helvetica", 16 * Global::wScale,
                                     engine::Size(view.width - 2 * margin, 0), engine::TextHAlignment::Left);
        label->setColor(engine::Color3B(0, 255, 255));
        label->setAnchorPoint(engine::Point(0, 1));
        label->setTag(static_cast<int>(i));
        m_notes->getContainer()->addChild(label);
        total += label->getContentSize().height + gap;
        labels.push_back(label);
    }
    m_notes->setContentSize(engine::Size(view.width, total));
    // Puts the top of the list at the top of the view: a view 300 high with 500 of notes gets
    // offset -200.
    m_notes->setContentOffset(engine::Point(0, view.height - total), false);
    float y = total;
    for (engine::LabelTTF* label : labels) {
        label->setPosition(engine::Point(margin, y));
        y -= label->getContentSize().height + gap;
    }
}

void LoadingForUpdate::completedAnimationSequenceNamed(const char* name) {
    const std::string_view timeline(name);
    if (timeline == "Default Timeline") {
        if (m_update) m_update->setEnabled(true);
        setUpdateInfo();
    } else if (timeline == "UpdateComplete Timeline") {
        // Removal may drop the last reference to the panel; this one keeps it alive until the
        // method returns.
        engine::RefPtr<LoadingForUpdate> self(this);
        removeFromParentAndCleanup(true);
    }
}

void LoadingForUpdate::on_btn_Update(engine::Ref*, engine::ControlEvent) {
    if (m_failed) {
        // The gate offers what is still missing again; a partial pack resumes.
        Global::toGate();
        return;
    }
    if (!m_gateInfo) return;
    // One download per panel: a second tap while it runs sends nothing more.
    if (m_update) m_update->setEnabled(false);
    GateLogic::create()->startDownload(m_gateInfo->packs.get(), Global::instance()->assetUrl, "0.0.0");
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Update Timeline");
}

// A newer record overwrites one not yet polled, so the display can skip steps but no queue builds
// up. Objects of another type are ignored.
void LoadingForUpdate::updateDownloadInfo(engine::Ref* record) {
    if (auto* info = dynamic_cast<FileInfo*>(record)) m_record = info;
}

// Completion goes through m_record too, so the closing steps run in the next updateTest call
// rather than inside the notification.
void LoadingForUpdate::loadingOver(engine::Ref*) {
    engine::RefPtr<FileInfo> info(FileInfo::create());
    info->finished = true;
    m_record = info;
}

void LoadingForUpdate::unzip(engine::Ref*) {
    if (m_bar) m_bar->setPercentage(100);
    if (m_percent) m_percent->setVisible(false);
    if (m_speed) m_speed->setVisible(false);
    if (m_timeLeft) m_timeLeft->setString(kUnzipText);
}

void LoadingForUpdate::downloadFailed(engine::Ref*) {
    m_failed = true;
    // Drops the waiting record, or the next poll would write its progress over the failure text.
    m_record = nullptr;
    if (m_timeLeft) m_timeLeft->setString(GateLogic::kUnzipFailedText);
    if (m_update) m_update->setEnabled(true);
}

void LoadingForUpdate::auto_format_eta_string(int seconds, std::string& out) {
    download_manager::auto_format_eta_string(seconds, out);
}

void LoadingForUpdate::updateTest(float) {
    if (!m_record) return;
    engine::RefPtr<FileInfo> record = m_record;
    // Emptied before handling, so each record is shown once and a poll with nothing new leaves the
    // display alone.
    m_record = nullptr;
    if (record->finished) {
        // The tables come from beside the game server; on this road nothing has fetched them yet.
        GateLogic::create()->downloadConfig();
        if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("UpdateComplete Timeline");
        if (m_notes && m_notes->getContainer()) m_notes->getContainer()->removeAllChildrenWithCleanup(true);
        return;
    }
    if (record->unzipping) {
        unzip();
        return;
    }
    // A record without a total (not yet sized) shows 0 % rather than dividing by zero.
    const float percent = record->total > 0 ? static_cast<float>(record->done) * 100 / record->total : 0;
    if (m_timeLeft) {
        if (record->speed == 0) {
            m_timeLeft->setString("无法预估");
        } else {
            std::string eta;
            // Speed is shown as kb/s, so dividing the remainder by it and then by 1000 gives
            // seconds: 30000000 left at speed 500 is 60000, then 60. The branch above keeps a zero
            // speed out of the division.
            auto_format_eta_string(((record->total - record->done) / record->speed) / 1000, eta);
            m_timeLeft->setString(eta);
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d%s", static_cast<int>(percent), "%");
    if (m_percent) m_percent->setString(text);
    std::snprintf(text, sizeof text, "%dkb/s", record->speed);
    if (m_speed) m_speed->setString(text);
    if (m_bar) m_bar->setPercentage(percent);
}

engine::SEL_CCControlHandler LoadingForUpdate::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Update", cccontrol_selector(LoadingForUpdate::on_btn_Update)}});
}

// Names meant for another target are refused. A name the layout lacks leaves its member null,
// which is why the methods check before use.
bool LoadingForUpdate::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_VersionInfo_ver", m_version)
                            .add("lab_VersionInfo_size", m_size)
                            .add("lab_VersionInfo_time", m_time)
                            .add("btn_Update", m_update)
                            .add("lab_ProgressPercent", m_percent)
                            .add("lab_UpdateSpeed", m_speed)
                            .add("lab_TimeLeft", m_timeLeft)
                            .add("lab_UpdateComplete", m_complete)
                            .add("img_UpdateProgressbar", m_barPicture)
                            .add("lay_Text", m_textLayer)
                            .add("scr_UpdateArea", m_notes),
                        memberName, node);
}
