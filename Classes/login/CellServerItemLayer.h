// One cell of the older server chooser's grid: a server's name and a selection light; off the live road.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "login/ServerCellParts.h"
#include "login/ServerInfo.h"
#include "shell/hub/BaseWin.h"

// Read from "cell_ServerItem.ccbi" (layout class "CellServerItemLayer"). Exactly one cell light is shown
// across all cells: the shared reference to it is dropped when its cell goes.
class CellServerItemLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "cell_ServerItem.ccbi";
    static constexpr const char* kClassName = "CellServerItemLayer";

    ~CellServerItemLayer() override;
    static CellServerItemLayer* create();

    void setServerInfo(ServerInfo* info);
    ServerInfo* getServerInfo() const { return m_info.get(); }
    // True: this cell's light is the one shown, and its server the chooser's choice.
    void setChoise(bool chosen);
    void on_btn_ServerItem(engine::Ref* sender, engine::ControlEvent event);

    engine::Scale9Sprite* getLight() const { return m_parts.light.get(); }
    engine::ControlButton* getButton() const { return m_parts.button.get(); }
    // The light currently shown, or null.
    static engine::Scale9Sprite* shownLight() { return last_CellServerItemLayer_sp; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    static engine::Scale9Sprite* last_CellServerItemLayer_sp;

    ServerCellParts m_parts;
    engine::RefPtr<ServerInfo> m_info;
};

class CellServerItemLayerLoader
    : public engine::ClassLoader<CellServerItemLayerLoader, CellServerItemLayer, engine::LayerLoader> {};
