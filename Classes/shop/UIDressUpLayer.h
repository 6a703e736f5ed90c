// The dress-up window: outfits to buy and wear; built beside the live road, opened by nothing on it.
#pragma once

#include <string>
#include <vector>

#include "data/FashionConfig.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shop/OutfitWin.h"
#include "shop/RefreshAttire.h"

class UIDressUpCellLayer;

// Read from "huanzhuang.ccbi" (class "UIDressUpLayer", a name of our choosing: nothing in the game opens the
// window; the new-player guide reaches it through the hub's dress-up pointer). The own sex's outfits as
// cells ("zbwuping.ccbi"), four a row and two rows to a view; "nplayer02"'s cell is tagged 101. Main
// thread only.
class UIDressUpLayer : public OutfitWin, public RefreshAttire {
public:
    static constexpr const char* kLayoutFile = "huanzhuang.ccbi";
    static constexpr const char* kClassName = "UIDressUpLayer";
    static constexpr int kColumns = 4;
    static constexpr int kGuideCellTag = 101;
    static constexpr const char* kGuideOutfit = "nplayer02";

    UIDressUpLayer();  // the hub's dress-up window from now on
    ~UIDressUpLayer() override;
    static UIDressUpLayer* create();
    // The cells, the worn outfit chosen and shown, the locks.
    void onEnter() override;
    // Targeted at priority 1, swallowing every touch.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Shows the outfit: its charm, picture, and the ask button for one not owned.
    void setInfo(FashionConfig* row);
    void createDressUpCell();
    void setSelectedDressUpCell(const std::string& code);
    void setLockWithDressUpCell();
    // An outfit was bought or worn: the cells are made again and the worn one shown.
    void replaceAttireSucessCallBack() override;

    // Wears an owned outfit ("buyAttire" type 1); one not owned goes to the purchase box.
    void onReplaceBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Asks friends for the outfit through the gift picker.
    void onAskForBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onClosedBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    FashionConfig* getCurrent() const { return m_current.get(); }
    engine::ScrollView* getList() const { return m_grid.get(); }
    engine::ControlButton* getAskButton() const { return m_ask.get(); }
    engine::ControlButton* getReplaceButton() const { return m_wear.get(); }
    engine::ControlButton* getCloseButton() const { return m_close.get(); }
    engine::LabelTTF* getCharmLabel() const { return m_charm.get(); }
    std::vector<UIDressUpCellLayer*> cells() const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void showWorn();

    engine::Node* m_container = nullptr;  // the list's container, held by the list
    engine::RefPtr<FashionConfig> m_current;
    int m_count = 0;
    float m_columnWidth = 0, m_rowHeight = 0, m_contentHeight = 0;
    engine::RefPtr<engine::ControlButton> m_close;  // "m_pCloseButton"
};

class UIDressUpLayerLoader : public engine::ClassLoader<UIDressUpLayerLoader, UIDressUpLayer, engine::LayerLoader> {};
