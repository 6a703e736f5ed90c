// The older download window (versions, notes, speed, progress); opened by the older version check, which nothing opens.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class ProgressTimer;
class ScrollView;
class Sprite;
}  // namespace engine

// Read from "bbgx.ccbi" (layout class "UIVersionUpdate") by the older version-check scene, which counts
// its countdown down once a second. At 0, or on the button, the download queue starts, once.
class UIVersionUpdate : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "bbgx.ccbi";
    static constexpr const char* kClassName = "UIVersionUpdate";
    static constexpr int kCountdownSeconds = 15;

    static UIVersionUpdate* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void onDownloadBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Starts the download queue once: the countdown stops and the button goes off.
    void startDownload();

    void setDownloadProgressTimer(float percentage);
    void setDesc(const std::string& text);
    void setDownloadStateLabel(const std::string& text);
    // The notes, first to last, as labels in the scroll view, each as many lines high as it needs.
    void createText(engine::Array* notes);
    int getLineCountByText(engine::Array* notes, int width) const;

    // What the scene hands over; the frame update shows it.
    void setNotes(engine::Array* notes) { m_notes = notes; }
    void setVersions(const std::string& installed, const std::string& newer) {
        m_installedVersion = installed;
        m_newVersion = newer;
    }
    void setStateText(const std::string& text) { m_stateText = text; }
    const std::string& getStateText() const { return m_stateText; }
    void setSpeed(int speed) { m_speed = speed; }
    void countDown() {
        if (m_countdown > 0) --m_countdown;
    }
    bool isStarted() const { return m_started; }
    engine::ProgressTimer* getProgressBar() const { return m_progressBar.get(); }
    engine::Node* getNoteContainer() const { return m_noteContainer; }
    engine::LabelTTF* label(const char* member) const;
    engine::Sprite* getTimeSprite() const { return m_timeSprite.get(); }
    engine::ControlButton* getButton() const { return m_button.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    bool m_started = false;
    engine::RefPtr<engine::Array> m_notes;
    std::string m_stateText;
    int m_speed = 0;
    int m_countdown = kCountdownSeconds;
    std::string m_installedVersion;
    std::string m_newVersion;
    engine::RefPtr<engine::LabelTTF> m_currentVersion;
    engine::RefPtr<engine::LabelTTF> m_highVersion;
    engine::RefPtr<engine::LabelTTF> m_downloadState;
    engine::RefPtr<engine::LabelTTF> m_downloadSpeed;
    engine::RefPtr<engine::LabelTTF> m_autoDownloadTime;
    engine::RefPtr<engine::LabelTTF> m_desc;
    engine::RefPtr<engine::Sprite> m_hdIcon;
    engine::RefPtr<engine::Sprite> m_timeSprite;
    engine::RefPtr<engine::ControlButton> m_button;
    engine::RefPtr<engine::ScrollView> m_scrollView;
    engine::Node* m_noteContainer = nullptr;  // the scroll view's first child, held by it
    engine::RefPtr<engine::ProgressTimer> m_progressBar;
    engine::RefPtr<engine::Sprite> m_progressParent;
    engine::RefPtr<engine::Sprite> m_progressSprite;
    engine::RefPtr<engine::LabelTTF> m_updateLabel;
};

class UIVersionUpdateLoader : public engine::ClassLoader<UIVersionUpdateLoader, UIVersionUpdate, engine::LayerLoader> {
};
