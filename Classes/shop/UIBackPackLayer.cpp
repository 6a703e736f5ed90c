// The backpack window: props, rewards and materials in a two-column grid.
#include "shop/UIBackPackLayer.h"

#include <vector>

#include "data/ItemLogic.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shop/ItemWindowSlots.h"
#include "shop/UIBackPackCellLayer.h"
#include "shop/UIBackPackItemCellLayer.h"

namespace {
constexpr int kPropsType = 1;     // item type of the props tab
constexpr int kMaterialType = 0;  // item type of the rewards and materials tabs
}  // namespace

UIBackPackLayer::~UIBackPackLayer() { ItemWindowSlots::leave(this); }

UIBackPackLayer* UIBackPackLayer::create() { return engine::createAutoreleased<UIBackPackLayer>(); }

bool UIBackPackLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIBackPackLayer::onEnter() {
    engine::Layer::onEnter();
    m_container = m_grid ? m_grid->getContainer() : nullptr;
    m_tab = kTabProps;
    GlobalDrawing::setDisableButton(m_disabled, m_props.get());
    m_disabled = m_props.get();
    fill();
    ItemLogic::create()->setRefreshItems(this);
}

void UIBackPackLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool UIBackPackLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::ControlButton* UIBackPackLayer::getTabButton(int tab) const {
    switch (tab) {
        case kTabProps: return m_props.get();
        case kTabRewards: return m_rewards.get();
        case kTabMaterials: return m_materials.get();
        default: return nullptr;
    }
}

// ---- the grid ----

void UIBackPackLayer::chooseTab(int tab) {
    m_firstFill = true;
    m_tab = tab;
    engine::ControlButton* button = getTabButton(tab);
    GlobalDrawing::setDisableButton(m_disabled, button);
    m_disabled = button;
    removeCells();
    fill();
}

void UIBackPackLayer::removeCells() {
    if (m_container) m_container->removeAllChildrenWithCleanup(true);
}

void UIBackPackLayer::fill() {
    if (!m_grid || !m_container) return;
    engine::Array* items = PlayerLogic::create()->getItemsByType(m_tab == kTabProps ? kPropsType : kMaterialType);
    m_count = static_cast<int>(items->count());
    if (m_count == 0) return;
    const engine::Size view = m_grid->getViewSize();
    m_cellWidth = view.width / kColumns;
    m_cellHeight = view.height / kRowsShown;
    const int rows = m_count / kColumns + (m_count % kColumns ? 1 : 0);
    m_contentHeight = static_cast<float>(rows) * m_cellHeight;
    if (m_contentHeight < view.height) m_contentHeight = view.height;
    m_grid->setContentSize(engine::Size(view.width, m_contentHeight));
    if (m_firstFill) {
        m_grid->setContentOffset(engine::Point(0, view.height - m_contentHeight));
        m_firstFill = false;
    } else {
        m_grid->setContentOffset(engine::Point(0, m_savedOffset.y));
    }
    for (int i = 0; i < m_count; ++i) {
        auto* item = dynamic_cast<ItemObj*>(items->objectAtIndex(static_cast<unsigned int>(i)));
        if (!item) continue;
        const int row = i / kColumns, column = i % kColumns;
        engine::Node* cell = nullptr;
        if (m_tab == kTabProps) {
            auto* props = dynamic_cast<UIBackPackItemCellLayer*>(
                GlobalWindows::openSubUI(UIBackPackItemCellLayer::kLayoutFile, UIBackPackItemCellLayer::kClassName,
                                         UIBackPackItemCellLayerLoader::loader(), nullptr));
            if (props) props->setIconInfo(item);
            cell = props;
        } else {
            auto* material = dynamic_cast<UIBackPackCellLayer*>(
                GlobalWindows::openSubUI(UIBackPackCellLayer::kLayoutFile, UIBackPackCellLayer::kClassName,
                                         UIBackPackCellLayerLoader::loader(), nullptr));
            if (material) material->setIconInfo(item);
            cell = material;
        }
        if (!cell) {
            engine::log(engine::LogLevel::Error, "backpack: a cell could not be read");
            return;
        }
        cell->setPosition(static_cast<float>(column) * m_cellWidth,
                          m_contentHeight - static_cast<float>(row + 1) * m_cellHeight);
        m_container->addChild(cell);
    }
}

void UIBackPackLayer::replaceItemCallBack() {
    if (m_grid) m_savedOffset = m_grid->getContentOffset();
    removeCells();
    fill();
}

// ---- buttons ----

void UIBackPackLayer::onPropsBtnClicked(engine::Ref*, engine::ControlEvent) { chooseTab(kTabProps); }
void UIBackPackLayer::onRewardBtnClicked(engine::Ref*, engine::ControlEvent) { chooseTab(kTabRewards); }
void UIBackPackLayer::onMaterialBtnClicked(engine::Ref*, engine::ControlEvent) { chooseTab(kTabMaterials); }

void UIBackPackLayer::onClosedBtnClicked(engine::Ref*, engine::ControlEvent) {
    removeCells();
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

// ---- layout binding ----

engine::SEL_CCControlHandler UIBackPackLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onPropsBtnClicked", cccontrol_selector(UIBackPackLayer::onPropsBtnClicked)},
                       {"onRewardBtnClicked", cccontrol_selector(UIBackPackLayer::onRewardBtnClicked)},
                       {"onMaterialBtnClicked", cccontrol_selector(UIBackPackLayer::onMaterialBtnClicked)},
                       {"onClosedBtnClicked", cccontrol_selector(UIBackPackLayer::onClosedBtnClicked)}});
}

bool UIBackPackLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        MemberBindings().add("v", m_grid).add("p", m_props).add("r", m_rewards).add("m", m_materials).add("c", m_close),
        memberName, node);
}
