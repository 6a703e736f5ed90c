// The second-generation decoration shop; opened from the second-generation bar, which the live road never opens.
#pragma once

#include <string>

#include "club/FitmentCategories.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shop/ItemButtonOwner.h"

namespace engine {
class ScrollView;
}

class BuildConfig;
class UIFitmentOptimize;
class UIItemButtonNode;
class UIItemIconCellLayer;

// Read from "zx_buy.ccbi" by the bar's buy button onto the club scene. Cells are read a few rows per
// 0.01 s step, so a long category does not stall the frame loop.
class UIFitmentBuyLayer : public BaseWin, public ItemButtonOwner {
public:
    static constexpr const char* kLayoutFile = "zx_buy.ccbi";
    static constexpr const char* kClassName = "UIFitmentBuyLayer";
    static constexpr int kCategories = FitmentCategories::kCount;
    static constexpr float kStepSeconds = FitmentCategories::kStepSeconds;
    // The guide's decoration step buys the sixth chair, tagged so.
    static constexpr int kGuideCellTag = 100;
    static constexpr int kGuideCategory = 6;
    static constexpr int kGuideCell = 6;

    UIFitmentBuyLayer();
    ~UIFitmentBuyLayer() override;
    static UIFitmentBuyLayer* create();
    bool init() override;
    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The type text of a category index ("wall" ... "ornament"); empty for another index.
    static std::string typeOf(int index);

    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void hide();
    void show();
    void close();
    void createItemCell(int index) override;
    void setCurrentItemButtonNode(UIItemButtonNode* node) override { m_currentButton = node; }
    UIItemButtonNode* getCurrentItemButtonNode() const override { return m_currentButton; }
    void setButtonByTask(BuildConfig* row);
    void setButton(int index, const std::string& type);
    // One loading step while cells remain.
    void update(float dt) override;
    // Loads the shop's sprite sheets, on the main thread (the frame cache belongs to it).
    void start();
    // One cell per row of the type on sale, appended to the list (every row, as the cache takes them).
    void initData(engine::Array* list, const std::string& type);
    // The cache path, which no screen takes: the cache's cells of the current category are copied, then
    // placed a number of rows at a time like a loading step, the first one tagged for the guide.
    void setCopyData(UIFitmentOptimize* cache);
    void loadItemObject(int rowCount);
    engine::Array* getCachedCells() const { return m_cachedCells.get(); }

    int getCategory() const { return m_category; }
    bool isLoading() const { return m_loading; }
    int getLoadedCount() const { return m_loadedCount; }
    float getContentHeight() const { return m_contentHeight; }
    float getRowHeight() const { return m_rowHeight; }
    engine::Node* getListContainer() const { return m_listContainer.get(); }
    engine::ScrollView* getGridView() const { return m_scrollView.get(); }
    engine::ScrollView* getCategoryView() const { return m_buttonView.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    static constexpr int rowsPerStep = 3;
    static constexpr int columns = 2;

private:
    void buildCategoryButtons();
    void removeCells();
    void buildList(const std::string& type);
    void loadStep();

    int m_loadedCount = 0;
    float m_nextX = 0;
    float m_rowY = 0;
    bool m_loading = false;
    engine::RefPtr<engine::Array> m_cachedCells;
    engine::RefPtr<engine::Array> m_rows;
    int m_category = -1;
    engine::RefPtr<engine::ScrollView> m_scrollView;  // "m_ScrollView"
    engine::RefPtr<engine::Node> m_listContainer;
    float m_contentHeight = 0;
    float m_columnWidth = 0, m_rowHeight = 0;
    engine::RefPtr<BuildConfig> m_taskRow;
    engine::RefPtr<engine::ScrollView> m_buttonView;  // "m_pItemButtonScrollView"
    UIItemButtonNode* m_currentButton = nullptr;      // a child of the category view
};

class UIFitmentBuyLayerLoader
    : public engine::ClassLoader<UIFitmentBuyLayerLoader, UIFitmentBuyLayer, engine::LayerLoader> {};
