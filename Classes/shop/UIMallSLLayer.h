// The mall's gift picker: one piece of goods given to a friend, or asked of one ("shangcheng_sl.ccbi").
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

class ConfigRecord;
class ItemConfig;
class UIFriendCellLayer;
namespace engine {
class ControlButton;
class EditBox;
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

// Read from "shangcheng_sl.ccbi" (class "UIMallSLLayer") onto the main game layer, then filled by init.
// Goods kinds: 1 item, 2 decoration, 3 outfit; modes: 0 give, 1 ask. The friends above id 100 are laid
// out four to a row as picker rows ("friendCell.ccbi"); a row's "select" chooses it, and only then may
// the give (or ask) button be pressed. The gift and ask letters carry items (type 1) and outfits (type 0)
// only, so for a decoration both stay off. Observes "select" and "MESSAGE_GIVE_GIFT" from construction to
// destruction. Modal: one targeted handler at priority 1 swallows every touch. Main thread only.
class UIMallSLLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "shangcheng_sl.ccbi";
    static constexpr const char* kClassName = "UIMallSLLayer";
    static constexpr const char* kGiveNotification = "MESSAGE_GIVE_GIFT";
    static constexpr int kTouchPriority = 1;
    static constexpr int kMessageBoxTag = 100;
    static constexpr int kColumns = 4;
    static constexpr int kPictureTag = 1;
    static constexpr int kNameTag = 2;

    UIMallSLLayer();
    ~UIMallSLLayer() override;
    static UIMallSLLayer* create();
    // The picker read onto the running scene (the club scene while the club is shown) and filled; null
    // when the layout cannot be read.
    static UIMallSLLayer* open(ConfigRecord* goods, int kind, int mode = 0);

    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    using engine::Layer::init;
    // Fills the picker once, after it entered the scene: the goods row (held), its kind and the mode.
    void init(ConfigRecord* goods, int kind, int mode = 0);
    void addNeighbors();
    void messageEdit();
    // "select": the friend row of that tag (an engine::Integer) is the chosen one.
    void selectFriend(engine::Ref* tag);
    // "MESSAGE_GIVE_GIFT": the confirmed gift goes out.
    void giveGift(engine::Ref* object = nullptr);

    void onGiftButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMessageClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAskForButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    ConfigRecord* getGoods() const { return m_goods.get(); }
    ItemConfig* getItem() const;
    int getKind() const { return m_kind; }
    int getMode() const { return m_mode; }
    int getSelected() const { return m_selected; }
    // The friend rows, by tag from 0.
    std::vector<UIFriendCellLayer*> friendRows() const;
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Sprite* getGiftPlate() const { return m_gift.get(); }
    engine::ControlButton* getGiveButton() const { return m_give.get(); }
    engine::ControlButton* getAskButton() const { return m_ask.get(); }
    engine::ControlButton* getMessageButton() const { return m_message.get(); }
    engine::LabelTTF* getLeaveMessage() const { return m_leaveMsg.get(); }
    engine::EditBox* getMessageBox() const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    UIFriendCellLayer* rowTagged(int tag) const;
    // The letters know items (1) and outfits (0); -1 for any other kind.
    int letterType() const;
    void close();

    engine::RefPtr<ConfigRecord> m_goods;  // held, should the tables be read again meanwhile
    int m_kind = 0;
    int m_mode = 0;
    std::string m_goodsName;
    int m_selected = -1;
    bool m_closed = false;
    engine::RefPtr<engine::Node> m_container;
    engine::RefPtr<engine::ScrollView> m_scrollView;  // "scrollView"
    engine::RefPtr<engine::Sprite> m_gift;            // "gift"
    engine::RefPtr<engine::ControlButton> m_message;  // "message"
    engine::RefPtr<engine::ControlButton> m_give;     // "giveButton"
    engine::RefPtr<engine::LabelTTF> m_leaveMsg;      // "leaveMsg"
    engine::RefPtr<engine::ControlButton> m_ask;      // "askButton"
};

class UIMallSLLayerLoader : public engine::ClassLoader<UIMallSLLayerLoader, UIMallSLLayer, engine::LayerLoader> {};
