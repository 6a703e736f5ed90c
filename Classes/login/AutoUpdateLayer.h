// The version-file update scene's update window; opened with that scene, which only the configuration retry box opens.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class Array;
class ControlButton;
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

class UpdateContentNode;

class AutoUpdateLayer : public BaseWin, public engine::NodeLoaderListener {
public:
    // The sheet of the window's and the game's frames.
    static constexpr const char* kSheet = "autoupdate.plist";
    static constexpr int kNotesTag = 8808;
    static constexpr int kBarTag = 3333;
    static constexpr float kAutoStartSeconds = 60.0f;
    static constexpr float kEndDelaySeconds = 1.5f;

    AutoUpdateLayer();
    ~AutoUpdateLayer() override;
    static AutoUpdateLayer* create();

    // "Update_OK": reads the configuration and, when it loaded, goes to the loading scene of the login.
    void switch_to_login(engine::Ref* object = nullptr);

    void setDownloadState(const std::string& text);
    void setDownloadSpeed(const std::string& text);
    void setResourceSize(const std::string& text);
    void setDownloadProgressTimer(float percentage);
    void setUpdateContentList(engine::Array* lines);
    // The versions are not shown.
    void setCurrVersionAndUpdateVersion(const std::string& current, const std::string& next);
    // After 1.5 s: the box that leads into the game.
    void goUpdateEnd();
    void setUpdataEnd(float dt);
    // Opens the game and asks the scene to fetch the packs.
    void goStartDownload(float dt = 0);

    void onUpdateContent(engine::Ref* sender, engine::ControlEvent event);
    void onUpdateVersion(engine::Ref* sender, engine::ControlEvent event);
    void onOpenTipGame(engine::Ref* sender = nullptr, engine::ControlEvent event = engine::kControlEventTouchUpInside);

    bool isFinished() const { return m_finished; }
    engine::LabelTTF* getStateLabel() const { return m_downState.get(); }
    engine::LabelTTF* getSpeedLabel() const { return m_speed.get(); }
    engine::LabelTTF* getSizeLabel() const { return m_size.get(); }
    engine::LabelTTF* getNewVersionLabel() const { return m_newVersion.get(); }
    engine::ControlButton* getUpdateButton() const { return m_updateButton.get(); }
    engine::Sprite* getEnterSprite() const { return m_enter.get(); }
    engine::ProgressTimer* getProgressBar() const;
    UpdateContentNode* getNotes() const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    engine::RefPtr<engine::LabelTTF> m_oldVersion;          // "oldversionLabel"
    engine::RefPtr<engine::LabelTTF> m_newVersion;          // "updateversionLabel"
    engine::RefPtr<engine::LabelTTF> m_size;                // "sizeLabel"
    engine::RefPtr<engine::Sprite> m_progressSprite;        // "progressSprite"
    engine::RefPtr<engine::ControlButton> m_contentButton;  // "updateContentBtn"
    engine::RefPtr<engine::ControlButton> m_gameButton;     // "tipgameBtn"
    engine::RefPtr<engine::ControlButton> m_updateButton;   // "updateversionBtn"
    engine::RefPtr<engine::LabelTTF> m_downState;           // "downstateLabel"
    engine::RefPtr<engine::LabelTTF> m_speed;               // "dspeedLabel"
    engine::RefPtr<engine::Sprite> m_enter;                 // "jryxSprite"
    bool m_finished = false;
    MemberBindings m_bindings;
};

class AutoUpdateLayerLoader : public engine::ClassLoader<AutoUpdateLayerLoader, AutoUpdateLayer, engine::LayerLoader> {
};
