// The mall's hot page.
#include "shop/UIMallRMLayer.h"

#include "data/ConfigLogic.h"
#include "data/ItemConfig.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIMallDjBuyLayer.h"
#include "shop/UIMallItemLayer.h"

// Builds the mall's hot page, a horizontal row of goods cells, and sells two fixed packs through
// buttons of its own. The mall reads the layout first and then calls init with the row's place,
// since the scroll view must be bound by then. Each cell answers its own buttons, while the pack
// buttons go through openPack to the same count box.
UIMallRMLayer* UIMallRMLayer::create() { return engine::createAutoreleased<UIMallRMLayer>(); }

bool UIMallRMLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIMallRMLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Claimed with the swallowing flag set at registration, so a touch that gets here goes no further
// to the handlers behind the page.
bool UIMallRMLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIMallRMLayer::init(const engine::Point& rowPlace) {
    if (!m_view) return;
    engine::Node* container = m_view->getContainer();
    const engine::Size view = m_view->getViewSize();
    // Each cell takes half the view's width, cut to whole units: a view 641 wide gives 320.
    const float half = static_cast<float>(static_cast<int>(view.width / 2));
    engine::RefPtr<engine::Array> goods(ConfigLogic::create()->getShopItems(-1));
    m_view->setPosition(rowPlace);
    // A first width with room for every row of the list, hot or not; the last line narrows it to
    // the cells really placed. With half at 320, ten rows and four hot ones, it goes from 3200 to
    // 1280.
    m_view->setContentSize(engine::Size(half * static_cast<float>(goods->count()), view.height));
    m_view->setContentOffset(engine::Point(0, 0));
    int placed = 0;
    for (engine::Ref* entry : *goods) {
        auto* row = dynamic_cast<ItemConfig*>(entry);
        // Rows that are not hot are passed over without counting, so they leave no gap in the row.
        if (!row || row->hot != 1 || !container) continue;
        auto* cell = dynamic_cast<UIMallItemLayer*>(GlobalWindows::openSubUI(
            UIMallItemLayer::kLayoutFile, UIMallItemLayer::kClassName, UIMallItemLayerLoader::loader(), container));
        if (!cell) continue;
        cell->setItem(row);
        // The place follows the cells made so far, not the index in the list: with half at 320 the
        // third cell stands at x 640.
        cell->setPosition(engine::Point(half * static_cast<float>(placed), kRowY));
        ++placed;
    }
    m_view->setContentSize(engine::Size(half * static_cast<float>(placed), view.height));
}

void UIMallRMLayer::openPack(const std::string& code) {
    // The row is only borrowed here; the count box takes its own hold on it.
    ItemConfig* row = ConfigLogic::create()->getItemConfig(code);
    if (!row) {
        // A bundle without the pack has nothing to sell.
        engine::logText(engine::LogLevel::Warn, "no item row for the mall's pack: " + code);
        return;
    }
    // Same terms as a cell's buy button: not used at once, no employee, charged by price. No VIP
    // level is tested on this path.
    UIMallDjBuyLayer::open(row, 0, nullptr, false);
}

void UIMallRMLayer::onBuyButtonAClicked(engine::Ref*, engine::ControlEvent) { openPack(kPackA); }

void UIMallRMLayer::onBuyButtonBClicked(engine::Ref*, engine::ControlEvent) { openPack(kPackB); }

engine::SEL_CCControlHandler UIMallRMLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onBuyButtonAClicked", cccontrol_selector(UIMallRMLayer::onBuyButtonAClicked)},
                       {"onBuyButtonBClicked", cccontrol_selector(UIMallRMLayer::onBuyButtonBClicked)}});
}

bool UIMallRMLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // Bound while the layout is read; without it init returns early and the page shows no cells.
    return BIND_MEMBERS(MemberBindings().add("scrollView", m_view), memberName, node);
}
