// The newer VIP window: ten level buttons, the chosen level's privileges, the own level's progress.
#include "shop/UIVipInfoLayer.h"

#include <cstdio>
#include <string>

#include "data/ConfigLogic.h"
#include "data/VipConfig.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/Screens.h"
#include "shop/UIMallLayer.h"
#include "shop/UIVipLevelButtonNode.h"
#include "shop/VipRules.h"

namespace {

// Fills the VIP window on entry and reacts to the choice of a level. onEnter sets the level
// picture and progress, creates the marker flag, then builds the buttons and presses the first, so
// the window opens with level 1 chosen. A press comes back through chooseLevel, which swaps the
// privilege text and moves the flag. The flag and the text container must exist before the buttons
// are built, because that first press already uses both.
constexpr int kFlagZ = 100000;
constexpr int kProgressLabelZ = 100;

// The first node of the tag under the node, depth first.
engine::Node* findTagged(engine::Node* node, int tag) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (child->getTag() == tag) return child;
        if (engine::Node* found = findTagged(child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

UIVipInfoLayer::UIVipInfoLayer()
    : VipWin({"m_pLevelSprite", "m_pProgressPosition", "m_pProgressLabel", "m_pTextLabel", "onCloseBtnClicked",
              "onRechargeBtnClicked"},
             kSheet) {}

UIVipInfoLayer* UIVipInfoLayer::create() { return engine::createAutoreleased<UIVipInfoLayer>(); }

void UIVipInfoLayer::onEnter() {
    engine::Layer::onEnter();
    // Filled once: a page pushed over it and taken off again finds it as it was.
    if (m_flag) return;
    // createText gives up without this container, so it is fetched before the first button is
    // pressed.
    m_textContent = m_text ? m_text->getContainer() : nullptr;
    const int level = GlobalPlayers::get()->ownPlayer.vip;
    // Level 3 takes "vip_3.png"; level 0 has a picture of its own, "vip_11.png".
    GlobalDrawing::changeSpriteWithPlist(level > 0 ? "vip_" + std::to_string(level) + ".png" : "vip_11.png",
                                         m_level.get());
    initProgressTimer();
    if (m_buttons && m_buttons->getContainer()) {
        m_flag = engine::Sprite::createWithSpriteFrameName("vip_21.png");
        // An empty sprite stands in for a missing frame, because m_flag also marks the window as
        // filled.
        if (!m_flag) m_flag = engine::Sprite::create();
        m_buttons->getContainer()->addChild(m_flag, kFlagZ);
    }
    createLevelButton();
}

void UIVipInfoLayer::initProgressTimer() {
    const VipRules::Progress p = VipRules::own();
    // Room enough for two 64-bit numbers with a slash (42 bytes with the end mark), and for the
    // sentence below around one number (54 in UTF-8).
    char text[64];
    if (p.hasRow) {
        // Progress 120 of a target of 500 shows "120/500", and the line below then names the 380
        // still needed.
        std::snprintf(text, sizeof text, "%lld/%lld", p.progress, p.target);
        if (m_progress) m_progress->setString(text);
        std::snprintf(text, sizeof text, "距离下一级还需要%lld点经验", p.target - p.progress);
        if (m_toNext) m_toNext->setString(text);
    } else {
        if (m_progress) m_progress->setString("已是最高级");
        if (m_toNext) m_toNext->setString("已是最高级");
    }
    // Comes after both branches so that a target of 0 replaces whichever text they set.
    if (p.target == 0 && m_toNext) m_toNext->setString("未开通vip");
    engine::Node* holder = findTagged(this, kProgressNodeTag);
    makeBar(holder, static_cast<float>(VipRules::wholePercent(p)));
    if (!m_bar) return;
    // The bar takes over the scale of the layout's picture, so that it is drawn at the same size.
    m_bar->setScaleX(m_barPicture->getScaleX());
    m_bar->setScaleY(m_barPicture->getScaleY());
    // Lifts the number above the new bar. Only a child of the same holder can be reordered there,
    // hence the parent test.
    if (m_progress && m_progress->getParent() == holder) holder->reorderChild(m_progress.get(), kProgressLabelZ);
}

void UIVipInfoLayer::createLevelButton() {
    engine::Node* content = m_buttons ? m_buttons->getContainer() : nullptr;
    if (!content) return;
    const engine::Size view = m_buttons->getViewSize();
    // Five buttons fill the view and ten make up the content. A view 500 high gives h = 100, a
    // content height of 1000 and an offset of -500, which brings the top of the content into view.
    const float h = view.height / 5;
    m_buttons->setContentSize(engine::Size(view.width, 10 * h));
    m_buttons->setContentOffset(engine::Point(0, -(10 * h - view.height)), false);
    UIVipLevelButtonNode* first = nullptr;
    for (int i = 0; i < 10; ++i) {
        auto* button = dynamic_cast<UIVipLevelButtonNode*>(
            GlobalWindows::openSubUI(kButtonFile, kButtonClass, UIVipLevelButtonNodeLoader::loader(), content));
        if (!button) continue;
        // The y axis points up, so the count is reversed: with h = 100, level 1 sits at 900 and
        // level 10 at 0.
        button->setPosition(engine::Point(0, static_cast<float>(9 - i) * h));
        button->initInfo(this, i + 1);
        // Pictures count from 0 while levels count from 1, so level 1 gets picture 0.
        button->changeBtnSprite(i);
        if (i == 0) first = button;
    }
    // Sent as a real press, so text, stored level and flag are set along the usual path. It gets
    // past the button's same-level test because m_selected starts at -1. It must follow initInfo,
    // which gives the button its owner.
    if (first) first->onBtnClicked(nullptr, engine::kControlEventTouchUpInside);
}

// Empties the container but keeps it, as m_textContent goes on pointing to it for the next text.
void UIVipInfoLayer::removeText() {
    if (m_textContent) m_textContent->removeAllChildrenWithCleanup(true);
}

void UIVipInfoLayer::createText(int level) {
    if (!m_text || !m_textContent || !m_contentLabel) return;
    const std::string& font = m_contentLabel->getFontName();
    const float size = m_contentLabel->getFontSize();
    // A throwaway label of one line measures the line height in the layout's own font and size.
    const float lineHeight = engine::LabelTTF::create("字体的高度", font, size)->getContentSize().height;
    const engine::Size view = m_text->getViewSize();
    // The scroll height is fixed at thirty lines whatever the text: a line height of 20 gives 600,
    // and a view 300 high then starts at offset -300, the top.
    const float height = kTextLines * lineHeight;
    m_text->setContentSize(engine::Size(static_cast<float>(static_cast<int>(view.width)), height));
    m_text->setContentOffset(engine::Point(0, -(height - view.height)), false);
    const VipConfig* row = ConfigLogic::create()->getVipConfig(level);
    // A level without a configuration row gets an empty text. Height 0 leaves the label free to
    // grow downward as the text wraps at the view's width.
    engine::LabelTTF* label =
        engine::LabelTTF::create(row ? row->desc : std::string(), font, size, engine::Size(view.width, 0),
                                 engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    // Anchored by its top left corner at the content's top, so the first line is in view however
    // long the text is.
    label->setAnchorPoint(engine::Point(0, 1));
    label->setPosition(engine::Point(0, height));
    m_textContent->addChild(label);
}

// The old text has to go first, since removeText clears all children and would take the new label
// too. The position needs no conversion: button and flag share the same parent, the button view's
// content.
void UIVipInfoLayer::chooseLevel(int level, const engine::Point& buttonAt) {
    removeText();
    setLevelBtnIndex(level);
    createText(level);
    setLevelBtnFlagPosition(buttonAt);
}

void UIVipInfoLayer::setLevelBtnFlagPosition(const engine::Point& at) {
    if (m_flag) m_flag->setPosition(at);
}

void UIVipInfoLayer::closeForRecharge() {
    engine::Node* parent = Screens::get().clubScene();
    if (!parent) parent = static_cast<engine::Node*>(engine::Director::getInstance()->getRunningScene());
    // The mall hangs on the scene and not on this window, so it survives the removal below.
    if (auto* mall = dynamic_cast<UIMallLayer*>(
            GlobalWindows::openSubUI("shangcheng.ccbi", "UIMallLayer", UIMallLayerLoader::loader(), parent)))
        mall->onRechargeBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    // Kept last, because leaving the parent may destroy this window.
    removeFromParentAndCleanup(true);
}

bool UIVipInfoLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(vipMembers()
                            .add("m_pButtonScrollView", m_buttons)
                            .add("m_pTextScrollView", m_text)
                            .add("m_pContentLabel", m_contentLabel),
                        memberName, node);
}
