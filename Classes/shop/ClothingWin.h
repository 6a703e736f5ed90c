// The wardrobe: the outfits on sale for the player's sex, worn or bought; inside the shared frame, opened from the feature menu's clothing button.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/SharedNotifications.h"
#include "shop/ClothingCellOwner.h"
#include "shop/OutfitWin.h"
#include "shop/ShopNotifications.h"

// Read from "frm_Clothing.ccbi" (class "ClothingLayer"). A large picture of the chosen outfit, the
// player's charm and a four-column grid of cells, built afresh each time the window enters the screen.
// Saving wears an owned outfit or, after a confirmation, buys it ("BUY_ATTIRE_START" with the code);
// "BUY_ATTIRE_OVER" marks the chosen cell owned. The window itself takes no touches. Main thread only.
class ClothingWin : public OutfitWin, public ClothingCellOwner {
public:
    static constexpr const char* kLayoutFile = "frm_Clothing.ccbi";
    static constexpr const char* kClassName = "ClothingLayer";
    static constexpr const char* kCellLayoutFile = "cell_ClothingItem.ccbi";
    static constexpr const char* kCellClassName = "CellClothingItem";
    static constexpr const char* kAskLayoutFile = "frm_ClothingNeedFromFriend.ccbi";
    static constexpr const char* kAskClassName = "ClothingNeedFromFriendLayer";
    static constexpr const char* kSheet = "PersonClothing.plist";
    static constexpr const char* kBuyStart = "BUY_ATTIRE_START";
    static constexpr const char* kBuyOver = SharedNotifications::kBuyAttireOver;
    static constexpr const char* kArrowNotice = ShopNotifications::kAddRemoveArrow;
    static constexpr int kHelpPage = 8;
    static constexpr int kColumns = 4;

    ClothingWin();  // selects help page 8 of the shared frame
    ~ClothingWin() override;
    static ClothingWin* create();
    void registerWithTouchDispatcher() override {}
    void onEnter() override;
    // Takes the help button off the shared frame.
    void onExit() override;

    void setInfo();
    void fillCell();
    void setAttire(const FashionConfig* row);
    void choise(CellClothing* cell);
    void buyAttireOver(engine::Ref* object);
    void addRemoveArrowAtBuyButton(engine::Ref* object);
    void updataDownTag(float dt);
    // A task's jump: the arrow on the first cell of the goal code, prefixed by the player's sex.
    void tasktToBuyCloth(const std::string& code);

    void on_save_click(engine::Ref* sender, engine::ControlEvent event);
    void on_need_click(engine::Ref* sender, engine::ControlEvent event);

    // The cell of the worn outfit becomes the selected one; a tapped cell shows its outfit and is chosen,
    // save on unless it is worn, ask on unless it is owned.
    void wornCellFilled(CellClothing* cell) override { m_selected = cell; }
    void cellTapped(CellClothing* cell) override;

    CellClothing* getSelectedCell() const { return m_selected; }
    engine::Sprite* getClothingView() const { return m_picture.get(); }
    engine::ControlButton* getSaveButton() const { return m_wear.get(); }
    engine::ControlButton* getNeedButton() const { return m_ask.get(); }
    engine::ScrollView* getGrid() const { return m_grid.get(); }
    engine::LabelTTF* getCharmLabel() const { return m_charm.get(); }
    engine::Sprite* getDownTag() const { return m_downTag.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void showCharm();

    engine::RefPtr<engine::Sprite> m_downTag;  // "img_DownTag"
    CellClothing* m_selected = nullptr;        // a cell of the grid, which holds it
    int m_count = 0;
    int m_columns = kColumns;
    int m_contentHeight = 0;
    int m_columnWidth = 0;
    int m_rowHeight = 0;
};

class ClothingWinLoader : public engine::ClassLoader<ClothingWinLoader, ClothingWin, engine::LayerLoader> {};
