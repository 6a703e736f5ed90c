// A list window of 1,000 and 10,000 mall cells (the goods cell read from its layout, filled as the mall
// fills it): opening it and scrolling through it a view at a time, beside the same table of empty cells;
// and the build of one mall cell on its own.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/TableView.h"
#include "shell/hub/Global.h"
#include "shell/nav/ShellNavigator.h"
#include "shop/CellStoreItemLayer.h"

namespace {

constexpr float kRowHeight = 120;
const engine::Size kView(480, 600);

void useResources() {
    ShellNavigator::install();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(LUMIVANE_RESOURCES);
    files->addSearchPath("ccbi");
}

// One goods cell as the mall makes it: read from its layout, then its texts and pictures set.
CellStoreItemLayer* mallCell(engine::Node* parent, int index) {
    auto* cell = dynamic_cast<CellStoreItemLayer*>(Global::openSubUI(CellStoreItemLayer::kItemLayoutFile,
                                                                     CellStoreItemLayer::kClassName,
                                                                     CellStoreItemLayerLoader::loader(), parent));
    if (!cell) return nullptr;
    cell->setTag(index);
    cell->moneyType = index % 3;
    cell->price = 100 + index;
    cell->name = "goods " + std::to_string(index);
    cell->iconFrame = "i_0022.png";
    cell->UpdateInfo(cell->name, cell->iconFrame, std::to_string(cell->price), index % 7 == 0);
    return cell;
}

// Cells of the table: mall cells made on demand (and reused as they scroll out), or empty ones.
class Source : public engine::TableViewDataSource {
public:
    Source(unsigned int count, bool mall) : m_count(count), m_mall(mall) {}
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(kView.width, kRowHeight); }
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return m_count; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override {
        engine::TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = engine::TableViewCell::create();
            if (m_mall) mallCell(cell, static_cast<int>(idx));
        } else if (m_mall) {
            if (auto* goods =
                    dynamic_cast<CellStoreItemLayer*>(cell->getChildren().empty() ? nullptr : cell->getChildren()[0])) {
                goods->setTag(static_cast<int>(idx));
                goods->UpdateInfo("goods " + std::to_string(idx), "i_0022.png", std::to_string(100 + idx),
                                  idx % 7 == 0);
            }
        }
        return cell;
    }

private:
    unsigned int m_count;
    bool m_mall;
};

// Opens the table and scrolls from its first cell to its last, one view a frame.
void openAndScroll(benchmark::State& state, bool mall) {
    const auto count = static_cast<unsigned int>(state.range(0));
    engine::Director::reset();
    useResources();
    engine::Scene* scene = engine::Scene::create();
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    Source source(count, mall);
    std::size_t frames = 0;
    for (auto _ : state) {
        engine::TableView* table = engine::TableView::create(&source, kView);
        scene->addChild(table);
        table->reloadData();
        const float lowest = kView.height - static_cast<float>(count) * kRowHeight;
        for (float y = 0; y >= lowest; y -= kView.height) {
            table->setContentOffset(engine::Point(0, y), false);
            director->step(1 / 60.f);
            ++frames;
        }
        table->removeFromParentAndCleanup(true);
        director->step(1 / 60.f);
    }
    state.counters["cells"] = count;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    engine::Director::reset();
}

void BM_ListWindowMallCells(benchmark::State& state) { openAndScroll(state, true); }
// The reference: the same table and scrolling with empty cells.
void BM_ListWindowEmptyCells(benchmark::State& state) { openAndScroll(state, false); }

void BM_MallCellBuild(benchmark::State& state) {
    engine::Director::reset();
    useResources();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    int index = 0;
    for (auto _ : state) {
        CellStoreItemLayer* cell = mallCell(scene, index++);
        if (!cell) {
            state.SkipWithError("the mall cell did not build");
            break;
        }
        state.PauseTiming();
        cell->removeFromParentAndCleanup(true);
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    engine::Director::reset();
}

}  // namespace

BENCHMARK(BM_MallCellBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListWindowMallCells)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListWindowEmptyCells)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
