// The two-tab frame of the older profile page; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
}

class UISetPlayerInfoLayer;

// Read from "set_player_info_root.ccbi" (layout class "UISetPlayerInfoRootLayer"). Either tab shows the
// profile page "set_player_info.ccbi" inside the frame; the pressed tab stays disabled until the other is
// pressed. The frame created last is current() while it lives.
class UISetPlayerInfoRootLayer : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "set_player_info_root.ccbi";
    static constexpr const char* kClassName = "UISetPlayerInfoRootLayer";
    static constexpr const char* kPageFile = "set_player_info.ccbi";
    static constexpr const char* kPageClassName = "UISetPlayerInfoLayer";

    UISetPlayerInfoRootLayer();
    ~UISetPlayerInfoRootLayer() override;
    static UISetPlayerInfoRootLayer* create();
    bool init() override;
    // The frame created last, until it goes; null when none lives.
    static UISetPlayerInfoRootLayer* current() { return s_current; }

    // Opens the info tab.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onInfoBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPictureBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getSelfButton() const { return m_self.get(); }
    engine::ControlButton* getPictureButton() const { return m_picture.get(); }
    // The page shown now, or null when its layout could not be read.
    UISetPlayerInfoLayer* getPage() const { return m_page.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    // Disables the pressed tab, enables the other and shows the page afresh.
    void showTab(engine::ControlButton* pressed, engine::ControlButton* other);

    engine::RefPtr<engine::ControlButton> m_self;     // "m_pSelfBtn"
    engine::RefPtr<engine::ControlButton> m_picture;  // "m_pPictureBtn"
    engine::RefPtr<UISetPlayerInfoLayer> m_page;
    static UISetPlayerInfoRootLayer* s_current;
};

class UISetPlayerInfoRootLayerLoader
    : public engine::ClassLoader<UISetPlayerInfoRootLayerLoader, UISetPlayerInfoRootLayer, engine::LayerLoader> {};
