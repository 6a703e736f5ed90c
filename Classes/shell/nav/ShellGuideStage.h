// The shell's side of the guides: their dialog and overlay, and the windows their steps drive.
#pragma once

#include "engine/core/Ref.h"
#include "guide/GuideStage.h"

namespace engine {
class LayerColor;
}

class MsgBoxGuide;
class UIGuideLayer;

// Windows are found where the steps say: the newer main menu, the newer windows and the decoration root
// through the hub, the club's windows as club-scene children by tag, the local party's room through its
// map. Whatever is not there (as the game stands, the newer menu opens the older friends, dress-up and
// task windows) is skipped: the sub-step then shows no overlay.
class ShellGuideStage : public GuideStage {
public:
    ShellGuideStage();
    ~ShellGuideStage() override;

    void openDialog() override;
    void showPage(int subStep) override;
    void setDialogTaps(bool taps) override;
    void closeDialog() override;
    void showOverlay(const Target& target) override;
    void removeOverlay() override;
    bool overlayShown() const override;
    Target act(int subStep) override;
    void followHooligan() override;
    void pointAtFirstParty() override;
    void makeDarkLayer() override;
    void setDarkOpacity(int opacity) override;

    void openOlderBox() override;
    void showOlderPage(int subStep) override;
    void setOlderBoxTaps(bool taps) override;
    void removeOlderBox() override;
    void showOlderOverlay(const Target& target) override;
    void removeOlderOverlay() override;
    Target actOlder(int step, int subStep) override;
    void followOlderHooligan() override;
    void openMenuEntry(int n) override;

private:
    Target actDrinks(int subStep);
    Target actHire(int subStep);
    Target actDecoration(int subStep);
    Target actTasks(int subStep);

    engine::RefPtr<UIGuideLayer> m_overlay;
    engine::RefPtr<UIGuideLayer> m_olderOverlay;
    engine::RefPtr<MsgBoxGuide> m_olderBox;
    engine::RefPtr<engine::LayerColor> m_dark;
};
