// The older server chooser, three servers to a row; opened only from the older login main layer, off the live road.
#pragma once

#include <vector>

#include "engine/core/Array.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "login/ServerChoiceParts.h"
#include "login/ServerInfo.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Scale9Sprite;
class Sprite;
}  // namespace engine

// Only pointers to the cells appear in this header, so the full cell class isn't needed here.
class CellServerItemLayer;

// Read from "frm_LoginServerChoose.ccbi" (layout class "LoginServerChooseLayer"). The list's entries may be
// ServerInfo records (as "LOGIN_TAKE_SERVERS" posts them) or dictionaries with "id", "name", "serverHost".
class LoginServerChooseLayer : public BaseWin,
                               public engine::NodeLoaderListener,
                               public engine::ScrollViewDelegate,
                               public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "frm_LoginServerChoose.ccbi";
    static constexpr const char* kClassName = "LoginServerChooseLayer";
    static constexpr int kColumns = 3;
    static constexpr int kRowsInView = 5;

    // Defined out of line, which keeps the release of the RefPtr members out of this header, where
    // the button, label and sprite types are only forward declared.
    ~LoginServerChooseLayer() override;
    static LoginServerChooseLayer* create();

    void setServers(engine::Array* servers);
    void setAnimationManager(engine::AnimationManager* manager);
    // Stores the record and does nothing else, so no cell or label changes here; null clears the
    // choice.
    void setChoise(ServerInfo* server) { m_choice = server; }
    // Borrowed: a caller that needs the record beyond the next choice, or beyond the window, must
    // hold its own reference.
    ServerInfo* getChoice() const { return m_choice.get(); }

    void onEnter() override;
    // The end of a timeline triggers nothing, so no step of this window may wait for one.
    void completedAnimationSequenceNamed(const char*) override {}
    void on_btn_ServerItem(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Back(engine::Ref* sender, engine::ControlEvent event);

    // The vector is the caller's own, but its pointers hold no reference, so they must not be kept
    // longer than the cells live.
    std::vector<CellServerItemLayer*> cells() const;
    engine::ScrollView* getArea() const { return m_parts.area.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    ServerChoiceParts m_parts;
    // This and the following node members each hold a reference, so a node taken out of its parent
    // stays valid while the window keeps it.
    engine::RefPtr<engine::Layer> m_content;
    engine::RefPtr<engine::Layer> m_dark;
    engine::RefPtr<engine::Scale9Sprite> m_background;
    engine::RefPtr<engine::Layer> m_light;
    engine::RefPtr<engine::Sprite> m_title;
    engine::RefPtr<engine::Scale9Sprite> m_serverBack;
    engine::RefPtr<engine::LabelTTF> m_lastLogin;
    engine::RefPtr<engine::Scale9Sprite> m_selectLight;
    engine::RefPtr<engine::ControlButton> m_ok;
    engine::RefPtr<engine::ControlButton> m_back;
    engine::RefPtr<engine::Array> m_servers;
    // Held separately from the list, so the chosen record survives when m_servers is replaced.
    engine::RefPtr<ServerInfo> m_choice;
};

class LoginServerChooseLayerLoader
    : public engine::ClassLoader<LoginServerChooseLayerLoader, LoginServerChooseLayer, engine::LayerLoader> {};
