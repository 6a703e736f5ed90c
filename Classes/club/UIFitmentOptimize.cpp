// A cache of the second-generation shop's cells.
#include "club/UIFitmentOptimize.h"

#include "club/UIFitmentBuyLayer.h"
#include "club/UIItemIconCellLayer.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "shell/hub/GlobalWindows.h"

// Reads a finished cell for each usable row of all categories in the constructor, so creating the
// cache pays the whole loading cost at once. cellsOf afterwards only looks up an array, which is
// empty and not null for a category without rows.
UIFitmentOptimize::UIFitmentOptimize() {
    for (int i = 0; i < kCategories; ++i) {
        m_cells[static_cast<std::size_t>(i)] = engine::Array::create();
        engine::Array* rows = ConfigLogic::create()->getBuildConfigByType(UIFitmentBuyLayer::typeOf(i));
        if (!rows) continue;
        for (engine::Ref* entry : *rows) {
            auto* row = dynamic_cast<BuildConfig*>(entry);
            auto* cell = dynamic_cast<UIItemIconCellLayer*>(
                GlobalWindows::openSubUI(UIItemIconCellLayer::kLayoutFile, UIItemIconCellLayer::kClassName,
                                         UIItemIconCellLayerLoader::loader(), nullptr));
            // Skipped entries leave no gap, so a cell's index may be lower than its row's.
            if (!row || !cell) continue;
            cell->setInfo(row);
            m_cells[static_cast<std::size_t>(i)]->addObject(cell);
        }
    }
}

UIFitmentOptimize* UIFitmentOptimize::create() {
    auto* cache = new UIFitmentOptimize();
    // The caller must retain the cache to keep it beyond the current autorelease pool.
    cache->autorelease();
    return cache;
}

engine::Array* UIFitmentOptimize::cellsOf(int index) const {
    return index >= 0 && index < kCategories ? m_cells[static_cast<std::size_t>(index)].get() : nullptr;
}
