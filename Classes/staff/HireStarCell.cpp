// One star card as a small card in the hire picker and the star-card windows.
#include "staff/HireStarCell.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "data/StarCardConfig.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "staff/StarCardFace.h"

namespace {

// Draws a star card into a small cell and turns a tap on its back into a question whether to hire
// the star. createStarCardItem comes first: it stores the card that isShowCard and the tap handler
// read later, and draws an owned or an unowned face. isRest and updataRestTime lay a countdown
// over the cell and switch the back button off while it runs. All of these displays share one mask
// node, so the call made last decides whether it shows.
const engine::Color3B kShown(255, 255, 255);
const engine::Color3B kHidden(0, 0, 0);
constexpr const char* kUnknown = "???";

// Clamped in 64 bits before the cast, so an end far ahead gives INT_MAX instead of wrapping, and a
// past one gives 0. With the server clock at 1000, an end of 1060 gives 60 and an end of 990 gives
// 0.
int secondsUntil(std::int64_t end) {
    const std::int64_t left = ReplyValues::difference64(end, Global::instance()->serverTime);
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, INT_MAX));
}

}  // namespace

HireStarCell* HireStarCell::create() { return engine::createAutoreleased<HireStarCell>(); }

// A choice mark left from an earlier showing is cleared whenever the cell enters the scene again.
void HireStarCell::onEnter() {
    TemplateWin::onEnter();
    if (m_face.choose) m_face.choose->setVisible(false);
}

void HireStarCell::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

engine::SEL_CCControlHandler HireStarCell::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_StarCardBack", cccontrol_selector(HireStarCell::on_btn_StarCardBack)}});
}

bool HireStarCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        m_face.bind().add("img_HasNoCardMask", m_mask).add("lab_CDTitle", m_restTitle).add("lab_CD", m_restLabel),
        memberName, node);
}

void HireStarCell::createStarCardItem(StarCard* card) {
    // A null card changes nothing: the cell keeps whatever it showed before.
    if (!card) return;
    m_source = card;
    // A snapshot by value at fill time, while m_source goes on following later changes to the card
    // object itself.
    m_copy = *card;
    const StarCardConfig* row = card->config;
    if (card->owned) {
        if (m_mask) m_mask->setVisible(false);
        if (m_face.name) m_face.name->setString(row ? row->name : std::string());
        if (m_face.luxury) m_face.luxury->setString(row ? row->attributeText(1) : std::string());
    } else {
        if (m_mask) m_mask->setVisible(true);
        if (m_face.picture) m_face.picture->setColor(kHidden);
        if (m_face.name) m_face.name->setString(kUnknown);
        if (m_face.luxury) m_face.luxury->setString(kUnknown);
    }
    for (int i = 1; i <= kStarCount; ++i) {
        // The stars are children tagged 1 to kStarCount. At level 3 the tags 1 to 3 are
        // highlighted and 4 and 5 are dark; an unowned card hides them.
        auto* star = m_face.stars ? dynamic_cast<engine::Sprite*>(m_face.stars->getChildByTag(i)) : nullptr;
        if (!star) continue;
        star->setVisible(card->owned);
        if (card->owned)
            Global::changeSpriteWithPlist(card->level < i ? "img_Star_Dark.png" : "img_Star_Highlight.png", star);
    }
    if (row) Global::changeSpriteWithPlist(row->skin, m_face.picture.get());
    m_face.showSides(card->rank);
}

// Reads the configuration through m_source, so before createStarCardItem the texts come out empty.
// Hiding leaves the name label and the stars as they are.
void HireStarCell::isShowCard(bool show) {
    const StarCardConfig* row = m_source ? m_source->config : nullptr;
    if (m_face.picture) m_face.picture->setColor(show ? kShown : kHidden);
    if (m_mask) m_mask->setVisible(!show);
    if (show) {
        if (m_face.name) m_face.name->setString(row ? row->name : std::string());
        if (m_face.luxury) m_face.luxury->setString(row ? row->attributeText(1) : std::string());
    } else if (m_face.luxury) {
        m_face.luxury->setString(kUnknown);
    }
}

void HireStarCell::isRest(bool resting, std::int64_t restEnd) {
    m_resting = resting;
    m_restEnd = restEnd;
    // The flag alone is not enough: a rest whose end has passed counts as over for the display,
    // although getRest still returns the flag as it was given.
    const bool shown = resting && secondsUntil(restEnd) > 0;
    if (m_face.back) m_face.back->setEnabled(!shown);
    for (engine::Node* part : {static_cast<engine::Node*>(m_mask.get()), static_cast<engine::Node*>(m_restTitle.get()),
                               static_cast<engine::Node*>(m_restLabel.get())})
        if (part) part->setVisible(shown);
    if (m_restLabel) m_restLabel->setString(Global::timeFormat(shown ? secondsUntil(restEnd) : 0));
}

// Meant for a resting cell, since m_resting is not checked here: with m_restEnd at 0 the time left
// is 0, and isRest(false, 0) hides the mask and enables the button.
void HireStarCell::updataRestTime() {
    const int left = secondsUntil(m_restEnd);
    if (m_restLabel) m_restLabel->setString(Global::timeFormat(left));
    if (left == 0) isRest(false, 0);
}

void HireStarCell::on_btn_StarCardBack(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    // Clears the mark on the neighbouring cells under the same parent first, so one cell at a time
    // is marked; children of other types are skipped.
    if (engine::Node* parent = getParent())
        for (engine::Node* sibling : parent->getChildren())
            if (auto* cell = dynamic_cast<HireStarCell*>(sibling); cell && cell->m_face.choose)
                cell->m_face.choose->setVisible(false);
    if (m_face.choose) m_face.choose->setVisible(true);
    const RootWin* frame = Global::instance()->rootWin;
    // Taken from the label, so the question names the star just as the cell shows it. Without a
    // frame the post name is empty and the box still opens.
    const std::string name = m_face.name ? m_face.name->getString() : std::string();
    const std::string post = frame ? frame->getPostName() : std::string();
    engine::String* text = engine::String::createWithFormat(kHireFormat, name.c_str(), post.c_str());
    Global::showMessageBox(CommonMessage::createWithMessage(text->getString(), kHireNotification, "", m_source.get()));
}
