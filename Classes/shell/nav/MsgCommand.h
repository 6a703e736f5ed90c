// The one observer of the shared command names: buy an item, recharge, go back to the gate, quit, ...
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Dictionary;
}
class ItemConfig;
class UIMallDjBuyLayer;

// Observes its twenty names (no sender filter) from creation until it is destroyed. It takes no
// reference it has to give back: an object posted with a name is kept alive by its poster (a box
// holds the object it posts until the box is destroyed), and whatever a handler hands on is held by
// its receiver.
class MsgCommand : public engine::Ref, public Singleton<MsgCommand> {
public:
    // The shared instance, created on first use and kept for the run.
    static MsgCommand* create();

    // Handlers, called by the notification centre only.
    void exitGame(engine::Ref* object);
    void toLoginOut(engine::Ref* object);
    void loadover(engine::Ref* object);
    void toLogin(engine::Ref* object);
    void showCoinsNotEnough(engine::Ref* object);
    void showPartyPointNotEnough(engine::Ref* object);
    void showCashNotEnough(engine::Ref* object);
    void noHP(engine::Ref* object);
    void useItem11(engine::Ref* object);
    void useItem10(engine::Ref* object);
    void useItem35(engine::Ref* object);
    void useItem25(engine::Ref* object);
    void cancel(engine::Ref* object);
    void openGuyong(engine::Ref* object);
    void fire(engine::Ref* object);
    void toCash(engine::Ref* object);
    void noItem(engine::Ref* object);
    void noGuyongCrad(engine::Ref* object);
    void startBuyAttire(engine::Ref* object);
    void drinkUp(engine::Ref* object);

    // The reward the visit bookkeeping shows, from the player load's "vr" record: the "exp" item's icon
    // with the "xp" count when "xp" is at least 1, else the icon of "itemCode" with count 1, else none.
    // Autoreleased.
    static engine::Dictionary* visitReward(const engine::Dictionary* visit);

    // The quantity purchase box ("msgbox_BuyItem.ccbi") on the club scene with tag 1002; null when no
    // club scene is shown or the layout cannot be read.
    static UIMallDjBuyLayer* openMallBuy();

private:
    friend class Singleton<MsgCommand>;
    MsgCommand();
    ~MsgCommand() override;
    // The purchase box for the row of an item code, with the extra data handed on; an unknown code
    // opens nothing and is logged.
    static void buyItem(const std::string& code, engine::Dictionary* data);
    static void useItem(const char* code);
};
