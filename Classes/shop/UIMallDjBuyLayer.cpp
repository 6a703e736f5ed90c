// The mall's count box.
#include "shop/UIMallDjBuyLayer.h"

#include <cstdio>
#include <string>

#include "data/ConfigLogic.h"
#include "data/ItemConfig.h"
#include "data/ItemLogic.h"
#include "data/Lang.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "mail/SecretaryLogic.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Lets the player choose how many pieces of one item row to buy, then hands the purchase to the
// item logic. open reads the layout onto the running scene and only then passes the row to the
// four-argument init, because the plain init() knows nothing of it. The plus and minus handlers
// move m_count and redraw through freshData. OK, Cancel and the close button all end in close,
// where m_closed makes the removal happen once.
UIMallDjBuyLayer* UIMallDjBuyLayer::create() { return engine::createAutoreleased<UIMallDjBuyLayer>(); }

UIMallDjBuyLayer* UIMallDjBuyLayer::open(ItemConfig* item, int use, engine::Dictionary* employee, bool partyPoints) {
    if (!item) return nullptr;
    // The running scene is the main game layer: the club scene while the club is shown.
    auto* box = dynamic_cast<UIMallDjBuyLayer*>(GlobalWindows::openSubUI(
        kLayoutFile, kClassName, UIMallDjBuyLayerLoader::loader(), engine::Director::getInstance()->getRunningScene()));
    // The fill comes after the layout has been read because it writes to labels bound during that
    // reading. A failed read, or a root of another class, leaves box null, and the caller gets
    // that null.
    if (box) box->init(item, use, employee, partyPoints);
    return box;
}

int UIMallDjBuyLayer::totalFor(const ItemConfig& item, int n, bool partyPoints) {
    // With price 20 and card 5, three pieces come to 60, or to 15 when partyPoints is set.
    return ReplyValues::product(n, partyPoints ? item.card : item.price);
}

bool UIMallDjBuyLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIMallDjBuyLayer::onEnter() {
    engine::Layer::onEnter();
    if (m_secretary) {
        char frame[40];
        // A key of 2 asks for "img_Secretary_2.png". Even the longest int, eleven characters,
        // makes 29 characters and a terminator, which fit the 40 bytes.
        std::snprintf(frame, sizeof frame, "img_Secretary_%d.png", SecretaryLogic::create()->getSecretaryKey());
        GlobalDrawing::changeSpriteWithPlist(frame, m_secretary.get());
    }
}

void UIMallDjBuyLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Claiming the touch is what lets the swallowing flag given at registration take effect; a false
// here would pass it on to the handlers behind the box.
bool UIMallDjBuyLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIMallDjBuyLayer::init(ItemConfig* item, int use, engine::Dictionary* employee, bool partyPoints) {
    m_item = item;
    m_use = use;
    m_employee = employee;
    m_partyPoints = partyPoints;
    // Must follow the assignments, since the total is reckoned from the row and the flag. The
    // count is not reset here and starts at 1 from its initializer.
    freshData();
    if (m_name && item) m_name->setString(ConfigLogic::create()->getLangByCode(item->code)->name);
}

void UIMallDjBuyLayer::freshData() {
    // The total needs both label and row, while the count shows without a row. At price 30 and
    // count 4 the labels read 120 and 4.
    if (m_cost && m_item) m_cost->setString(std::to_string(totalFor(*m_item, m_count, m_partyPoints)));
    if (m_number) m_number->setString(std::to_string(m_count));
}

void UIMallDjBuyLayer::onCCDelButtonClicked(engine::Ref*, engine::ControlEvent) {
    // Together with the upper stop in the add handler this keeps m_count within 1 to 99, so the
    // purchase needs no range check of its own.
    if (m_count <= 1) return;
    --m_count;
    freshData();
}

void UIMallDjBuyLayer::onCCAddButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (m_count >= kMaxCount) return;
    ++m_count;
    freshData();
}

void UIMallDjBuyLayer::onBuyClicked(engine::Ref*, engine::ControlEvent) {
    // m_closed turns away a second press of OK that arrives after the first has closed the box, so
    // one box buys at most once.
    if (m_closed || !m_item) return;
    engine::RefPtr<engine::String> code(engine::String::create(m_item->code));
    // The purchase goes out before close, because its arguments are read from members and close
    // may free the box.
    ItemLogic::create()->buyItem(code.get(), m_count, getBuyType(), m_use, m_employee.get());
    close();
}

void UIMallDjBuyLayer::onCancelClicked(engine::Ref*, engine::ControlEvent) { close(); }

void UIMallDjBuyLayer::onCloseClicked(engine::Ref*, engine::ControlEvent) { close(); }

void UIMallDjBuyLayer::close() {
    if (m_closed) return;
    // Set before the removal, so that a call arriving while the node is being taken down returns
    // at the test above.
    m_closed = true;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

engine::SEL_CCControlHandler UIMallDjBuyLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(UIMallDjBuyLayer::onBuyClicked)},
                       {"on_btn_Cancel", cccontrol_selector(UIMallDjBuyLayer::onCancelClicked)},
                       {"onCloseButtonClicked", cccontrol_selector(UIMallDjBuyLayer::onCloseClicked)},
                       {"on_btn_NumberReduce", cccontrol_selector(UIMallDjBuyLayer::onCCDelButtonClicked)},
                       {"on_btn_NumberAdd", cccontrol_selector(UIMallDjBuyLayer::onCCAddButtonClicked)}});
}

bool UIMallDjBuyLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("img_Secretary", m_secretary)
                            .add("lab_CostNumber", m_cost)
                            .add("lab_BuyItemName", m_name)
                            .add("lab_BuyNumber", m_number),
                        memberName, node);
}
