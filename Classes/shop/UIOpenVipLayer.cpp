// The VIP packs page: the packs of VIP levels 3, 5, 7 and 10, each claimed once.
#include "shop/UIOpenVipLayer.h"

#include "data/Player.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "events/EventLogic.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/widgets/TipsCCNode.h"
#include "shop/UIVipInfoLayer.h"

namespace {

// Offers four VIP packs and keeps each button in step with the player's VIP level and the list of
// packs already taken. The state is computed on every entry into the scene, and a claim then turns
// off its own button directly. Both VIP buttons open the same information window on top of this
// page. A tip button picks its text from this table by its tag and shows it in a bubble above
// itself.
const char* const kTips[14] = {
    "升级“苹果马天尼”口感的秘方饮品配方", "流浪之花(升级饮品的高级道具)", "升级“波斯猫爪”口感的秘方饮品配方",
    "流浪之花(升级饮品的高级道具)",       "华丽之杯(升级饮品的高级道具",  "升级“曼哈顿”口感的秘方饮品配方",
    "流浪之花(升级饮品的高级道具)",       "华丽之杯(升级饮品的高级道具)", "星光之水(升级饮品的高级道具)",
    "升级“天使之吻”口感的秘方饮品配方",   "流浪之花(升级饮品的高级道具)", "华丽之杯(升级饮品的高级道具)",
    "星光之水(升级饮品的高级道具)",       "水晶之泪(升级饮品的高级道具)",
};

// setRewardState walks these levels and getRewardButton maps each to its button; a new pack needs
// an entry in both, besides its own handler and binding.
constexpr int kLevels[4] = {3, 5, 7, 10};

}  // namespace

UIOpenVipLayer::~UIOpenVipLayer() {
    // The bubble of its tips button may still hang somewhere.
    TipsCCNode::clear();
}

UIOpenVipLayer* UIOpenVipLayer::create() { return engine::createAutoreleased<UIOpenVipLayer>(); }

bool UIOpenVipLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIOpenVipLayer::onEnter() {
    engine::Layer::onEnter();
    setRewardState();
}

// Tags count from 1 and the table from 0: tag 1 reads entry 0, tag 14 reads entry 13. The bound
// must change together with the table's size.
std::string UIOpenVipLayer::tipText(int tag) { return tag >= 1 && tag <= 14 ? kTips[tag - 1] : ""; }

bool UIOpenVipLayer::taken(const std::string& list, int level) {
    // The commas on both sides keep numbers whole: level 3 is searched as ",3,", which ",13," does
    // not contain. The list therefore needs a comma at its start and end too; an empty list means
    // nothing is taken.
    return list.find("," + std::to_string(level) + ",") != std::string::npos;
}

engine::ControlButton* UIOpenVipLayer::getRewardButton(int level) const {
    switch (level) {
        case 3: return m_reward3.get();
        case 5: return m_reward5.get();
        case 7: return m_reward7.get();
        case 10: return m_reward10.get();
        default: return nullptr;
    }
}

void UIOpenVipLayer::setRewardState() {
    const Player& own = GlobalPlayers::get()->ownPlayer;
    // With VIP level 6 and the list ",3,", only the level 5 button is on: 3 is taken, 7 and 10 are
    // not reached.
    for (int level : kLevels)
        if (engine::ControlButton* button = getRewardButton(level))
            button->setEnabled(own.vip >= level && !taken(own.event5, level));
}

void UIOpenVipLayer::openVipInfo() {
    GlobalWindows::openSubUI(UIVipInfoLayer::kLayoutFile, UIVipInfoLayer::kClassName, UIVipInfoLayerLoader::loader(),
                             this);
}

void UIOpenVipLayer::onLookVipClicked(engine::Ref*, engine::ControlEvent) { openVipInfo(); }
void UIOpenVipLayer::onOpenVipClicked(engine::Ref*, engine::ControlEvent) { openVipInfo(); }

// Tests neither level nor list itself; it relies on setRewardState having left the button on only
// for a pack that is reached and not taken.
void UIOpenVipLayer::claim(int level) {
    EventLogic::create()->vipTake(level);
    // Done at once, without waiting for the player's list to name the pack, so a second press
    // cannot claim it again meanwhile. The next setRewardState decides from the list again.
    if (engine::ControlButton* button = getRewardButton(level)) button->setEnabled(false);
}

void UIOpenVipLayer::onOpenVip3Clicked(engine::Ref*, engine::ControlEvent) { claim(3); }
void UIOpenVipLayer::onOpenVip5Clicked(engine::Ref*, engine::ControlEvent) { claim(5); }
void UIOpenVipLayer::onOpenVip7Clicked(engine::Ref*, engine::ControlEvent) { claim(7); }
void UIOpenVipLayer::onOpenVip10Clicked(engine::Ref*, engine::ControlEvent) { claim(10); }

void UIOpenVipLayer::onTipsBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The bubble hangs on the button's parent, so a sender without one shows nothing.
    if (!button || !button->getParent()) return;
    TipsCCNode* tip = TipsCCNode::create(button->getParent());
    if (!tip) return;
    // Bubble and button share a parent, so the button's coordinates serve unconverted. A button at
    // y 100 and 40 high puts the bubble at y 140.
    tip->setPosition(engine::Point(button->getPositionX(), button->getPositionY() + button->getContentSize().height));
    // A label tagged 101 on this page lends the tip its font and size; without it the tip uses
    // Helvetica at 15.
    const auto* font = dynamic_cast<const engine::LabelTTF*>(getChildByTag(kFontLabelTag));
    engine::LabelTTF* text = engine::LabelTTF::create(
        tipText(button->getTag()), font ? font->getFontName() : "Helvetica", font ? font->getFontSize() : 15);
    tip->setContentAndSize(text);
}

engine::SEL_CCControlHandler UIOpenVipLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    // Handlers are given only for this page as target; another target gets null.
    if (target != this) return nullptr;
    using L = UIOpenVipLayer;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onLookVipClicked", cccontrol_selector(L::onLookVipClicked)},
                       {"onOpenVipClicked", cccontrol_selector(L::onOpenVipClicked)},
                       {"onOpenVip3Clicked", cccontrol_selector(L::onOpenVip3Clicked)},
                       {"onOpenVip5Clicked", cccontrol_selector(L::onOpenVip5Clicked)},
                       {"onOpenVip7Clicked", cccontrol_selector(L::onOpenVip7Clicked)},
                       {"onOpenVip10Clicked", cccontrol_selector(L::onOpenVip10Clicked)},
                       {"onTipsBtnClicked", cccontrol_selector(L::onTipsBtnClicked)}});
}

bool UIOpenVipLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pOpenButton", m_open)
                            .add("m_pReward3Button", m_reward3)
                            .add("m_pReward5Button", m_reward5)
                            .add("m_pReward7Button", m_reward7)
                            .add("m_pReward10Button", m_reward10),
                        memberName, node);
}
