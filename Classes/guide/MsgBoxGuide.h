// The guides' talking box: one page shown at a time, a tap on it moves the new-player guide on.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

// Read from "xszd.ccbi" (the new-player guide's dialog) or "guidebox.ccbi" (the older guide's), class
// "MsgBoxGuide". Its children tagged by sub-step are the pages; 101 shows when the file is read. Main
// thread only.
class MsgBoxGuide : public BaseWin {
public:
    static constexpr const char* kDialogFile = "xszd.ccbi";
    static constexpr const char* kOlderFile = "guidebox.ccbi";
    static constexpr const char* kClassName = "MsgBoxGuide";
    static constexpr const char* kNext = "GUIDE_NEXT";
    static constexpr int kFirstPage = 101;
    static constexpr int kDialogZ = 99;

    MsgBoxGuide();  // every dialog starts from page 101
    ~MsgBoxGuide() override;
    static MsgBoxGuide* create();
    bool init() override;
    // Targeted at priority 0, swallowing the touches it claims.
    void registerWithTouchDispatcher() override;
    // A shown page taking taps posts "GUIDE_NEXT" and claims; otherwise the touch goes on below.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    virtual void ccTouchEnd(engine::Touch*, engine::Event*) {}

    // The new-player guide's dialog, read into the running scene at z 99 when there is none.
    static MsgBoxGuide* createDlg();
    // The new-player guide's dialog, or null.
    static MsgBoxGuide* dialog();
    // The dialog leaves its parent (and is cleared as it goes).
    static void close();
    // The tag of the page shown last.
    static int currentPage();

    // Hides the page shown last and shows the page of that tag.
    void setMessage(int page);
    void onStartGuideClicked(engine::Ref* sender, engine::ControlEvent event);
    void onSkipGuideClicked(engine::Ref* sender, engine::ControlEvent event);

    bool pageShown = false;
    bool acceptsTaps = true;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
};

class MsgBoxGuideLoader : public engine::ClassLoader<MsgBoxGuideLoader, MsgBoxGuide, engine::LayerLoader> {};
