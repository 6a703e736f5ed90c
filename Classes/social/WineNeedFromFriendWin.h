// The ask-friends-for-a-material window; opened from the older level-up tip's help buttons.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/TemplateWin.h"

class ItemObj;

// Read from "frm_WineNeedFromFriend.ccbi" (layout class "WineNeedFromFriend") as the content of the
// shared frame. Listing the neighbours and asking them waits for the friends subsystem's neighbour cells.
class WineNeedFromFriendWin : public TemplateWin {
public:
    static WineNeedFromFriendWin* create();

    // The wanted material: its picture ("%s.png" of its code) and its name from the language table.
    void setItemObj(const ItemObj* item);

    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Sprite> m_icon;
    engine::RefPtr<engine::LabelTTF> m_name;
};

class WineNeedFromFriendWinLoader
    : public engine::ClassLoader<WineNeedFromFriendWinLoader, WineNeedFromFriendWin, engine::LayerLoader> {};
