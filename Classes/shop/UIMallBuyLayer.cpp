// The mall's purchase box for one decoration or one outfit.
#include "shop/UIMallBuyLayer.h"

#include <string>

#include "club/BuildLogic.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/Lang.h"
#include "data/PlayerLogic.h"
#include "engine/core/Geometry.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Shows the ways to pay for one piece of goods, lets a touch choose among them and sends the
// purchase. onEnter collects the board's options, then the three-argument init drops those that do
// not apply, writes the prices and ticks a default. ccTouchBegan moves the tick through mark, and
// onBuyClicked reads the result from m_marked. m_offered is the list both rely on: an option
// missing from it can be neither ticked by touch nor used to buy an outfit.
constexpr const char* kOwnedText = "该装扮您已经拥有无需购买";

}  // namespace

// For example 99 gives 79.2, so 79.
int UIMallBuyLayer::vipPrice(int price) { return static_cast<int>(static_cast<double>(price) * 0.8); }

UIMallBuyLayer* UIMallBuyLayer::create() { return engine::createAutoreleased<UIMallBuyLayer>(); }

UIMallBuyLayer* UIMallBuyLayer::open(ConfigRecord* goods, int kind, bool partyPoints) {
    if (!goods) return nullptr;
    // The running scene is the main game layer: the club scene while the club is shown.
    auto* box = dynamic_cast<UIMallBuyLayer*>(GlobalWindows::openSubUI(
        kLayoutFile, kClassName, UIMallBuyLayerLoader::loader(), engine::Director::getInstance()->getRunningScene()));
    // Has to follow onEnter: it drops options from the list onEnter builds, and a later onEnter
    // would list the hidden ones again.
    if (box) box->init(goods, kind, partyPoints);
    return box;
}

bool UIMallBuyLayer::init() {
    if (!engine::Layer::init()) return false;
    setTag(kTag);
    setTouchEnabled(true);
    return true;
}

void UIMallBuyLayer::onEnter() {
    engine::Layer::onEnter();
    m_offered.clear();
    for (int tag = 1; tag <= 3; ++tag)
        if (engine::Node* option = getOption(tag)) m_offered.emplace_back(option);
    m_marked = 1;
}

void UIMallBuyLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Also finds an option that drop has hidden, so a result here does not mean the option is on
// offer; ask offers for that.
engine::Node* UIMallBuyLayer::getOption(int tag) const { return m_board ? m_board->getChildByTag(tag) : nullptr; }

std::vector<int> UIMallBuyLayer::offeredTags() const {
    std::vector<int> tags;
    for (const auto& option : m_offered) tags.push_back(option->getTag());
    return tags;
}

bool UIMallBuyLayer::offers(int tag) const {
    for (const auto& option : m_offered)
        if (option->getTag() == tag) return true;
    return false;
}

// Hides the option and takes it off the list. Both are needed, because ccTouchBegan tests only the
// list and would still tick an option that is merely invisible.
void UIMallBuyLayer::drop(int tag) {
    engine::Node* option = getOption(tag);
    if (!option) return;
    option->setVisible(false);
    for (auto it = m_offered.begin(); it != m_offered.end(); ++it)
        if (it->get() == option) {
            m_offered.erase(it);
            break;
        }
}

void UIMallBuyLayer::write(int tag, int price) {
    engine::Node* option = getOption(tag);
    if (auto* label = dynamic_cast<engine::LabelTTF*>(option ? option->getChildByTag(kPriceTag) : nullptr))
        label->setString(std::to_string(price));
}

// Records the choice first, so m_marked changes even when the option or the tick is absent from
// the layout.
void UIMallBuyLayer::mark(int tag) {
    m_marked = tag;
    engine::Node* option = getOption(tag);
    if (!option || !m_tick) return;
    engine::RefPtr<engine::Sprite> tick = m_tick;  // held while it moves between parents
    tick->removeFromParentAndCleanup(false);
    option->addChild(tick.get());
    // The place is a sibling of the tick now that both are children of the option, so its position
    // can be copied without conversion.
    if (engine::Node* place = option->getChildByTag(kTickPlaceTag)) tick->setPosition(place->getPosition());
}

// Each branch needs both the row's class and the matching kind. If neither matches, no option is
// dropped, no price or name is written, and the tick goes to option 1.
void UIMallBuyLayer::init(ConfigRecord* goods, int kind, bool partyPoints) {
    m_goods = goods;
    m_kind = kind;
    int vipBase = -1;  // the price written into option 1, which the VIP price follows
    std::string code;
    if (auto* build = dynamic_cast<BuildConfig*>(goods); build && kind == 2) {
        code = build->code;
        drop(3);
        // A decoration keeps exactly one option: 1 with a VIP price when buytype is not 0,
        // otherwise 2 without one.
        if (build->buytype != 0) {
            drop(2);
            m_marked = 1;
            vipBase = build->currentPrice();
        } else {
            drop(1);
            m_marked = 2;
        }
        write(m_marked, build->currentPrice());
    } else if (auto* outfit = dynamic_cast<FashionConfig*>(goods); outfit && kind == 3) {
        code = outfit->code;
        if (partyPoints) {
            write(3, outfit->card);
            m_marked = 3;
            drop(1);
            drop(2);
        } else {
            drop(3);
            // Coins go to option 2 and cash to option 1, and cash is handled last so that it takes
            // the tick when both exist. Coins 500 and cash 30 offer both, tick option 1 and give a
            // VIP price of 24. With neither, nothing stays on offer although m_marked is 1.
            m_marked = 1;
            if (outfit->coins != 0) {
                write(2, outfit->coins);
                m_marked = 2;
            } else {
                drop(2);
            }
            if (outfit->currentCash() != 0) {
                write(1, outfit->currentCash());
                m_marked = 1;
                vipBase = outfit->currentCash();
            } else {
                drop(1);
            }
        }
    }
    if (m_name && !code.empty()) m_name->setString(ConfigLogic::create()->getLangByCode(code)->name);
    // vipBase stays -1 unless option 1 was priced above, and the label then keeps the layout's
    // text.
    if (m_vipPrice && vipBase >= 0) m_vipPrice->setString(std::to_string(vipPrice(vipBase)));
    mark(m_marked);
}

bool UIMallBuyLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !m_board) return true;
    // The touch in the board's parent space, less the board's position: the options' own space.
    engine::Point at = touch->getLocation();
    if (engine::Node* parent = m_board->getParent()) at = parent->convertToNodeSpace(at);
    at = at - m_board->getPosition();
    // Marking moves the tick into an option, so walk a copy of the list.
    const std::vector<engine::RefPtr<engine::Node>> offered = m_offered;
    for (const auto& option : offered) {
        const engine::Point& p = option->getPosition();
        const engine::Size& s = option->getContentSize();
        // An option's position counts as its lower left corner: at (100, 50) with size 80 x 40 it
        // spans x 100 to 180 and y 50 to 90. The loop does not stop at a hit, so of overlapping
        // options the last one listed gets the tick.
        if (engine::Rect(p.x, p.y, s.width, s.height).containsPoint(at)) mark(option->getTag());
    }
    // Claims the touch whether or not it hit an option, which keeps the box modal.
    return true;
}

void UIMallBuyLayer::onBuyClicked(engine::Ref*, engine::ControlEvent) {
    if (m_closed) return;
    if (auto* build = dynamic_cast<BuildConfig*>(m_goods.get()); build && m_kind == 2) {
        // Only the code is passed on; a decoration has a single option, so the tick adds nothing.
        BuildLogic::create()->buyBuild(build->code);
    } else if (auto* outfit = dynamic_cast<FashionConfig*>(m_goods.get()); outfit && m_kind == 3) {
        if (outfit->owned) {
            GlobalWindows::showMessageBox(CommonMessage::createWithMessage(kOwnedText, "", ""));
        } else if (offers(m_marked)) {
            // An outfit offered no price option has nothing to pay with: nothing is sent.
            engine::RefPtr<engine::String> text(engine::String::create(outfit->code));
            // The option's tag doubles as the way to pay: 1 cash, 2 coins, 3 party points.
            PlayerLogic::create()->buyAttire(text.get(), m_marked);
        }
    }
    // Must stay the last statement, as the box may no longer exist afterwards.
    close();
}

void UIMallBuyLayer::onCancelClicked(engine::Ref*, engine::ControlEvent) { close(); }

void UIMallBuyLayer::onCloseClicked(engine::Ref*, engine::ControlEvent) { close(); }

void UIMallBuyLayer::close() {
    if (m_closed) return;
    // Set before the removal, so a further tap on any of the three buttons does nothing.
    m_closed = true;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

engine::SEL_CCControlHandler UIMallBuyLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onOkButtonClicked", cccontrol_selector(UIMallBuyLayer::onBuyClicked)},
                       {"onCancelButtonClicked", cccontrol_selector(UIMallBuyLayer::onCancelClicked)},
                       {"onCloseButtonClicked", cccontrol_selector(UIMallBuyLayer::onCloseClicked)}});
}

bool UIMallBuyLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("tick", m_tick)
                            .add("board", m_board)
                            .add("name", m_name)
                            .add("okButton", m_ok)
                            .add("m_pVipPriceLabel", m_vipPrice),
                        memberName, node);
}
