// The card draw window: the five cards, the draw, the reveal, the duplicate scenes and drawing again.
#include "staff/StarCardTurnOverEffect.h"

#include <cstdio>
#include <string>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "staff/HireStarCell.h"
#include "staff/ShowItem.h"
#include "staff/StarCard.h"
#include "staff/TurnCard.h"

namespace {

// Runs a draw as a state machine over five flip cards tagged 0 to 4 in the content layer. A
// touched card enters through openCardHandle, which marks the window busy and sends the request;
// the answer comes as a notification to drawCardResult or drawCardFailed. The reveal runs on
// timers, with checkCardTurnOver polling until the cards rest and m_phase telling it whether they
// were opening (1) or closing (0). m_closed and m_items are queues emptied in step, one card per
// item. SetType must come before InitUI, and after a result m_busy stays set until the cards are
// closed again.
constexpr const char* kDrawNotification = "STARCARD_DRAW";
constexpr float kShowAllDelay = 1.0f;
constexpr float kShowNextDelay = 0.1f;
constexpr int kCardDepth = 2;     // the new card in the duplicate scene
constexpr int kOldCardDepth = 1;  // the replaced card beside it
constexpr int kSceneDepth = 2;    // the black layer in "lay_Content"
constexpr int kSamePanelDepth = 3;

// Indexed by rank - 1: rank 1 shows the first text and rank 4 the last. showWinCardLable checks
// the range before it indexes.
constexpr const char* kRankTexts[] = {"[普通]", "[精华]", "[稀有]", "[传说]"};

// A member may be unbound when the layout lacks its name, so this helper and setText let a null
// node pass without effect.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

// Without an item the title is the bare prefix. A name too long for the buffer is cut by snprintf,
// which keeps the terminating zero.
std::string cardTitle(const ShowItem* item) {
    char text[256];
    std::snprintf(text, sizeof text, "星卡-%s", item ? item->name.c_str() : "");
    return text;
}

void restart(engine::ParticleSystem* particles) {
    if (particles) particles->resetSystem();
}

// Puts the node at the place of another node, whatever their parents.
void placeAt(engine::Node* node, const engine::Node* at) {
    // A position is relative to the node's parent, so the source needs one before its place can be
    // turned into world space. A target without a parent takes the world point as it is.
    if (!node || !at || !at->getParent()) return;
    const engine::Point world = at->getParent()->convertToWorldSpace(at->getPosition());
    node->setPosition(node->getParent() ? node->getParent()->convertToNodeSpace(world) : world);
}

// The replaced card beside the new one in the merge scene: the hire picker's star-card cell, its card
// button switched off.
engine::Node* replacedCardCell(StarCard* old) {
    if (!old) return nullptr;
    auto* cell = dynamic_cast<HireStarCell*>(GlobalWindows::openSubUI(
        HireStarCell::kLayoutFile, HireStarCell::kClassName, HireStarCellLoader::loader(), nullptr));
    if (!cell) return nullptr;
    cell->createStarCardItem(old);
    if (engine::ControlButton* button = cell->getBackButton()) button->setEnabled(false);
    return cell;
}

}  // namespace

StarCardTurnOverEffect::StarCardTurnOverEffect() = default;

StarCardTurnOverEffect* StarCardTurnOverEffect::create() {
    return engine::createAutoreleased<StarCardTurnOverEffect>();
}

bool StarCardTurnOverEffect::init() { return engine::Layer::init(); }

void StarCardTurnOverEffect::onEnter() {
    TemplateWin::onEnter();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // Both observers live as long as the window is on screen; onExit removes the same two names,
    // so a name added here must be removed there too.
    centre->addObserver(this, callfuncO_selector(StarCardTurnOverEffect::drawCardResult), kDrawNotification, nullptr);
    centre->addObserver(this, callfuncO_selector(StarCardTurnOverEffect::drawCardFailed), StarCardLogic::kDrawFailed,
                        nullptr);
}

void StarCardTurnOverEffect::onExit() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->removeObserver(this, kDrawNotification);
    centre->removeObserver(this, StarCardLogic::kDrawFailed);
    TemplateWin::onExit();
}

void StarCardTurnOverEffect::registerWithTouchDispatcher() { registerAsModal(kTouchPriority); }

bool StarCardTurnOverEffect::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::SEL_CCControlHandler StarCardTurnOverEffect::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                   const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_ExtractAgain", cccontrol_selector(StarCardTurnOverEffect::on_btn_ExtractAgain)}});
}

bool StarCardTurnOverEffect::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                       engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lay_Content", m_content)
                            .add("lay_Text_WinSomeItem", m_winSomeItem)
                            .add("lab_WinCardText", m_winCardText)
                            .add("lab_WinCardTypeText", m_winCardType)
                            .add("lay_Text_WinSameCard", m_winSameCard)
                            .add("lab_WinSameCardWords", m_sameWords)
                            .add("lab_CardName", m_cardName)
                            .add("lab_WinSameCardTogether", m_sameTogether)
                            .add("btn_ExtractAgain", m_again)
                            .add("particle_Star", m_star)
                            .add("particle_ChooseEffect", m_choose)
                            .add("particle_Broke", m_broke),
                        memberName, node);
}

TurnCard* StarCardTurnOverEffect::readCard() {
    engine::Node* root =
        GlobalWindows::openSubUI(TurnCard::kLayoutFile, TurnCard::kClassName, TurnCardLoader::loader(), nullptr);
    // A root of another class becomes null as well, so callers need one test for both a failed
    // read and a wrong layout.
    return dynamic_cast<TurnCard*>(root);
}

TurnCard* StarCardTurnOverEffect::getCard(int tag) const {
    return m_content ? dynamic_cast<TurnCard*>(m_content->getChildByTag(tag)) : nullptr;
}

// Read from the kept result, so the value has meaning from drawCardResult until
// on_btn_ExtractAgain drops m_result.
int StarCardTurnOverEffect::status() const { return ReplyValues::integer(m_result.get(), "status"); }

// ---- building ----

void StarCardTurnOverEffect::InitUI() {
    m_closed = engine::Array::create();
    engine::Size size = getContentSize();
    // A window whose layout gave it no size is laid out over the whole screen.
    if (size.width <= 0 || size.height <= 0) size = engine::Director::getInstance()->getWinSize();
    const char* back = m_type == StarCardLogic::kFreeDraw   ? "img_Card_Back.png"
                       : m_type == StarCardLogic::kPaidDraw ? "img_Super_Card_Back_0.png"
                                                            : nullptr;
    if (back && m_content) {
        // The cards are spread evenly between two margins of 3% of the width. With width 1000 and
        // cards 160 wide the margin is 30, the gap (1000 - 60 - 800) / 4 = 35, and the centres
        // fall at 110, 305, 500, 695 and 890. Cards too wide for the row give a negative gap and
        // overlap.
        const float margin = size.width * 0.03f;
        for (int i = 0; i < kCardCount; ++i) {
            TurnCard* card = readCard();
            // The same layout would be read for the rest, so the loop ends here; checkCardTurnOver
            // counts the cards that exist.
            if (!card) break;
            card->initCard(back, kTurnSeconds);
            card->ignoreAnchorPointForPosition(false);
            card->setAnchorPoint(engine::Point(0.5f, 0.5f));
            const float width = card->getContentSize().width;
            const float gap = (size.width - 2 * margin - kCardCount * width) / (kCardCount - 1);
            card->setPosition(width / 2 + margin + i * (width + gap), size.height / 2);
            // The loop index becomes the tag that getCard looks up, and m_closed gets the cards in
            // the same order.
            m_content->addChild(card, 0, i);
            m_closed->addObject(card);
        }
    }
    stopEffect();
    setShown(m_winSomeItem.get(), false);
    setShown(m_winSameCard.get(), false);
}

// ---- a draw ----

void StarCardTurnOverEffect::openCardHandle(TurnCard* card) {
    if (m_busy || !card) return;
    StarCardLogic* logic = StarCardLogic::create();
    // A free draw needs a counter left; the other types are measured against the player's cash and
    // the logic's price.
    const bool canDraw = m_type == StarCardLogic::kFreeDraw
                             ? logic->getExtractCardTimesTotal() > 0
                             : GlobalPlayers::get()->ownPlayer.res.cash >= logic->getExtractCardCoins();
    if (canDraw) {
        // The state is set before the request goes out, because drawCardResult and drawCardFailed
        // both ignore a notification that finds no busy window with a selected card.
        m_busy = true;
        m_selected = card;
    }
    // The server judges too: a draw the local check refused is sent, and its refusal shows its box.
    logic->extractCard(m_type);
}

void StarCardTurnOverEffect::drawCardFailed(engine::Ref*) {
    // Only a draw still waiting for its result lets go; a reveal under way keeps its cards.
    if (!m_busy || m_result || !m_selected) return;
    // With both cleared, the next touch on a card can start a draw; nothing was turned yet, so no
    // card has to be closed.
    m_busy = false;
    m_selected = nullptr;
}

void StarCardTurnOverEffect::drawCardResult(engine::Ref* object) {
    auto* result = dynamic_cast<engine::Dictionary*>(object);
    // A result nobody here asked for (no card selected) is not shown.
    if (!result || !m_selected || !m_busy || m_result) return;
    engine::Array* cards = ReplyValues::arrayAt(result, "cardArray");
    // This runs before m_result is set, since drawCardFailed does nothing once a result is kept.
    if (!cards || cards->empty()) return drawCardFailed(nullptr);
    // From here on a second result or a late failure is ignored, until the again button clears the
    // field.
    m_result = result;
    // A copy: the result's own list stays whole.
    m_items = engine::Array::create();
    m_items->addObjectsFromArray(cards);

    auto* first = dynamic_cast<ShowItem*>(m_items->objectAtIndex(0));
    // The first entry is the drawn star and goes to the touched card. The remaining entries are
    // display items for the other cards, so both the card and the entry leave their queues below.
    m_selected->SetInCard(first);
    m_selected->openCard();
    schedule(schedule_selector(StarCardTurnOverEffect::checkSelectCardTurnOver));
    m_closed->removeObject(m_selected.get());
    m_items->removeObjectAtIndex(0);

    // The touched card is seen alone for a second before the others follow. With five entries in
    // the result, four items remain, and showAllCard runs for them about 1.1, 1.2, 1.3 and 1.4
    // seconds after the result.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kShowAllDelay),
         engine::CallFunc::create(this, callfunc_selector(StarCardTurnOverEffect::startShowAll))}));
    // The effect is moved to the touched card first, so that playEffect, still in phase 1,
    // restarts it in the right place.
    placeAt(m_choose.get(), m_selected.get());
    playEffect();
    showWinCardLable();
    schedule(schedule_selector(StarCardTurnOverEffect::checkCardTurnOver));
}

void StarCardTurnOverEffect::startShowAll() {
    if (!m_items || m_items->empty()) return;
    // The repeat count is taken once, from the items left now. showAllCard removes one item per
    // run, so the last run empties the list.
    runAction(engine::Repeat::create(
        engine::Sequence::create(
            {engine::DelayTime::create(kShowNextDelay),
             engine::CallFunc::create(this, callfunc_selector(StarCardTurnOverEffect::showAllCard))}),
        m_items->count()));
}

void StarCardTurnOverEffect::showAllCard() {
    // Cards and items may run out at different times: three entries leave two items for four
    // closed cards, and two cards then stay face down.
    if (!m_closed || m_closed->empty() || !m_items || m_items->empty()) return;
    auto* card = static_cast<TurnCard*>(m_closed->objectAtIndex(0));
    card->SetInCard(dynamic_cast<ShowItem*>(m_items->objectAtIndex(0)));
    card->openCard();
    m_closed->removeObjectAtIndex(0);
    m_items->removeObjectAtIndex(0);
}

void StarCardTurnOverEffect::checkSelectCardTurnOver(float) {
    // Polled by the scheduler: the highlight waits until the touched card has finished its turn,
    // then the poll removes itself.
    if (m_selected && m_selected->getFliping()) return;
    if (m_selected) m_selected->setSelectedBg(true);
    unschedule(schedule_selector(StarCardTurnOverEffect::checkSelectCardTurnOver));
}

void StarCardTurnOverEffect::checkCardTurnOver(float) {
    // Counts the cards at rest and compares them with the cards present, so the step below is
    // taken when none is turning.
    int still = 0;
    for (int tag = 0; tag < kCardCount; ++tag)
        if (TurnCard* card = getCard(tag); card && !card->getFliping()) ++still;
    // A window built with fewer cards waits for those it has.
    int cards = 0;
    for (int tag = 0; tag < kCardCount; ++tag) cards += getCard(tag) ? 1 : 0;
    if (still < cards) return;

    // Phase 1 is the reveal. During the one-second pause the cards can all be at rest while items
    // still wait, so resting cards alone do not mean the reveal is over; one of the two queues
    // must be empty as well.
    if (m_phase == 1) {
        // Display cards the collection could not fill are not waited for.
        if (m_items && !m_items->empty() && m_closed && !m_closed->empty()) return;
        unschedule(schedule_selector(StarCardTurnOverEffect::checkCardTurnOver));
        // Set before the duplicate scene is scheduled, because playEffect chooses the merge or
        // break effect by this phase. It also makes the next run of this check, after
        // closeAllCard, take the closing branch.
        m_phase = 0;
        const int shown = status();
        if (shown == StarCardLogic::kDrawReplaced || shown == StarCardLogic::kDrawBroken)
            scheduleOnce(schedule_selector(StarCardTurnOverEffect::ExtractSameCardEffect), 0.5f);
        else
            // Also for a status this client does not know, so the player is never left without the button.
            showExtractAgainButton(true);
        return;
    }
    // Phase 0 is the closing after the again button. The window accepts a touch once the cards
    // rest face down, and the next reveal starts in phase 1.
    m_busy = false;
    m_phase = 1;
    unschedule(schedule_selector(StarCardTurnOverEffect::checkCardTurnOver));
}

// ---- effects and texts ----

void StarCardTurnOverEffect::playEffect() {
    // In phase 1 this is the reveal of the drawn card, whatever the status; in phase 0 it belongs
    // to the duplicate scene, and the status picks the effect.
    if (m_phase == 1) {
        restart(m_choose.get());
        restart(m_star.get());
        return;
    }
    if (status() == StarCardLogic::kDrawReplaced) restart(m_choose.get());
    if (status() == StarCardLogic::kDrawBroken) restart(m_broke.get());
}

void StarCardTurnOverEffect::stopEffect() {
    for (engine::ParticleSystem* particles : {m_star.get(), m_choose.get(), m_broke.get()})
        if (particles) particles->stopSystem();
}

void StarCardTurnOverEffect::showWinCardLable() {
    setShown(m_winSomeItem.get(), true);
    setShown(m_winSameCard.get(), false);
    // The title comes from the item stored in the touched card, so SetInCard has to run before
    // this.
    const ShowItem* item = m_selected ? m_selected->getData() : nullptr;
    setText(m_winCardText.get(), cardTitle(item));
    // A missing item or a rank outside the range leaves the label's former text.
    if (item && item->rank >= StarCard::kMinRank && item->rank <= StarCard::kMaxRank)
        setText(m_winCardType.get(), kRankTexts[item->rank - 1]);
}

void StarCardTurnOverEffect::showWinSameLable() {
    setShown(m_winSomeItem.get(), false);
    if (m_winSameCard) {
        m_winSameCard->setVisible(true);
        // The duplicate scene's black layer lies at depth 2; depth 3 keeps the text above it where
        // both share a parent.
        if (m_winSameCard->getParent()) m_winSameCard->getParent()->reorderChild(m_winSameCard.get(), kSamePanelDepth);
    }
    setText(m_cardName.get(), cardTitle(m_selected ? m_selected->getData() : nullptr));
    // The words depend on the status: a replaced card announces a merge, a broken one that it is
    // taken apart. The drawn card's title goes in its own label.
    if (status() == StarCardLogic::kDrawReplaced) {
        setText(m_sameWords.get(), "您已经具有一张较低档次的");
        setText(m_sameTogether.get(), "开始自动合成");
    } else if (status() == StarCardLogic::kDrawBroken) {
        setText(m_sameWords.get(), "您已拥有同品质或更高品质的");
        setText(m_sameTogether.get(), "开始自动分解");
    }
}

void StarCardTurnOverEffect::ExtractSameCardEffect(float) {
    if (!m_content) return showExtractAgainButton(true);
    engine::Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) size = engine::Director::getInstance()->getWinSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    showWinSameLable();
    engine::LayerColor* scene = engine::LayerColor::create(engine::Color4B(0, 0, 0, 235), size.width, size.height);
    // The tag is how showExtractAgainButton later finds the scene and removes it together with the
    // cards inside.
    m_content->addChild(scene, kSceneDepth, kSceneTag);

    TurnCard* card = readCard();
    // The black layer is already up at this point; showExtractAgainButton takes it down again, so
    // the player is not left behind it.
    if (!card) return showExtractAgainButton(true);
    card->SetInCard(m_selected ? m_selected->getData() : nullptr);
    card->setEnable(false);
    card->showIn(true);
    card->ignoreAnchorPointForPosition(false);
    card->setAnchorPoint(engine::Point(0.5f, 0.5f));

    if (status() == StarCardLogic::kDrawReplaced) {
        // The new card starts at a quarter of the width and the old one at three quarters, and
        // both reach the middle after one second. With width 800 they move from 200 and 600 to
        // 400. The new card has the higher depth and covers the old one, which hides on arrival.
        card->setPosition(size.width / 4, size.height / 2);
        scene->addChild(card, kCardDepth);
        card->runAction(engine::Sequence::create(
            {engine::EaseSineOut::create(engine::MoveTo::create(1.0f, centre)),
             engine::CallFunc::create(this, callfunc_selector(StarCardTurnOverEffect::playEffect))}));
        // Left open: a result without the replaced card shows the new card alone.
        if (engine::Node* old = replacedCardCell(dynamic_cast<StarCard*>(m_result->objectForKey("oldCard")))) {
            old->ignoreAnchorPointForPosition(false);
            old->setAnchorPoint(engine::Point(0.5f, 0.5f));
            old->setScale(0.7f);
            old->setPosition(size.width * 3 / 4, size.height / 2);
            scene->addChild(old, kOldCardDepth);
            old->runAction(engine::Sequence::create(
                {engine::EaseSineOut::create(engine::MoveTo::create(1.0f, centre)), engine::Hide::create()}));
        }
        if (m_choose) m_choose->setPosition(centre);
        // Three seconds leave one for the move and two for the effect that playEffect starts when
        // the cards meet.
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(3.0f),
             engine::CallFunc::create(this, callfunc_selector(StarCardTurnOverEffect::sceneOver))}));
        return;
    }
    card->setPosition(centre);
    scene->addChild(card, kCardDepth);
    // Must follow addChild: placeAt reads the card's place through its parent and does nothing
    // without one.
    placeAt(m_broke.get(), card);
    playEffect();
    // The card is visible for 1.5 seconds, then hidden for one while the break effect goes on, so
    // the message appears after 2.5 seconds. sceneOver comes last because it removes the scene
    // that holds this card and its running action.
    card->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.5f), engine::Hide::create(), engine::DelayTime::create(1.0f),
         engine::CallFunc::create(this, callfunc_selector(StarCardTurnOverEffect::showMSGBox)),
         engine::CallFunc::create(this, callfunc_selector(StarCardTurnOverEffect::sceneOver))}));
}

void StarCardTurnOverEffect::showMSGBox() {
    // A result without the text still opens the box, with an empty message.
    const auto* text = m_result ? dynamic_cast<const engine::String*>(m_result->objectForKey("resolveMsg")) : nullptr;
    GlobalWindows::showMsgBox(text ? text->getString() : std::string());
}

// ---- drawing again ----

void StarCardTurnOverEffect::showExtractAgainButton(bool shown) {
    // A duplicate scene still standing marks the end of that scene: the win text returns, the
    // layer goes, and the button is shown even if the caller passed false.
    if (m_content && m_content->getChildByTag(kSceneTag)) {
        showWinCardLable();
        m_content->removeChildByTag(kSceneTag, true);
        shown = true;
    }
    if (!shown) return SetExtractAgainButtonState(false, false);
    // A free draw needs a counter left. Other types keep the button enabled, since openCardHandle
    // checks the cash when a card is touched.
    const bool enabled = m_type != StarCardLogic::kFreeDraw || StarCardLogic::create()->getExtractCardTimesTotal() > 0;
    SetExtractAgainButtonState(true, enabled);
}

void StarCardTurnOverEffect::sceneOver() { showExtractAgainButton(true); }

void StarCardTurnOverEffect::SetExtractAgainButtonState(bool visible, bool enabled) {
    if (!m_again) return;
    m_again->setVisible(visible);
    m_again->setEnabled(enabled);
}

void StarCardTurnOverEffect::on_btn_ExtractAgain(engine::Ref*, engine::ControlEvent) {
    // The highlight is taken off while m_selected still points to the card. Clearing the card and
    // the result lets drawCardResult accept the next draw.
    if (m_selected) m_selected->setSelectedBg(false);
    m_selected = nullptr;
    m_result = nullptr;
    setShown(m_winSomeItem.get(), false);
    setShown(m_winSameCard.get(), false);
    SetExtractAgainButtonState(false, false);
    stopEffect();
    closeAllCard();
    // m_busy is still set here, so touches on the closing cards start nothing; checkCardTurnOver
    // in phase 0 clears it once they rest.
    schedule(schedule_selector(StarCardTurnOverEffect::checkCardTurnOver));
}

void StarCardTurnOverEffect::closeAllCard() {
    if (!m_closed) m_closed = engine::Array::create();
    // Every card goes face down, so the list is rebuilt whole in tag order.
    m_closed->removeAllObjects();
    for (int tag = 0; tag < kCardCount; ++tag) {
        if (TurnCard* card = getCard(tag)) {
            // Cards that stayed face down for want of an item are included, and a tag without a
            // card is skipped.
            card->closeCard();
            m_closed->addObject(card);
        }
    }
}
