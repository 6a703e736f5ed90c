// The player's item purchases, sales and uses, the stamina offer, and crediting of reward dictionaries.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "shell/hub/Singleton.h"

class RefreshItem;

// Main thread only. The listener is not owned; a window that registers itself clears it before it goes.
class ItemLogic : public engine::Ref, public Singleton<ItemLogic> {
public:
    static constexpr const char* kBoughtFormat = "%s 购买成功!";
    static constexpr const char* kSellTooManyText = "出售数量超过拥有数量";
    static constexpr const char* kHireCardText = "雇佣卡在雇佣助理时自动使用！";
    static constexpr const char* kGuestCardBusyText = "老板！进来的客户已经很多了，不要重复使用揽客卡了！";
    static constexpr const char* kNotEnoughFormat = "%s数量不足,是否立即购买？";
    static constexpr const char* kStarGuestsFullText = "夜店最多同时接待3个超级顾客";
    static constexpr const char* kCannotUseText = "道具无法使用！";

    // The singleton, built on the first call (not autoreleased).
    static ItemLogic* create();
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    void setRefreshItems(RefreshItem* listener) { m_refreshItemsListener = listener; }
    RefreshItem* getRefreshItems() const { return m_refreshItemsListener; }
    // Tells the listener, when one is set, that owned items changed.
    void replaceItemCallBack();

    // Sends "buyItem"; "use" 1 uses the item once bought, with the employee dictionary (or null).
    void buyItem(engine::String* code, int num, int buyType, int use, engine::Dictionary* employee);
    // Only "ret" 0 credits the item.
    void buyItemOk(engine::Dictionary* reply);
    // Refused locally when fewer are owned than asked.
    void sellItem(engine::String* code, int num);
    // Only "ret" 0 takes the items away; the count never goes below 0.
    void sellItemOK(engine::Dictionary* reply);
    // Local routes first (hire, horn, cards, apple, buy offer); the rest is sent as "useItem".
    void useItem(engine::String* code, engine::Dictionary* params);
    // Known refusals show their texts, "ret" 0 spends one and applies the effect; anything else
    // changes nothing and shows the unknown-code box.
    void useItemOK(engine::Dictionary* reply);
    // True when the own stamina covers the need and force is false; otherwise shows the stamina offer.
    bool checkHp(int need, bool force);
    // Credits the reward's items (currencies come with "r") and returns its description; the caller
    // holds one reference on the text. With show true the text also goes to the notice box.
    engine::String* takeReward(engine::Dictionary* reward, bool show);
    // Adds each "code"/"num" entry to the owned items and returns one display record per entry; the
    // caller holds one reference on the array.
    engine::Array* changeItemByArray(const engine::Array* entries);

private:
    friend class Singleton<ItemLogic>;
    ItemLogic() = default;
    ~ItemLogic() override = default;

    // Shows the OK/Cancel box offering to buy the code.
    static void offerToBuy(const std::string& code);
    static std::string nameOf(const std::string& code);
    // A recipe's reply: opens the named drink and, when never owned, gives it its id, stock and rows.
    static void learnRecipe(const engine::Dictionary* p);

    RefreshItem* m_refreshItemsListener = nullptr;
};
