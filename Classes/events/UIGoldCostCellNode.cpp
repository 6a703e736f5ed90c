// One spending reward level.
#include "events/UIGoldCostCellNode.h"

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "data/Player.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/EventLogic.h"
#include "events/TakenPacks.h"
#include "events/UISecondActiveRootLayer.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"
#include "shell/widgets/TipsCCNode.h"

namespace {

// Shows one spending level, decides whether it can be claimed and explains its rewards in tip
// bubbles. Three parallel tables, indexed by level, hold the amount, the picture and the reward
// codes, and initInfo ties a cell to its level. From then on the button state, the claim and the
// tips all go through m_index, so initInfo must run before the cell is used.
constexpr int kAmounts[] = {200, 500, 1000, 3000, 5000, 10000, 30000};
constexpr const char* kPictures[] = {"hd_084.png", "hd_085.png", "hd_086.png", "hd_087.png",
                                     "hd_088.png", "hd_089.png", "hd_090.png"};
// Rows are levels and columns are tip button tags; an empty string means that the button has no
// tip. A new level needs an entry in all three tables and in kLevels.
constexpr const char* kCodes[7][6] = {
    {"item11", "item16", "", "", "", ""},
    {"item11", "item46", "item25", "", "", ""},
    {"item14", "item47", "item15", "item19", "", ""},
    {"item17", "item27", "item26", "item48", "item39", ""},
    {"item18", "item39", "item40", "item49", "item43", "SrecBloodyMary"},
    {"item50", "item45", "item41", "item22", "sf15", "SrecDepthCharge"},
    {"SrecGrasshopper", "nplayer05", "item44", "bt15", "item24", "item22"},
};

}  // namespace

// The bubble is attached to the activity window or the running scene, not to this cell, so it
// would not go away with the cell by itself.
UIGoldCostCellNode::~UIGoldCostCellNode() { TipsCCNode::clear(); }

UIGoldCostCellNode* UIGoldCostCellNode::create() { return engine::createAutoreleased<UIGoldCostCellNode>(); }

bool UIGoldCostCellNode::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

int UIGoldCostCellNode::amountOf(int index) { return index >= 0 && index < kLevels ? kAmounts[index] : 0; }

std::string UIGoldCostCellNode::codeOf(int index, int tag) {
    return index >= 0 && index < kLevels && tag >= 0 && tag < kTips ? kCodes[index][tag] : "";
}

void UIGoldCostCellNode::initInfo(int index) {
    m_index = index;
    changeShowSprite(index);
    if (m_button) m_button->setEnabled(isReward());
}

void UIGoldCostCellNode::changeShowSprite(int index) {
    if (index >= 0 && index < kLevels) GlobalDrawing::changeSpriteWithPlist(kPictures[index], m_show.get());
}

// The test for a positive amount matters: a bad index yields 0, which any player has spent. With
// 1200 gold spent and 500 already claimed, the levels of 200 and 1000 are claimable, while 3000 is
// not.
bool UIGoldCostCellNode::isReward() const {
    const Player& own = GlobalPlayers::get()->ownPlayer;
    const int amount = amountOf(m_index);
    return amount > 0 && own.res.useCash >= amount && !TakenPacks::contains(own.event2, amount);
}

std::string UIGoldCostCellNode::getTipsContent(int tag) const {
    const std::string code = codeOf(m_index, tag);
    return code.empty() ? std::string() : ConfigLogic::create()->getLangByCode(code)->desc;
}

void UIGoldCostCellNode::onClicked(engine::Ref*, engine::ControlEvent) {
    // Disabled before the request goes out, so that a second tap does not send the claim again.
    // Only initInfo enables the button again in this class.
    if (m_button) m_button->setEnabled(false);
    // The claim names the level by its amount, so level 2 sends 1000; isReward looks for the same
    // number in event2.
    EventLogic::create()->takeUseCash(amountOf(m_index));
}

void UIGoldCostCellNode::onTipsBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const std::string text = getTipsContent(button->getTag());
    if (text.empty()) return;
    engine::Point at = button->getPosition();
    // The button's position is in its parent's space, so the height is added there first and the
    // parent, not the button, converts the point to world space.
    at.y += button->getContentSize().height;
    if (button->getParent()) at = button->getParent()->convertToWorldSpace(at);
    // Over the activity window, whose touches take the bubble away again.
    engine::Node* parent = GlobalRegistry::get()->secondActiveRootLayer;
    if (!parent) parent = engine::Director::getInstance()->getRunningScene();
    TipsCCNode* tip = TipsCCNode::create(parent);
    if (!tip) return;
    // The bubble has a different parent from the button, so the world point is converted into that
    // parent's space.
    tip->setPosition(tip->getParent() ? tip->getParent()->convertToNodeSpace(at) : at);
    // The tip borrows name and size from the label tagged 101, if the cell has one, and otherwise
    // uses Helvetica at 18.
    const auto* font = dynamic_cast<const engine::LabelTTF*>(getChildByTag(kFontTag));
    engine::LabelTTF* label =
        engine::LabelTTF::create(text, font ? font->getFontName() : "Helvetica", font ? font->getFontSize() : 18);
    tip->setContentAndSize(label);
}

engine::SEL_CCControlHandler UIGoldCostCellNode::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClicked", cccontrol_selector(UIGoldCostCellNode::onClicked)},
                       {"onTipsBtnClicked", cccontrol_selector(UIGoldCostCellNode::onTipsBtnClicked)}});
}

bool UIGoldCostCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pShowSprite", m_show).add("m_pButton", m_button), memberName, node);
}
