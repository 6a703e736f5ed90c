// One cell of the older drinks window: a drink with its prices, stock, lock and running extension.
#include "drinks/DrinkItemWin.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "drinks/DrinkRowParts.h"
#include "drinks/TipDrinkWin.h"
#include "engine/core/NotificationCenter.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shell/util/TipUtil.h"

namespace {

// Fills one cell with a drink's figures and covers it with a shade while the drink is locked or
// being extended. setDrink() is the entry: it draws the cell once and then leaves
// extendDrinkProgress() to run each second on the record it holds, so a changed end time shows
// without another call. Shade and lock text are written by both setDrinkState() and
// extendDrinkProgress(), and a running extension has the last word. A tap opens the drink's tip
// and tells observers which cell was chosen.
constexpr int kVipType = 1;
constexpr int kNormalType = 0;
const engine::Color3B kLowStock(255, 70, 0);
const engine::Color3B kStock(243, 204, 223);

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The frame the cell is shown in, else the hub's.
engine::Node* frameOf(engine::Node* node) {
    // The search starts at the node itself and climbs, so the nearest frame wins.
    for (engine::Node* n = node; n; n = n->getParent())
        if (auto* frame = dynamic_cast<RootWin*>(n)) return frame;
    return Global::instance()->rootWin;
}

}  // namespace

DrinkItemWin* DrinkItemWin::create() { return engine::createAutoreleased<DrinkItemWin>(); }

// Runs at each entry into the scene, so a mark set by beSelect() before that is cleared.
void DrinkItemWin::onEnter() {
    engine::Layer::onEnter();
    show(m_choose.get(), false);
    show(m_expandInfo.get(), false);
}

void DrinkItemWin::setDrink(Drink* drink, bool allowed) {
    // When the row does not take the drink, nothing further is drawn and no countdown starts.
    if (!m_row.show(drink)) return;
    setDrinkAmount();
    setDrinkState();
    // The bar takes the place of its picture and fills upward; made once, whatever drink comes later.
    m_row.placeBar(engine::Point(0, 1));
    setExtend(allowed);
    // Called directly because the first scheduled call comes a second later; it follows
    // setDrinkState() so that a running extension can replace the lock text.
    extendDrinkProgress();
    schedule(schedule_selector(DrinkItemWin::extendDrinkProgress), 1.0f);
}

void DrinkItemWin::setDrinkMoney() { m_row.showPrices(); }
void DrinkItemWin::setDrinkIcon() { m_row.showIcon(); }
void DrinkItemWin::setDrinkName() { m_row.showName(); }

void DrinkItemWin::setDrinkAmount() {
    if (!m_row.drink) return;
    setText(m_row.stock.get(), " " + std::to_string(m_row.drink->num));
    setText(m_stockMax.get(), "/ " + std::to_string(m_row.drink->capacity));
    // Half is a whole-number division: with a capacity of 25 the limit is 12, so 12 units show the
    // normal colour and 11 the low one.
    if (m_row.stock) m_row.stock->setColor(m_row.drink->num < m_row.drink->capacity / 2 ? kLowStock : kStock);
}

void DrinkItemWin::setDrinkState() {
    if (!m_row.drink) return;
    if (m_row.drink->open) {
        show(m_lockBlack.get(), false);
        return;
    }
    show(m_lockBlack.get(), true);
    // A drink never owned is at level 0, so its unlocking terms stand in the row of level 1.
    const DrinkCf* next = ConfigLogic::create()->getDrinkCf(m_row.drink->code, m_row.drink->level + 1);
    const int type = next ? next->type : kNormalType;
    const std::string unlock = next ? std::to_string(next->unlock) : std::string("0");
    // This text covers the normal type and a missing row, which reads as normal; in the last
    // branch below next is therefore not null. With unlock 12, a level 9 player sees the level
    // text and a level 12 player the recipe text.
    std::string text = "未解锁";
    if (type == kVipType) text = "VIP" + unlock + "解锁";
    else if (type != kNormalType)
        text = Global::instance()->ownPlayer.res.level < next->unlock ? unlock + "级解锁" : "配方解锁";
    setText(m_row.lockText.get(), text);
}

void DrinkItemWin::extendDrinkProgress(float) {
    if (!m_row.drink) return;
    if (m_row.drink->upgradeTime < 1) {
        show(m_expandInfo.get(), false);
        // The shade of a drink not yet open is left alone, as it belongs to setDrinkState().
        if (m_row.drink->open) show(m_lockBlack.get(), false);
        return;
    }
    show(m_expandInfo.get(), true);
    std::int64_t remaining = ReplyValues::difference64(m_row.drink->upgradeTime, Global::instance()->serverTime);
    if (remaining <= 0) {
        // Time is up but the record still has its end time: shade and a countdown of zero stay
        // until that time is cleared.
        remaining = 0;
        show(m_expandInfo.get(), false);
    }
    // An extension running at the load has no known duration: its bar stays empty.
    float percent = 0;
    // With 600 seconds granted and 150 left the bar stands at 100 - 25 = 75.
    if (m_row.drink->upgradeDuration > 0)
        percent = std::clamp(
            100.0f - static_cast<float>(remaining) * 100.0f / static_cast<float>(m_row.drink->upgradeDuration), 0.0f,
            100.0f);
    if (m_row.bar) m_row.bar->setPercentage(percent);
    show(m_lockBlack.get(), true);
    setText(m_row.lockText.get(),
            "扩容中 " + Global::timeFormat(static_cast<int>(std::min<std::int64_t>(remaining, INT_MAX))));
}

void DrinkItemWin::beSelect(bool selected) { show(m_choose.get(), selected); }

void DrinkItemWin::on_btn_WineItem(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event)) || !m_row.drink) return;
    // Holds the cell until the handler ends, since it is still used after the tip opens and is
    // handed to the observers.
    engine::RefPtr<DrinkItemWin> self(this);
    auto* tip = dynamic_cast<TipDrinkWin*>(Global::openSubUI(TipDrinkWin::kLayoutFile, TipDrinkWin::kClassName,
                                                             TipDrinkWinLoader::loader(), frameOf(this)));
    if (tip) {
        TipUtil::setTipPosition(tip, this, 0);
        tip->setDrink(m_row.drink.get());
        // A guide arrow on the cell moves on to the tip, where the task type picks its place: on a
        // tip 400 wide, type 1 puts it at x 336.
        if (getChildByTag(kArrowTag)) {
            Global::removeArrow(this);
            Global::addArrow(tip);
            const engine::Size& size = tip->getContentSize();
            const float x = m_taskType == 1 ? 0.84f : m_taskType == 2 ? 0.18f : 0.5f;
            if (engine::Node* arrow = tip->getChildByTag(kArrowTag))
                arrow->setPosition(x * size.width, 0.33f * size.height);
            if (m_taskType == 1) tip->setTaskType(1);
        }
    }
    // Posted even when no tip could be opened.
    engine::NotificationCenter::getInstance()->postNotification(kSelectNotice, this);
}

engine::SEL_CCControlHandler DrinkItemWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"on_btn_WineItem", cccontrol_selector(DrinkItemWin::on_btn_WineItem)}});
}

bool DrinkItemWin::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(m_row
                            .bind({"lab_WineName", "img_WineIcon", "lab_SellPrice", "lab_BuyCost", "lab_WineStockNow",
                                   "img_ExpandNowTime", "lab_LockLevel"})
                            .add("lab_WineStockMax", m_stockMax)
                            .add("lay_LockBlack", m_lockBlack)
                            .add("lay_ExpandInfo", m_expandInfo)
                            .add("img_ItemChoose", m_choose),
                        name, node);
}
