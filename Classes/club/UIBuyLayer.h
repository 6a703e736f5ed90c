// The first design of the decorate-mode bar, built in code; built beside the live road, opened by nothing on it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine

class ItemObject;

// Nothing of the live flow opens it (the decorate window is FitmentRootWin). Pictures missing from the
// sprite-frame cache and the file utilities become empty sprites, so the bar lays out and counts the same.
class UIBuyLayer : public BaseWin {
public:
    static constexpr int kPerPage = 6;
    static constexpr int kCategories = 6;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr int kItemMenuZ = 100000;

    UIBuyLayer();
    ~UIBuyLayer() override;
    static UIBuyLayer* create();
    bool init() override;

    void onOkBtnClicked(engine::Ref* sender);
    void onCancelBtnClicked(engine::Ref* sender);
    void onStorageBtnClicked(engine::Ref* sender);
    void onWallBtnClicked(engine::Ref* sender);
    void onFloorBtnClicked(engine::Ref* sender);
    void onLightingBtnClicked(engine::Ref* sender);
    void onBarBtnClicked(engine::Ref* sender);
    void onChairBtnClicked(engine::Ref* sender);
    void onOtherBtnClicked(engine::Ref* sender);
    void onControlBtnClicked(engine::Ref* sender);
    void onPageUpBtnClicked(engine::Ref* sender);
    void onPageDownBtnClicked(engine::Ref* sender);

    // Book a pending change; the available coins or gold follow (no VIP factor in this bar).
    void setTempCostlyDegree(int amount);
    void setTempMoney(int amount);
    void setTempGold(int amount);

    void createItemMenu(const engine::Point& point, ItemObject* item);
    void removeItemMenu();
    void onRotateBtnClicked(engine::Ref* sender);
    void onPackBtnClicked(engine::Ref* sender);
    void onDeleteBtnClicked(engine::Ref* sender);

    // The category type of a button index (0 wall ... 5 other).
    static const char* typeOf(int index);

    bool isHidden() const { return m_hidden; }
    int getItemCount() const { return m_itemCount; }
    int getPageCount() const { return m_pageCount; }
    int getPage() const { return m_page; }
    const std::string& getCategoryType() const { return m_categoryType; }
    // The icon backgrounds of the page shown, in order; each holds its Item (tag kIconItemTag).
    const std::vector<engine::RefPtr<engine::Sprite>>& getIcons() const { return m_icons; }
    engine::Sprite* getPanel() const { return m_panel.get(); }
    engine::MenuItemSprite* getCategoryItem(int index) const;
    int pendingCoins = 0, pendingGold = 0, pendingLuxury = 0;
    int availableCoins = 0, availableGold = 0;
    // The texts of the change labels (coins, gold, luxury) and whether their plus and minus signs show.
    std::string changeText(int which) const;
    bool plusShown(int which) const;
    bool minusShown(int which) const;
    static constexpr int kCoins = 0, kGold = 1, kLuxury = 2;
    static constexpr int kIconItemTag = 1;
    engine::Node* getItemMenuNode() const { return m_itemMenuNode.get(); }

private:
    void pressCategory(int index, engine::Ref* sender);
    void showCategory();
    void buildIcons(int count);
    void removeIcons();
    void book(int which, int amount);
    // Leaves decorate mode: the bar goes and the newer main menu comes.
    void leave(bool keepChanges);
    engine::Node* label(const char* text, const engine::Point& anchor, const engine::Point& at);

    bool m_hidden = false;
    engine::RefPtr<engine::Sprite> m_panel;
    int m_itemCount = 0, m_pageCount = 0, m_page = 1;
    int m_categoryIndex = 0, m_lastCategoryIndex = 0;
    engine::MenuItemSprite* m_categoryItem = nullptr;  // children of the panel's menu
    engine::MenuItemSprite* m_lastCategoryItem = nullptr;
    std::array<engine::MenuItemSprite*, kCategories> m_categoryItems{};
    std::string m_categoryType;
    engine::RefPtr<engine::Array> m_categoryRows;
    std::vector<engine::RefPtr<engine::Sprite>> m_icons;
    // Value and change labels: coins, gold, luxury.
    std::array<engine::RefPtr<engine::Node>, 3> m_values;
    std::array<engine::RefPtr<engine::Node>, 3> m_changes;
    // Plus and minus signs: coins, gold, luxury.
    std::array<engine::RefPtr<engine::Sprite>, 3> m_plus;
    std::array<engine::RefPtr<engine::Sprite>, 3> m_minus;
    engine::RefPtr<engine::Node> m_itemMenuNode;
    ItemObject* m_menuItem = nullptr;  // not retained: the menu goes before the item
    float m_slideOffset = 0;
};
