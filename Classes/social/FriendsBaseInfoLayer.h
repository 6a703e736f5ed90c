// The information card of another player; opened over the club by friend cards, nearby cards, rankings and mail.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "social/Neighbor.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "jibenxinxi.ccbi" (layout class "FriendsBaseInfoLayer"); tag 996, by which the new-player
// guide finds it. Modal: it claims every touch at priority 1. The opener, a node its opener hid, is shown
// again when the card closes.
class FriendsBaseInfoLayer : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr int kTag = 996;
    static constexpr const char* kLayoutFile = "jibenxinxi.ccbi";
    static constexpr const char* kClassName = "FriendsBaseInfoLayer";
    static constexpr const char* kTitle = "Lumivane";
    static constexpr const char* kWomanText = "女";
    static constexpr const char* kGuideSentText = "成功发送请求";

    static FriendsBaseInfoLayer* create();
    // Opens the card on the hub's club scene for the player, the add-friend button on or off, with the
    // node to show again when it closes (or none). Null without a club scene or the layout.
    static FriendsBaseInfoLayer* openFor(Neighbor* player, engine::Node* opener, bool addFriends);

    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The outfit pictures' sheet ("PersonClothing.plist") into the frame cache.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Name (red for a VIP), title, "女" for a woman, the outfit picture, city and head. Null changes nothing.
    void setBaseInfo(Neighbor* player);
    // The add-friend button shown and enabled, or hidden and disabled.
    void setAddFriends(bool on);
    void setOpener(engine::Node* opener) { m_opener = opener; }
    engine::Node* getOpener() const { return m_opener.get(); }
    Neighbor* getPlayer() const { return m_player.get(); }

    // Shows the opener again and closes the card.
    void onClose(engine::Ref* sender, engine::ControlEvent event);
    // Shows the opener again, closes the card and asks the player for friendship (during the guide only
    // the notice that the request went).
    void onAddFriends(engine::Ref* sender, engine::ControlEvent event);
    // The message box for the player; the card stays.
    void onSendMessage(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getTitleLabel() const { return m_nick.get(); }
    engine::LabelTTF* getSexLabel() const { return m_sex.get(); }
    engine::LabelTTF* getCityLabel() const { return m_city.get(); }
    engine::Sprite* getOutfitHolder() const { return m_icon.get(); }
    engine::Sprite* getHeadSprite() const { return m_head.get(); }
    engine::ControlButton* getAddFriendsButton() const { return m_add.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void close();

    engine::RefPtr<engine::Node> m_opener;
    engine::RefPtr<engine::LabelTTF> m_name;      // "nameLabel"
    engine::RefPtr<engine::ControlButton> m_add;  // "addFriendsBtn"
    engine::RefPtr<engine::Sprite> m_icon;        // "iconSprite": holds the outfit picture
    engine::RefPtr<engine::LabelTTF> m_nick;      // "nickLabel": the title
    engine::RefPtr<engine::LabelTTF> m_sex;       // "sexLabel"
    engine::RefPtr<engine::LabelTTF> m_tel;       // "telLabel": keeps its layout text
    engine::RefPtr<engine::LabelTTF> m_city;      // "cityLabel"
    engine::RefPtr<engine::LabelTTF> m_qm;        // "qmLabel": keeps its layout text
    engine::RefPtr<engine::Sprite> m_head;        // "headSprite"
    engine::RefPtr<Neighbor> m_player;
    bool m_closed = false;
};

class FriendsBaseInfoLayerLoader
    : public engine::ClassLoader<FriendsBaseInfoLayerLoader, FriendsBaseInfoLayer, engine::LayerLoader> {};
