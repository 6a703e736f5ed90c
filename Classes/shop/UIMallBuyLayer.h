// The mall's purchase box for one decoration or one outfit: up to three price options, a tick on the chosen one, the VIP price ("sctishi.ccbi").
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

class ConfigRecord;
namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "sctishi.ccbi" (class "UIMallBuyLayer", tag 998) onto the main game layer, then filled by
// init. The board's children tagged 1, 2 and 3 are the price options; each holds its price label (tag 1)
// and the place of the tick (a node tagged 2). Goods kinds: 2 decoration (a BuildConfig), 3 outfit (a
// FashionConfig). Modal: one targeted handler at priority 1 swallows every touch; a touch on an offered
// option moves the tick there. OK buys with the ticked option and closes without waiting for the reply.
class UIMallBuyLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "sctishi.ccbi";
    static constexpr const char* kClassName = "UIMallBuyLayer";
    static constexpr int kTag = 998;
    static constexpr int kTouchPriority = 1;
    static constexpr int kPriceTag = 1;
    static constexpr int kTickPlaceTag = 2;

    // The VIP price of a gold or coin price: 80 %, reckoned in double precision and cut toward zero.
    static int vipPrice(int price);

    static UIMallBuyLayer* create();
    // The box read onto the running scene (the club scene while the club is shown) and filled; null when
    // the layout cannot be read.
    static UIMallBuyLayer* open(ConfigRecord* goods, int kind, bool partyPoints);

    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    using engine::Layer::init;
    // Fills the box once, after it entered the scene: the goods row (held), its kind and the party-point flag.
    void init(ConfigRecord* goods, int kind, bool partyPoints);

    void onBuyClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCancelClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseClicked(engine::Ref* sender, engine::ControlEvent event);

    ConfigRecord* getGoods() const { return m_goods.get(); }
    int getKind() const { return m_kind; }
    // The tag of the option holding the tick.
    int getMarked() const { return m_marked; }
    // The tags of the options that can still be ticked, in board order.
    std::vector<int> offeredTags() const;
    engine::Node* getOption(int tag) const;
    engine::Sprite* getTick() const { return m_tick.get(); }
    engine::Sprite* getBoard() const { return m_board.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getVipPriceLabel() const { return m_vipPrice.get(); }
    engine::ControlButton* getOkButton() const { return m_ok.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void drop(int tag);
    void write(int tag, int price);
    void mark(int tag);
    bool offers(int tag) const;
    void close();

    engine::RefPtr<ConfigRecord> m_goods;  // held, should the tables be read again meanwhile
    int m_kind = 0;
    int m_marked = 1;
    std::vector<engine::RefPtr<engine::Node>> m_offered;
    bool m_closed = false;
    engine::RefPtr<engine::Sprite> m_tick;        // "tick"
    engine::RefPtr<engine::Sprite> m_board;       // "board"
    engine::RefPtr<engine::LabelTTF> m_name;      // "name"
    engine::RefPtr<engine::ControlButton> m_ok;   // "okButton"
    engine::RefPtr<engine::LabelTTF> m_vipPrice;  // "m_pVipPriceLabel"
};

class UIMallBuyLayerLoader : public engine::ClassLoader<UIMallBuyLayerLoader, UIMallBuyLayer, engine::LayerLoader> {};
