// A newer recharge picker: three fixed amounts or a typed one, paid without an order.
#include "shop/UIMallCZLayer.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/MemberBindings.h"

namespace {
// Lets the player pick an amount and hands it to the platform layer for payment. The option
// buttons and the edit box all go through select, which keeps m_selected and moves the marker; the
// box's callbacks keep m_typed up to date. onChargeClick asks getCharge to turn these two into one
// amount and sends it. The constructor has to load the sprite frames before onEnter adds the edit
// box, whose background comes from them.
constexpr int kSizeNodeTag = 5;
}

UIMallCZLayer::UIMallCZLayer() { engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("vip.plist"); }

UIMallCZLayer* UIMallCZLayer::create() { return engine::createAutoreleased<UIMallCZLayer>(); }

void UIMallCZLayer::onEnter() {
    engine::Layer::onEnter();
    select(1);
    // onEnter runs again if the layer re-enters a scene; the lookup by tag keeps a second box from
    // being added.
    if (!getEditBox()) addEditBox();
}

// Takes 1 to 4 only, since option - 1 indexes m_options unchecked. The marker copies the option's
// position, which fits when both have the same parent.
void UIMallCZLayer::select(int option) {
    m_selected = option;
    const engine::Sprite* chosen = m_options[option - 1].get();
    if (m_marker && chosen) m_marker->setPosition(chosen->getPosition());
}

engine::EditBox* UIMallCZLayer::getEditBox() const {
    return dynamic_cast<engine::EditBox*>(getChildByTag(kEditBoxTag));
}

void UIMallCZLayer::addEditBox() {
    engine::Node* place = m_options[3] ? m_options[3]->getChildByTag(kSizeNodeTag) : nullptr;
    if (!place) {
        engine::log(engine::LogLevel::Error, "recharge picker: the fourth option has no node tagged 5 for its box");
        return;
    }
    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName("cz_0011.png");
    engine::EditBox* box = background ? engine::EditBox::create(place->getContentSize(), background) : nullptr;
    if (!box) {
        engine::log(engine::LogLevel::Error, "recharge picker: no box without its background \"cz_0011.png\"");
        return;
    }
    engine::Node* parent = place->getParent();
    // The box becomes a child of this layer, not of the option, so the place is converted to world
    // coordinates; that matches as long as the layer sits at the world origin.
    box->setPosition(parent ? parent->convertToWorldSpace(place->getPosition()) : place->getPosition());
    box->setTag(kEditBoxTag);
    box->setFontColor(engine::Color3B(200, 200, 200));
    box->setInputMode(engine::EditBoxInputMode::Numeric);
    box->setMaxLength(kMaxDigits);
    box->setReturnType(engine::KeyboardReturnType::Done);
    box->setDelegate(this);
    box->setPlaceHolder("请输入整数");
    box->setText("");
    addChild(box, 0);
}

void UIMallCZLayer::onCharge1Click(engine::Ref*, engine::ControlEvent) { select(1); }
void UIMallCZLayer::onCharge2Click(engine::Ref*, engine::ControlEvent) { select(2); }
void UIMallCZLayer::onCharge3Click(engine::Ref*, engine::ControlEvent) { select(3); }
void UIMallCZLayer::onCharge4Click(engine::Ref*, engine::ControlEvent) { select(4); }

int UIMallCZLayer::getCharge() {
    static constexpr int kFixed[3] = {10, 30, 100};
    // Option 2 gives kFixed[1], so 30; option 4 gives m_typed. The result overwrites whatever
    // setCharge stored.
    m_charge = m_selected >= 1 && m_selected <= 3 ? kFixed[m_selected - 1] : m_typed;
    return m_charge;
}

void UIMallCZLayer::onChargeClick(engine::Ref*, engine::ControlEvent) {
    const int amount = getCharge();
    // Nothing to pay: a typed 0 (or an empty box) must not open the payment.
    if (amount <= 0) return;
    sendPlatformMessage("dreskpay", std::to_string(amount));
}

void UIMallCZLayer::editBoxEditingDidBegin(engine::EditBox* editBox) {
    // Tapping into the box chooses the fourth option too, so what is typed is also what gets paid.
    select(4);
    m_typed = editBox ? std::atoi(editBox->getText().c_str()) : 0;
}

void UIMallCZLayer::editBoxTextChanged(engine::EditBox* editBox, const std::string& text) {
    // atoi reads leading digits and gives 0 for text without any, so "007" becomes 7 and a cleared
    // box shows 0. Five characters at most keep the number well within int.
    m_typed = std::atoi(text.c_str());
    if (editBox) editBox->setText(std::to_string(m_typed));
}

engine::SEL_CCControlHandler UIMallCZLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCharge1Clicked", cccontrol_selector(UIMallCZLayer::onCharge1Click)},
                       {"onCharge2Clicked", cccontrol_selector(UIMallCZLayer::onCharge2Click)},
                       {"onCharge3Clicked", cccontrol_selector(UIMallCZLayer::onCharge3Click)},
                       {"onCharge4Clicked", cccontrol_selector(UIMallCZLayer::onCharge4Click)},
                       {"onChargeClicked", cccontrol_selector(UIMallCZLayer::onChargeClick)}});
}

// The order of select1 to select4 matters: select and addEditBox find an option by its index.
bool UIMallCZLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("select1", m_options[0])
                            .add("select2", m_options[1])
                            .add("select3", m_options[2])
                            .add("select4", m_options[3])
                            .add("selectIcon", m_marker),
                        memberName, node);
}
