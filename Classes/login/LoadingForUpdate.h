// The login window's update panel: pack download and unpacking progress; opened by the login main window.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "login/FileInfo.h"
#include "login/GateInfo.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Layer;
class ProgressTimer;
class ScrollView;
class Sprite;
}  // namespace engine

// Built from "frm_LoginAutoUpdate.ccbi" (layout class "LoginAutoUpdateLayer") over the login window. The
// progress records arrive as notifications; a poll once a second shows only the newest.
class LoadingForUpdate : public TemplateWin, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "frm_LoginAutoUpdate.ccbi";
    static constexpr const char* kClassName = "LoginAutoUpdateLayer";
    static constexpr const char* kUnzipText = "资源解压中请稍后..";

    LoadingForUpdate();
    ~LoadingForUpdate() override;
    static LoadingForUpdate* create();

    void setAnimationManager(engine::AnimationManager* manager);
    // Shows the offer (version, size, time) and makes the progress bar; the button waits for the
    // default timeline's end.
    void initUpdateInfo(GateInfo* info);
    // Lists the change notes in the notes area.
    void setUpdateInfo();

    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void on_btn_Update(engine::Ref* sender, engine::ControlEvent event);
    void updateDownloadInfo(engine::Ref* record);
    void loadingOver(engine::Ref* object);
    void unzip(engine::Ref* object = nullptr);
    // The packs did not arrive or unpack: the update button becomes the way back to the gate.
    void downloadFailed(engine::Ref* object);
    bool hasFailed() const { return m_failed; }
    // The once-a-second poll of the newest record.
    void updateTest(float dt);
    static void auto_format_eta_string(int seconds, std::string& out);

    FileInfo* getNewestRecord() const { return m_record.get(); }
    engine::ControlButton* getUpdateButton() const { return m_update.get(); }
    engine::LabelTTF* getPercentLabel() const { return m_percent.get(); }
    engine::LabelTTF* getSpeedLabel() const { return m_speed.get(); }
    engine::LabelTTF* getTimeLeftLabel() const { return m_timeLeft.get(); }
    engine::LabelTTF* getSizeLabel() const { return m_size.get(); }
    engine::LabelTTF* getTimeLabel() const { return m_time.get(); }
    engine::ProgressTimer* getProgressBar() const { return m_bar.get(); }
    engine::ScrollView* getNotesArea() const { return m_notes.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_version;      // "lab_VersionInfo_ver"
    engine::RefPtr<engine::LabelTTF> m_size;         // "lab_VersionInfo_size"
    engine::RefPtr<engine::LabelTTF> m_time;         // "lab_VersionInfo_time"
    engine::RefPtr<engine::ControlButton> m_update;  // "btn_Update"
    engine::RefPtr<engine::LabelTTF> m_percent;      // "lab_ProgressPercent"
    engine::RefPtr<engine::LabelTTF> m_speed;        // "lab_UpdateSpeed"
    engine::RefPtr<engine::LabelTTF> m_timeLeft;     // "lab_TimeLeft"
    engine::RefPtr<engine::LabelTTF> m_complete;     // "lab_UpdateComplete", the timelines' own
    engine::RefPtr<engine::Sprite> m_barPicture;     // "img_UpdateProgressbar"
    engine::RefPtr<engine::ProgressTimer> m_bar;
    engine::RefPtr<engine::Layer> m_textLayer;   // "lay_Text"
    engine::RefPtr<engine::ScrollView> m_notes;  // "scr_UpdateArea"
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    GateInfo* m_gateInfo = nullptr;  // the login window's, not owned
    engine::RefPtr<FileInfo> m_record;
    bool m_failed = false;
};

class LoadingForUpdateLoader
    : public engine::ClassLoader<LoadingForUpdateLoader, LoadingForUpdate, engine::LayerLoader> {};
