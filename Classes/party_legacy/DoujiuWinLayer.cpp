// The dice game's result window.
#include "party_legacy/DoujiuWinLayer.h"

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "net/ReplyValues.h"
#include "party_legacy/DoujiuDelegate.h"
#include "party_legacy/DoujiuSZLayer.h"
#include "shell/hub/MemberBindings.h"

// Fills the result window from one reply and hands the button press back to the dice window.
// loadingData is the entry point: it writes the bid, picks the banner and passes each dice array
// to showFaces, which swaps pictures on children of the background sprite. The layout must have
// bound its members before that, since each setter silently skips a missing node. The opponent's
// name is not part of loadingData and has to be set through setToLabel.
DoujiuWinLayer* DoujiuWinLayer::create() { return engine::createAutoreleased<DoujiuWinLayer>(); }

bool DoujiuWinLayer::init() { return engine::Layer::init(); }

// Handlers are resolved only for this layer as target; any other target gets null.
engine::SEL_CCControlHandler DoujiuWinLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onSendButton", cccontrol_selector(DoujiuWinLayer::onSendButton)}});
}

bool DoujiuWinLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("loginSprite", m_banner)
                            .add("backgroundSprite", m_background)
                            .add("toLabel", m_to)
                            .add("sumLabel", m_sum),
                        name, node);
}

void DoujiuWinLayer::loadingData(engine::Dictionary* result) {
    const int is = ReplyValues::integer(result, "is");
    // The two reply texts are joined into one bid: "num" 3 and "po" 5 read "3个5点".
    setSumLabel(ReplyValues::text(result, "num") + "个" + ReplyValues::text(result, "po") + "点");
    setWinOrLose(is);
    // The dice need a dictionary to look in. A missing key or a value that is not an array casts
    // to null, and showFaces then leaves that row as it was.
    if (result) {
        openToSz(dynamic_cast<engine::Array*>(result->objectForKey("myDice")));
        openMySz(dynamic_cast<engine::Array*>(result->objectForKey("toDice")));
    }
}

void DoujiuWinLayer::showFaces(engine::Array* dice, int firstTag) {
    if (!dice || !m_background) return;
    int i = 0;
    for (engine::Ref* item : *dice) {
        const auto* text = dynamic_cast<engine::String*>(item);
        const std::string frame = DoujiuSZLayer::faceFrame("dsz_00%s.png", text ? text->getCString() : "");
        // The position counts up before an item can be skipped, so a bad value leaves its own die
        // unchanged without shifting the rest: with first tag 201, the third item goes to tag 203.
        auto* face = dynamic_cast<engine::Sprite*>(m_background->getChildByTag(firstTag + i++));
        if (!face || frame.empty()) continue;
        if (engine::SpriteFrame* picture = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
            face->setDisplayFrame(picture);
    }
}

void DoujiuWinLayer::openMySz(engine::Array* dice) { showFaces(dice, 101); }
void DoujiuWinLayer::openToSz(engine::Array* dice) { showFaces(dice, 201); }

void DoujiuWinLayer::setSumLabel(const std::string& text) {
    if (m_sum) m_sum->setString(text);
}

void DoujiuWinLayer::setToLabel(const std::string& text) {
    if (m_to) m_to->setString(text);
}

void DoujiuWinLayer::setWinOrLose(int is) {
    // Only 2 changes the banner. Any other value keeps the picture already there, so a window
    // reused after a 2 would still show the swapped one.
    if (is != 2 || !m_banner) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("ysz_027.png"))
        m_banner->setDisplayFrame(frame);
}

void DoujiuWinLayer::onSendButton(engine::Ref*, engine::ControlEvent) {
    // Without a dice window the press does nothing.
    if (m_window) m_window->onRest();
}
