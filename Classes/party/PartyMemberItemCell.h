// One head in the party member strip or the invitation strip: picture, name, level and a chosen mark.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class Dictionary;
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

// Read from "cell_PartyMemberListItem.ccbi" ("CellPartyMemberListItemLayer"). In the member list a tapped
// head marks itself alone and posts "party_select_target" with the id as text; in the invitation strip it
// toggles its mark. The own head cannot be tapped.
class PartyMemberItemCell : public TemplateWin {
public:
    enum EntryType { kMemberList = 0, kInvitation = 1 };
    static constexpr const char* kLayoutFile = "cell_PartyMemberListItem.ccbi";
    static constexpr const char* kClassName = "CellPartyMemberListItemLayer";

    static PartyMemberItemCell* create();
    // Reads a cell from its layout (no parent); null when it cannot be read.
    static PartyMemberItemCell* open();

    // Puts the cells in a strip across the list's view, centred in equal gaps of (W - slots x C) /
    // (slots + 1), C the first cell's width; the list scrolls only when the cells fill every slot.
    static void layoutStrip(engine::ScrollView* list, const std::vector<PartyMemberItemCell*>& cells, int slots);

    // The entry's keys: "id", "name", "level", "icon", "vip" (texts).
    void setMemberInfo(engine::Dictionary* entry, EntryType mode);

    void onEnter() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void on_btn_HeadBack(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void setMarked(bool marked);

    int getPlayerId() const { return m_playerId; }
    bool isChosen() const { return m_chosen; }
    bool isMarked() const;
    EntryType getMode() const { return m_mode; }
    engine::ControlButton* getHeadButton() const { return m_head.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }

private:
    engine::RefPtr<engine::Sprite> m_mark;         // "img_ItemChoose"
    engine::RefPtr<engine::Sprite> m_picture;      // "img_FriendHeadPic"
    engine::RefPtr<engine::ControlButton> m_head;  // "btn_HeadBack"
    engine::RefPtr<engine::LabelTTF> m_level;      // "lab_FriendLV"
    engine::RefPtr<engine::LabelTTF> m_name;       // "lab_FriendName"
    bool m_chosen = false;
    EntryType m_mode = kMemberList;
    int m_playerId = 0;
};

class PartyMemberItemCellLoader
    : public engine::ClassLoader<PartyMemberItemCellLoader, PartyMemberItemCell, engine::LayerLoader> {};
