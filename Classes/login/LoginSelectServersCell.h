// One game server of the server choice grid, with its selection highlight; the live server choice lays it out.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "login/ServerCellParts.h"
#include "login/ServerInfo.h"
#include "shell/hub/TemplateWin.h"

// Built from "cell_ServerItem.ccbi" (layout class "CellServerItemLayer"); its button takes the touches.
class LoginSelectServersCell : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_ServerItem.ccbi";
    static constexpr const char* kClassName = "CellServerItemLayer";

    static LoginSelectServersCell* create();

    void setServerInfo(ServerInfo* info);
    ServerInfo* getServerInfo() const { return m_info.get(); }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    // Selects this cell and no other among its siblings.
    void on_btn_ServerItem(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getButton() const { return m_parts.button.get(); }

private:
    ServerCellParts m_parts;
    bool m_selected = false;
    engine::RefPtr<ServerInfo> m_info;
};

class LoginSelectServersCellLoader
    : public engine::ClassLoader<LoginSelectServersCellLoader, LoginSelectServersCell, engine::LayerLoader> {};
