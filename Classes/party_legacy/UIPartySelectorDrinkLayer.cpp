// The treat window of a party room: three drinks for one guest or all.
#include "party_legacy/UIPartySelectorDrinkLayer.h"

#include <string>

#include "data/ConfigLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "party/PartyDrink.h"
#include "party_legacy/LegacyPartyHub.h"
#include "party_legacy/UIDelegate.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Turns a tap on one of three drinks into an OK/Cancel question, with an order dictionary that
// names the drink code and the guest's uid. One table supplies the codes and the wording, and
// m_target picks its one-guest or its all-guests half. Pictures and prices are filled in from the
// configuration once the layout has loaded. The target also decides the way out: a guest's window
// leaves through the hub and its parent, the all-guests window hands the closing to its delegate.
struct Treat {
    const char* one;
    const char* oneText;
    const char* all;
    const char* allText;
};

// The row number is the drink index that ask() receives and the offset onNodeLoaded() adds to the
// layout tags, so the rows must stay in the order of the buttons.
constexpr Treat kTreats[3] = {
    {"300001", "请他(她)喝一杯西瓜汁？花费 5000 钞票", "500001", "请全场喝一杯西瓜汁？花费 5000x人数 钞票"},
    {"300002", "请他(她)喝一杯香草柠檬？花费 10点金币", "500002", "请全场喝一杯香草柠檬？花费 10x人数 金币"},
    {"300003", "请他(她)喝一杯夏日恋情？花费 50金币", "500003", "请全场喝一杯夏日恋情？花费 50x人数 金币"},
};

}  // namespace

UIPartySelectorDrinkLayer* UIPartySelectorDrinkLayer::create() {
    return engine::createAutoreleased<UIPartySelectorDrinkLayer>();
}

void UIPartySelectorDrinkLayer::setAnimationManager(engine::AnimationManager* manager) {
    // The old manager is let go only while this window is still its delegate, so a listener set
    // later by other code is kept.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

UIPartySelectorDrinkLayer::~UIPartySelectorDrinkLayer() {
    // The manager is reference counted and may outlive the window, so its pointer back here must
    // be cleared.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

engine::SEL_CCControlHandler UIPartySelectorDrinkLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onDrink1", cccontrol_selector(UIPartySelectorDrinkLayer::onDrink1ButtonClicked)},
               {"onDrink2", cccontrol_selector(UIPartySelectorDrinkLayer::onDrink2ButtonClicked)},
               {"onDrink3", cccontrol_selector(UIPartySelectorDrinkLayer::onDrink3ButtonClicked)}});
}

void UIPartySelectorDrinkLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    engine::Node* box = getChildByTag(kContainerTag);
    if (!box) return;
    for (int i = 0; i < 3; ++i) {
        // A missing row or frame keeps the layout's picture and price.
        PartyDrink* drink = ConfigLogic::create()->getPartyDrinkByCode(kTreats[i].one);
        // The other rows are still filled in when one drink has no configuration entry.
        if (!drink) continue;
        // Tags follow the row: i = 2 looks for picture 300003 and price label 300013. A child of
        // another type fails the cast and is skipped.
        if (auto* picture = dynamic_cast<engine::Sprite*>(box->getChildByTag(300001 + i)))
            if (engine::SpriteFrame* frame =
                    engine::SpriteFrameCache::getInstance()->spriteFrameByName(drink->icon + ".png"))
                picture->setDisplayFrame(frame);
        if (auto* price = dynamic_cast<engine::LabelTTF*>(box->getChildByTag(300011 + i)))
            price->setString(std::to_string(drink->price));
    }
}

void UIPartySelectorDrinkLayer::ask(int drink) {
    const Treat& treat = kTreats[drink];
    const bool all = m_target < 0;
    engine::Dictionary* order = engine::Dictionary::create();
    // For drink 1 and guest 42 the order is {"c": "300002", "uid": "42"}; with target -1 it is
    // {"c": "500002", "uid": "-1"}.
    order->setObject(engine::String::create(all ? treat.all : treat.one), "c");
    order->setObject(engine::String::create(std::to_string(m_target)), "uid");
    GlobalWindows::showMessageBox(CommonMessage::createWithMessage(
        all ? treat.allText : treat.oneText, "Message_PartyDrink_OK", "Message_PartyDrink_Cancel", order));
    // The window goes as soon as the question is up; the order already holds what the answer
    // needs.
    closeUI();
}

void UIPartySelectorDrinkLayer::onDrink1ButtonClicked(engine::Ref*, engine::ControlEvent) { ask(0); }
void UIPartySelectorDrinkLayer::onDrink2ButtonClicked(engine::Ref*, engine::ControlEvent) { ask(1); }
void UIPartySelectorDrinkLayer::onDrink3ButtonClicked(engine::Ref*, engine::ControlEvent) { ask(2); }

void UIPartySelectorDrinkLayer::closeUI() {
    if (m_target != -1) {
        // One guest's window closes with the gift window beside it, wherever they were opened.
        if (LegacyPartyHub* hub = LegacyPartyHub::current()) {
            hub->closeDrinkUI();
            hub->closeGiveUI();
            // The flags are lowered as well, because the guest menu opens no gift window while the
            // hub reports one open.
            hub->setDrinkUIOpen(false);
            hub->setGiveUIOpen(false);
        }
        engine::RefPtr<UIPartySelectorDrinkLayer> keep(this);
        if (engine::Node* parent = getParent()) {
            // 5003 is UIPartySelectorLayer::kGiveTag, under which the guest menu adds the gift
            // window to the same parent.
            parent->removeChildByTag(5003, true);
            removeFromParent();
        }
        return;
    }
    // With no delegate set, the all-guests window stays open here.
    if (m_delegate) m_delegate->onCloseButton(this, nullptr);
}

void UIPartySelectorDrinkLayer::completedAnimationSequenceNamed(const char* name) {
    // A null name becomes an empty string, since std::string must not be built from null. The end
    // of a timeline other than "close" is ignored.
    if (std::string(name ? name : "") != "close") return;
    if (m_target == -1) {
        if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->closeDrinkUI();
    } else {
        removeFromParent();
    }
}
