// The older card picture built in code.
#include "staff/SdSprite.h"

#include <string>

#include "data/StarCardConfig.h"
#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/GlobalDrawing.h"
#include "staff/StarCard.h"
#include "staff/StarCardFace.h"

namespace {

// Builds a card picture from sprites and labels that hang from one background sprite. The factory
// runs init and then createCard, which makes the parts; InitWithStarCard later swaps pictures and
// texts on those same parts instead of building new ones. The star sprites have no member of their
// own and are found again by their tag on the background. m_lit holds how many stars count as lit:
// both card loaders recount it and UpdataStar moves it on by one.
constexpr const char* kFont = "Helvetica";
constexpr const char* kLit = "img_Star_Highlight.png";
constexpr const char* kDark = "img_Star_Dark.png";
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGrey(127, 127, 127);
const engine::Color3B kBlack(0, 0, 0);

// A sprite of the frame, or a blank one when the cache lacks it.
engine::Sprite* spriteOf(const std::string& frame) {
    if (engine::SpriteFrame* found = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
        return engine::Sprite::createWithSpriteFrame(found);
    return engine::Sprite::create();
}

}  // namespace

SdSprite* SdSprite::create(StarCard* card) {
    auto* sprite = new SdSprite();
    // A null card makes createCard fail, and the half-built sprite is deleted directly because it
    // has not yet been handed to autorelease.
    if (!sprite->init() || !sprite->createCard(card)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

// The row's lv wins over the card's own level, which counts only when the card has no row.
int SdSprite::starLevel(const StarCard* card) { return card->config ? card->config->lv : card->level; }

engine::Sprite* SdSprite::getStar(int i) const {
    return m_background ? dynamic_cast<engine::Sprite*>(m_background->getChildByTag(i)) : nullptr;
}

bool SdSprite::createCard(StarCard* card) {
    if (!card) return false;
    m_card = card;
    const StarCardConfig* row = card->config;
    const int rank = card->rank;
    m_background = spriteOf(cardPictureOf("img_Card_Back_%d.png", rank));
    const engine::Size own = getContentSize();
    m_background->setPosition(own.width / 2, own.height / 2);
    addChild(m_background.get());
    const engine::Size size = m_background->getContentSize();
    // Every part below is placed in fractions of the background's size, so the layout follows the
    // size of the back frame picture.
    const float w = size.width, h = size.height;

    m_portrait = spriteOf(row ? row->skin : std::string());
    m_portrait->setPosition(w / 2, h / 2);
    m_background->addChild(m_portrait.get());

    m_front = spriteOf(cardPictureOf("img_Card_Front_%d.png", rank));
    m_front->setAnchorPoint(engine::Point(0, 0));
    m_front->setPosition(0, 0);
    m_background->addChild(m_front.get());

    m_name = engine::LabelTTF::create(row ? row->name : std::string(), kFont, 18 * GlobalDrawing::wScale);
    m_name->setPosition(0.32f * w, 0.955f * h);
    m_name->setAnchorPoint(engine::Point(0, 0.5f));
    m_background->addChild(m_name.get());

    m_luxury = engine::LabelTTF::create(row ? row->attributeText(1) : std::string(), kFont, 18 * GlobalDrawing::wScale);
    m_luxury->setPosition(0.65f * w, 0.04f * h);
    m_luxury->setColor(engine::Color3B(255, 255, 0));
    m_background->addChild(m_luxury.get());

    m_lit = 0;
    const int level = starLevel(card);
    for (int i = 1; i <= kStarCount; ++i) {
        const bool lit = level >= i;
        if (lit) ++m_lit;
        engine::Sprite* star = spriteOf(lit ? kLit : kDark);
        star->setAnchorPoint(engine::Point(0, 0.5f));
        // Stars stand a tenth of the card's width apart: star 1 at 10 * wScale, star 3 at 10 *
        // wScale + 0.2 * w.
        star->setPosition(10 * GlobalDrawing::wScale + 0.1f * w * static_cast<float>(i - 1), 0.885f * h);
        star->setVisible(card->owned);
        // The tag i is what getStar looks for later; without it neither InitWithStarCard nor
        // UpdataStar could reach the star.
        m_background->addChild(star, 0, i);
    }
    if (!card->owned) tint(false);
    return true;
}

void SdSprite::tint(bool owned) {
    m_background->setColor(owned ? kWhite : kGrey);
    m_front->setColor(owned ? kWhite : kGrey);
    m_portrait->setColor(owned ? kWhite : kBlack);
}

void SdSprite::InitWithStarCard(StarCard* card) {
    if (!card || !m_background) return;
    m_card = card;
    const StarCardConfig* row = card->config;
    GlobalDrawing::changeSpriteWithPlist(cardPictureOf("img_Card_Back_%d.png", card->rank), m_background.get());
    // Without a row there is no skin to look up, so the portrait keeps the picture it had.
    if (row) GlobalDrawing::changeSpriteWithPlist(row->skin, m_portrait.get());
    GlobalDrawing::changeSpriteWithPlist(cardPictureOf("img_Card_Front_%d.png", card->rank), m_front.get());
    m_name->setString(row ? row->name : std::string());
    m_name->setAnchorPoint(engine::Point(0, 0.5f));
    m_luxury->setString(row ? row->attributeText(1) : std::string());
    m_lit = 0;
    const int level = starLevel(card);
    for (int i = 1; i <= kStarCount; ++i) {
        engine::Sprite* star = getStar(i);
        const bool lit = level >= i;
        // Counted before the null check, so m_lit follows the level even if a star sprite is
        // absent.
        if (lit) ++m_lit;
        if (!star) continue;
        GlobalDrawing::changeSpriteWithPlist(lit ? kLit : kDark, star);
        star->setVisible(card->owned);
    }
    // Called for both states, unlike in createCard, because the parts may still carry the grey and
    // black of a card that was not owned.
    tint(card->owned);
}

void SdSprite::UpdataStar() {
    // With m_lit at 2 the star tagged 3 lights up and m_lit becomes 3; at five the call does
    // nothing. The card's own level is not touched.
    if (m_lit >= kStarCount) return;
    if (engine::Sprite* star = getStar(m_lit + 1)) {
        GlobalDrawing::changeSpriteWithPlist(kLit, star);
        star->setAnchorPoint(engine::Point(0, 0.5f));
    }
    ++m_lit;
}
