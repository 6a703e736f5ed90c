// The secretary's work panel: her profile, level and bonuses, the four works, the countdown and finishing at once.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "mail/SecretaryPanel.h"

namespace engine {
class ControlButton;
}

class Secretary;

// Read from "frm_Secertary.ccbi" (layout class "SecertaryLayer") over the club scene. Main thread only.
// Its labels are children of "Container" by tag; it fetches the secretary afresh at every use, since each
// reply replaces her record.
class SecPanelWin : public SecretaryPanel {
public:
    static constexpr const char* kLayoutFile = "frm_Secertary.ccbi";
    static constexpr const char* kClassName = "SecertaryLayer";
    static constexpr int kTimeLeftTag = 41;
    static constexpr int kLevelTag = 42;
    static constexpr int kExpTag = 46;
    static constexpr int kPricePerMinute = 2;  // gold per started minute of finishing at once

    static SecPanelWin* create();
    // Opens the panel over the club scene (else the running scene); null when the layout cannot be read.
    static SecPanelWin* open();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Every second: the running work's time left.
    void countdown(float dt = 0);

    engine::ControlButton* getWorkSweepBtn() const { return m_works[0].get(); }
    engine::ControlButton* getQuickCompleteBtn() const { return m_quickComplete.get(); }
    engine::ControlButton* getWorkBtn(int index) const;
    engine::Sprite* getContainer() const { return m_labels.get(); }
    // The guide arrow above the node.
    void addArrowAtBtn(engine::Node* node);
    Secretary* getSec() const;
    bool isReady() const { return m_ready == 1; }

    // Gold for finishing a work with this many seconds left: 2 per started minute; 0 when none is left.
    static int quickCompletePrice(std::int64_t secondsLeft);
    // The countdown's text: "00:00:00" below one second left.
    static std::string timeLeftText(std::int64_t secondsLeft);
    // The experience bar in percent; full at the highest level (no next experience).
    static float expPercent(int exp, int nextExp);

    void on_btn_WorkSweep(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_WorkEvent(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_WorkDepot(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_WorkMarket(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_QuickComplete(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_Close(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void chooseWork(int index);
    void doWorkOk(engine::Ref* object);
    void workStarted(engine::Ref* object) override;
    void workOver(engine::Ref* object) override;
    void finishAtOnce(engine::Ref* object);
    void fillPanel();
    void applyLocks();
    void setWorkButtonsEnabled(bool enabled);

    engine::RefPtr<engine::Sprite> m_headPicture;  // "img_HeadPic"
    engine::RefPtr<engine::ControlButton> m_quickComplete;
    engine::RefPtr<engine::ControlButton> m_works[kWorks];  // sweep, event, depot, market
    int m_ready = 1;                                        // 0 while a start waits for its reply
};

class SecPanelWinLoader : public engine::ClassLoader<SecPanelWinLoader, SecPanelWin, engine::LayerLoader> {};
