// The mall's list page of tabs 2, 4 and 5.
#include "shop/UIMallDJLayer.h"

#include <algorithm>

#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIFashionItemLayer.h"
#include "shop/UIMallItemLayer.h"

// Shows one of three goods lists as a two-column scrolling grid that grows in small batches. init
// picks the list, runs the first batch and starts the timer; each fillStep raises m_next until it
// reaches m_count, and the step after that stops the timer. ShownRows calls makeCell for the cells
// it needs, so m_next limits what may be shown rather than counting built cells.
UIMallDJLayer* UIMallDJLayer::create() { return engine::createAutoreleased<UIMallDJLayer>(); }

void UIMallDJLayer::init(int kind) {
    m_kind = kind;
    m_next = 0;
    // The old cells go before the container and list are replaced, as makeCell reads both.
    m_cells.clear();
    m_container = m_view ? m_view->getContainer() : nullptr;
    ConfigLogic* config = ConfigLogic::create();
    switch (kind) {
        case 2: m_goods = config->getShopItems(1); break;
        case 4: m_goods = config->getFashions(); break;
        case 5: m_goods = config->getShopItems(0); break;
        default: m_goods = nullptr; break;
    }
    m_count = m_goods ? static_cast<int>(m_goods->count()) : 0;
    addScrollItems();
    schedule(schedule_selector(UIMallDJLayer::fillStep), kStepSeconds);
}

// Asks the scheduler itself, so there is no separate flag to keep in step with the timer.
bool UIMallDJLayer::isFilling() const {
    return engine::Director::getInstance()->getScheduler()->isScheduled(schedule_selector(UIMallDJLayer::fillStep),
                                                                        this);
}

void UIMallDJLayer::fillStep(float) { addScrollItems(); }

void UIMallDJLayer::addScrollItems() {
    // With 9 goods the batches are 4, 4 and 1, and the fourth call ends here.
    if (m_next >= m_count) {
        unschedule(schedule_selector(UIMallDJLayer::fillStep));
        return;
    }
    if (!m_view || !m_container) return;
    const engine::Size view = m_view->getViewSize();
    const float cellHeight = static_cast<float>(static_cast<int>(view.height / 3));
    const float cellWidth = static_cast<float>(static_cast<int>(view.width / 2));
    m_batch = std::min(kBatch, m_count - m_next);
    const int rows = m_count / 2 + m_count % 2;
    const float contentHeight = static_cast<float>(rows) * cellHeight;
    m_view->setContentSize(engine::Size(kContentWidth, contentHeight));
    // Brings the top row into view: a view of 400 has cells 133 high, so 5 rows make 665 and an
    // offset of -265.
    m_view->setContentOffset(engine::Point(0, view.height - contentHeight));
    if (m_next == 0) {
        // Captures by value, because cells are also placed after this call has returned. Row 0 is
        // the highest: of 9 goods, index 0 lies at 4 cell heights and index 8 at 0.
        const auto place = [rows, cellWidth, cellHeight](int i) {
            return engine::Point(static_cast<float>(i % 2) * cellWidth,
                                 static_cast<float>(rows - i / 2 - 1) * cellHeight);
        };
        m_cells.show(m_view.get(), 0, cellHeight, place, [this, place](int i) { return makeCell(i, place(i)); });
    }
    m_next += m_batch;
    m_cells.setCount(m_next);
}

engine::Node* UIMallDJLayer::makeCell(int i, const engine::Point& at) {
    if (!m_goods || static_cast<unsigned>(i) >= m_goods->count()) return nullptr;
    engine::Ref* row = m_goods->objectAtIndex(static_cast<unsigned int>(i));
    if (m_kind == 4) {
        auto* cell = dynamic_cast<UIFashionItemLayer*>(
            GlobalWindows::openSubUI(UIFashionItemLayer::kLayoutFile, UIFashionItemLayer::kClassName,
                                     UIFashionItemLayerLoader::loader(), m_container.get()));
        if (!cell) return nullptr;
        cell->setItem(dynamic_cast<FashionConfig*>(row));
        // Shifts only x: with cells 400 wide, index 1 stands at 405.
        cell->setPosition(at + engine::Point(kOutfitShift, 0));
        return cell;
    }
    auto* cell = dynamic_cast<UIMallItemLayer*>(GlobalWindows::openSubUI(
        UIMallItemLayer::kLayoutFile, UIMallItemLayer::kClassName, UIMallItemLayerLoader::loader(), m_container.get()));
    if (!cell) return nullptr;
    cell->setItem(dynamic_cast<ItemConfig*>(row));
    cell->setPosition(at);
    return cell;
}

bool UIMallDJLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("djScrollView", m_view), memberName, node);
}
