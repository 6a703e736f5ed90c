// The super reward bag page: its slots, the card, the price and the purchase.
#include "events/EventActionSuperBag.h"

#include <string>

#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/EventLogic.h"
#include "events/EventStarCards.h"
#include "events/EventTitle.h"
#include "events/SuperGiftInfo.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"

namespace {

// Sells a bag of rewards in two steps that are joined by notifications. on_btn_Buy only opens a
// question that carries kBuyPost; when that is posted, the observer set in the constructor calls
// on_btn_Buy_CallBack, which sends the request. A kSuperBagRefresh post runs eventUpdate, which
// reads the record again and adjusts the button and the received marks. Each step fetches the
// record from m_title afresh and does nothing to buy or refresh without one.
constexpr int kPictureTag = 1;
constexpr int kNameTag = 2;
constexpr int kCountTag = 3;

// Null stands for no title, no record or a record of another type, so callers need a single test.
SuperGiftInfo* recordOf(const EventTitle* title) {
    return title ? dynamic_cast<SuperGiftInfo*>(title->info.get()) : nullptr;
}

}  // namespace

EventActionSuperBag::EventActionSuperBag() {
    auto* centre = engine::NotificationCenter::getInstance();
    // The lambdas capture this, so they must not outlive the page; the destructor removes both
    // observers. Set here rather than on entry, they work from construction on.
    centre->addObserver(this, kBuyPost, [this](engine::Ref*) { on_btn_Buy_CallBack(); });
    centre->addObserver(this, EventLogic::kSuperBagRefresh, [this](engine::Ref*) { eventUpdate(); });
}

EventActionSuperBag::~EventActionSuperBag() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

EventActionSuperBag* EventActionSuperBag::create() { return engine::createAutoreleased<EventActionSuperBag>(); }

void EventActionSuperBag::initInfo() {
    SuperGiftInfo* info = recordOf(m_title);
    EventStarCards::placeUnderTitle(m_rewardArea.get(), m_titleArea.get());
    if (!info) {
        if (m_buy) m_buy->setEnabled(false);
        return;
    }
    // Slot tags count from 1 and the list from 0: with two lines, slots 1 and 2 show reward[0] and
    // reward[1], while 3 and 4 are hidden.
    for (int k = 1; k <= 4; ++k) {
        engine::Node* slot = m_rewardArea ? m_rewardArea->getChildByTag(k) : nullptr;
        if (!slot) continue;
        // A slot without a line of the record is hidden, never read past the list.
        const bool shown = static_cast<std::size_t>(k) <= info->reward.size();
        slot->setVisible(shown);
        if (!shown) continue;
        const ActivityReward& line = *info->reward[k - 1];
        GlobalDrawing::changeSpriteWithPlist(line.picture + ".png",
                                             dynamic_cast<engine::Sprite*>(slot->getChildByTag(kPictureTag)));
        if (auto* name = dynamic_cast<engine::LabelTTF*>(slot->getChildByTag(kNameTag))) name->setString(line.name);
        if (auto* count = dynamic_cast<engine::LabelTTF*>(slot->getChildByTag(kCountTag)))
            count->setString("x" + std::to_string(line.num));
    }
    if (m_place) m_place->setVisible(info->card != nullptr);
    EventStarCards::show(m_place.get(), info->card.get(), kCardScale);
    if (m_price) m_price->setString(std::to_string(info->num));
    // The button and marks are set in one place, so the first fill and a later refresh follow the
    // same rules.
    eventUpdate();
}

void EventActionSuperBag::eventUpdate() {
    SuperGiftInfo* info = recordOf(m_title);
    if (!info) return;
    // This only disables. A status of 1 leaves the button as it stands, so one switched off by a
    // purchase is not switched on again here.
    if (info->status != 1 && m_buy) m_buy->setEnabled(false);
    // Any flag but 0 counts as received; exactly one of the two nodes below is then visible.
    const bool received = info->flag != 0;
    if (m_firstSend) m_firstSend->setVisible(!received);
    if (m_hasGet) m_hasGet->setVisible(received);
}

void EventActionSuperBag::on_btn_Buy(engine::Ref*, engine::ControlEvent) {
    SuperGiftInfo* info = recordOf(m_title);
    if (!info) return;
    // Nothing is bought yet. With num 300 the question names 300 gold, the same number the price
    // label shows.
    GlobalWindows::showMessageBox(
        CommonMessage::createWithMessage("是否花费" + std::to_string(info->num) + "金币购买超级大礼包?", kBuyPost, ""));
}

void EventActionSuperBag::on_btn_Buy_CallBack() {
    SuperGiftInfo* info = recordOf(m_title);
    if (!info) return;
    // Disabled before the request goes out, so a second tap cannot open the question again.
    if (m_buy) m_buy->setEnabled(false);
    EventLogic::create()->getActivityReward(info->id);
}

engine::SEL_CCControlHandler EventActionSuperBag::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Buy", cccontrol_selector(EventActionSuperBag::on_btn_Buy)}});
}

MemberBindings& EventActionSuperBag::bindings(MemberBindings& table) {
    return table.add("lay_EventTitle", m_titleArea)
        .add("lay_Reward", m_rewardArea)
        .add("lab_Price", m_price)
        .add("lay_StarCard", m_place)
        .add("btn_Buy", m_buy)
        .add("lay_HasGet", m_hasGet)
        .add("lab_FirstSendTitle", m_firstSend);
}
