// The star-card window: the carousel and its swipe, the counts, the star-light bar, free draws and the rebuilds.
#include "staff/StarCardView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/StarCardConfig.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "staff/HireStarCell.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"
#include "staff/StarCardTips.h"
#include "staff/StarCardTurnOverEffect.h"

namespace {

// Shows the player's star cards as a swipeable carousel above a panel of counts, a star-light bar
// and the free-draw countdown. onEnter loads and sorts the cards, then initView builds one cell
// per card, with m_cells and m_cards sharing their indices and m_index naming the centred one. A
// touch moves the cells directly; its end picks a new m_index, and the move_callback timer glides
// the cells there. Notifications about a level, a type rise or a break reload the list and rebuild
// the cells. onExit drops the lists and measurements, so the next onEnter starts afresh.
constexpr const char* kLevelUp = "STARCARD_LEVELUP";
constexpr const char* kTypeUp = "STARCARD_TYPEUP";
constexpr const char* kBreak = "STARCARD_BREAK";
constexpr const char* kRecovered = "time_out_callback";
constexpr const char* kFrameTimeline = "Default Timeline";
constexpr float kCountdownInterval = 0.5f;
// The centre and far scales differ by 0.8, the factor written out in set_Card_Scale_Depth; the
// three have to change together.
constexpr float kCentreScale = 1.2f;
constexpr float kFarScale = 0.4f;
constexpr int kRankCount = 4;

// Meant for short counters: snprintf cuts a text longer than 63 bytes.
template <class... Args>
std::string format(const char* pattern, Args... args) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// Returns null for a missing list or an index outside it, so callers can pass m_index even while
// the carousel is empty.
StarCard* cardAt(const engine::Array* cards, int index) {
    if (!cards || index < 0 || static_cast<unsigned int>(index) >= cards->count()) return nullptr;
    return dynamic_cast<StarCard*>(cards->objectAtIndex(static_cast<unsigned int>(index)));
}

// ---- the carousel cell ----
// The hire picker's star-card cell with its own card button switched off; it keeps a copy of the card
// as it was filled. A cell layout that cannot be read leaves a plain node of a card's size.
const engine::Size kCellSize(160, 220);

void fillCell(engine::Node* cell, const StarCard* card) {
    if (!cell) return;
    // The copy freezes the card as it looks now. typeUp relies on this: the cell still holds the
    // old state after the logic's card has changed. A null card clears the cell's stored card.
    StarCard* copy = card ? new StarCard(*card) : nullptr;
    cell->setUserObject(copy);
    if (auto* shown = dynamic_cast<HireStarCell*>(cell); shown && copy) shown->createStarCardItem(copy);
    // Gives up the reference from new; from here the cell's user object keeps the copy alive.
    if (copy) copy->release();
}

engine::Node* makeCell(const StarCard* card) {
    engine::Node* cell =
        Global::openSubUI(HireStarCell::kLayoutFile, HireStarCell::kClassName, HireStarCellLoader::loader(), nullptr);
    if (auto* shown = dynamic_cast<HireStarCell*>(cell)) {
        if (engine::ControlButton* button = shown->getBackButton()) button->setEnabled(false);
    } else {
        // The plain node keeps the index match between cells and cards and gives initView a width
        // to measure.
        cell = engine::Node::create();
        cell->setContentSize(kCellSize);
    }
    fillCell(cell, card);
    return cell;
}

// The level star of a cell, or null.
engine::Node* levelStar(engine::Node* cell, int level) {
    auto* shown = dynamic_cast<HireStarCell*>(cell);
    engine::Layer* stars = shown ? shown->getStarsLayer() : nullptr;
    // The stars are children tagged by level, so level 3 finds the child with tag 3; a plain node
    // has none and gives null.
    return stars ? stars->getChildByTag(level) : nullptr;
}

}  // namespace

StarCardView::StarCardView() {
    RootWin::selectHelpPage(kHelpPage);
    // The shared frame's timeline is run after its name has been found among the sequences, so a
    // frame without it is left as it is.
    if (RootWin* shared = Global::instance()->rootWin)
        if (engine::AnimationManager* manager = shared->getAnimationManager())
            for (const auto& sequence : manager->getSequences())
                if (sequence.name == kFrameTimeline) {
                    manager->runAnimationsForSequenceNamed(kFrameTimeline);
                    break;
                }
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // These observers last from construction to destruction, not just while the window is shown,
    // so their handlers can also run after onExit has cleared the lists.
    centre->addObserver(this, callfuncO_selector(StarCardView::levelUp), kLevelUp, nullptr);
    centre->addObserver(this, callfuncO_selector(StarCardView::typeUp), kTypeUp, nullptr);
    centre->addObserver(this, callfuncO_selector(StarCardView::cardBreak), kBreak, nullptr);
    centre->addObserver(this, callfuncO_selector(StarCardView::recoveryFreeExtract), kRecovered, nullptr);
}

StarCardView::~StarCardView() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

StarCardView* StarCardView::create() { return engine::createAutoreleased<StarCardView>(); }

StarCard* StarCardView::cellCard(engine::Node* cell) {
    return cell ? dynamic_cast<StarCard*>(cell->getUserObject()) : nullptr;
}

RootWin* StarCardView::frame() const {
    // The frame that holds the window comes first; the global one stands in while the window has
    // no such parent.
    if (auto* parent = dynamic_cast<RootWin*>(getParent())) return parent;
    return Global::instance()->rootWin;
}

void StarCardView::onEnter() {
    TemplateWin::onEnter();
    // The timer holds the window, so it runs only while the window is shown: a window left on the
    // frame's stack when the frame closes is not kept alive by it.
    schedule(schedule_selector(StarCardView::move_callback), kGlideInterval);
    // The order matters: initView builds its cells from the sorted m_cards that reloadCards
    // leaves.
    reloadCards();
    initView();
    Check_Free_Coin_Button();
}

void StarCardView::onExit() {
    RootWin::leaveHelpPage();
    TemplateWin::onExit();
    m_touchBegin = m_touchPrevious = m_touchEnd = engine::Point();
    m_touching = m_settling = false;
    m_lastMove = 0;
    m_swipeArea = engine::Rect();
    m_cards = nullptr;
    m_cells = nullptr;
    // A zero m_cellWidth tells initView to measure again, and a zero m_index makes the window
    // reopen on the first card.
    m_step = m_index = m_centreX = m_cellWidth = m_halfCellWidth = m_leftBound = m_rightBound = 0;
    unschedule(schedule_selector(StarCardView::updataTime));
    unschedule(schedule_selector(StarCardView::move_callback));
}

void StarCardView::registerWithTouchDispatcher() { registerAsModal(kTouchPriority); }

engine::SEL_CCControlHandler StarCardView::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_CoinsExtract", cccontrol_selector(StarCardView::on_btn_CoinsExtract)},
                       {"on_btn_FreeExtract", cccontrol_selector(StarCardView::on_btn_FreeExtract)}});
}

bool StarCardView::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Names are bound for this window as the target; for another target the method reports that it
    // took nothing.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lay_Content", m_content)
                            .add("lay_CardArea", m_cardArea)
                            .add("lay_ContentDown", m_contentDown)
                            .add("btn_CoinsExtract", m_coinsExtract)
                            .add("btn_FreeExtract", m_freeExtract)
                            .add("lab_LeftFreeExtract", m_leftFree)
                            .add("img_StarLightValueBack", m_starLightBack)
                            .add("img_StarLightValueProgressbar", m_starLightFill)
                            .add("lab_StarLightValue", m_starLightValue)
                            .add("lab_TimeLeft", m_timeLeft),
                        memberName, node);
}

// ---- the cards ----

void StarCardView::reloadCards() {
    // starCardSort afterwards puts a new array in m_cards, so sorting and later replacements do
    // not disturb the array received here, though the cards in it are shared.
    m_cards = StarCardLogic::create()->getStarCardInfo(true);
    starCardSort();
}

void StarCardView::starCardSort() {
    if (!m_cards) return;
    engine::RefPtr<engine::Array> groups[kRankCount + 1];
    for (auto& group : groups) group = engine::Array::create();
    for (engine::Ref* object : *m_cards) {
        auto* card = static_cast<StarCard*>(object);
        // A card with a rank outside the range is left out of the carousel.
        if (card->rank < StarCard::kMinRank || card->rank > StarCard::kMaxRank) continue;
        engine::Array* group = groups[card->rank].get();
        unsigned int at = group->count();
        // In the lowest quality a card not owned always goes last.
        if (card->rank != StarCard::kMinRank || card->owned) {
            // Inserts before the first card of a lower level, which keeps levels falling and equal
            // levels in their former order: 3, 5, 3 becomes 5, 3, 3.
            for (unsigned int i = 0; i < group->count(); ++i)
                if (static_cast<StarCard*>(group->objectAtIndex(i))->level < card->level) {
                    at = i;
                    break;
                }
        }
        group->insertObject(card, at);
    }
    auto* sorted = engine::Array::create();
    // The groups are joined from the highest rank down, so the best quality opens the carousel.
    for (int rank = kRankCount; rank >= StarCard::kMinRank; --rank) sorted->addObjectsFromArray(groups[rank].get());
    m_cards = sorted;
}

// Lets levelUp and typeUp find a card again after a reload, since a new level or rank can move it
// in the sorted list. It returns -1 when the code is absent.
int StarCardView::indexOfCode(const std::string& code) const {
    if (!m_cards) return -1;
    for (unsigned int i = 0; i < m_cards->count(); ++i)
        if (static_cast<StarCard*>(m_cards->objectAtIndex(i))->code == code) return static_cast<int>(i);
    return -1;
}

engine::Node* StarCardView::centredCell() const {
    if (!m_cells || m_index < 0 || static_cast<unsigned int>(m_index) >= m_cells->count()) return nullptr;
    return static_cast<engine::Node*>(m_cells->objectAtIndex(static_cast<unsigned int>(m_index)));
}

// ---- the carousel ----

void StarCardView::initView() {
    m_cells = engine::Array::create();
    int counts[kRankCount + 1] = {};
    // Without the card area nothing can be laid out; the counts show zero and the countdown is not
    // set up.
    if (!m_cardArea) return showRankCounts(counts);
    // An open tip is a child of the card area too, so a rebuild removes it along with the old
    // cells.
    m_cardArea->removeAllChildren();
    const engine::Size size = m_cardArea->getContentSize();
    // The scaling range reaches 20% of the width beyond both edges: a width of 1000 gives -200 and
    // 1200. set_Card_Scale_Depth reads these bounds, so they are set before the loop.
    m_leftBound = static_cast<int>(size.width * -0.2f);
    m_rightBound = static_cast<int>(size.width - m_leftBound);
    const int count = m_cards ? static_cast<int>(m_cards->count()) : 0;
    // A list that became shorter moves the centre to its last card; an empty one gives index 0.
    m_index = std::clamp(m_index, 0, std::max(0, count - 1));
    for (int i = 0; i < count; ++i) {
        StarCard* card = cardAt(m_cards.get(), i);
        engine::Node* cell = makeCell(card);
        cell->ignoreAnchorPointForPosition(false);
        cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_cells->addObject(cell);
        if (card->owned && card->rank >= StarCard::kMinRank && card->rank <= kRankCount) ++counts[card->rank];
        // Measured from the first cell and kept for later rebuilds until onExit. A cell 160 wide
        // in an area of 1000 gives centre 500, half width 80 and step 64 + 80 = 144, so neighbours
        // overlap by 16 before scaling.
        if (m_cellWidth == 0) {
            m_cellWidth = static_cast<int>(cell->getContentSize().width);
            m_centreX = static_cast<int>(size.width / 2);
            m_halfCellWidth = static_cast<int>(m_cellWidth * 0.5f);
            m_step = static_cast<int>(m_cellWidth * 0.4f + m_halfCellWidth);
        }
        cell->setPosition(static_cast<float>(m_centreX + m_step * (i - m_index)), size.height / 2);
        // The cell needs its parent before the next call, which reorders it there.
        m_cardArea->addChild(cell);
        set_Card_Scale_Depth(cell, count);
    }
    // The box is in the coordinates of the area's parent, the space ccTouchBegan converts its
    // touch to.
    m_swipeArea = m_cardArea->boundingBox();
    showRankCounts(counts);

    m_recoveryTarget = StarCardLogic::create()->getRecoveryTime();
    if (!m_timeLeft) return;
    // A target of 0 means there is nothing to wait for, so the label is hidden and no countdown
    // starts.
    if (m_recoveryTarget == 0) {
        m_timeLeft->setVisible(false);
        return;
    }
    m_timeLeft->setVisible(true);
    const int remaining = ReplyValues::difference(m_recoveryTarget, Global::instance()->serverTime);
    m_timeLeft->setString(Global::timeFormat(std::max(0, remaining)));
    // The countdown runs while time remains; one already at zero is shown as it is and needs no
    // timer.
    if (remaining > 0) schedule(schedule_selector(StarCardView::updataTime), kCountdownInterval);
}

void StarCardView::showRankCounts(const int counts[5]) {
    // The labels are children tagged 1 to 4 by rank; a missing one is skipped. Slot 0 of the
    // counts is not shown.
    for (int rank = 1; rank <= kRankCount; ++rank)
        if (auto* label = m_contentDown ? dynamic_cast<engine::LabelTTF*>(m_contentDown->getChildByTag(rank)) : nullptr)
            label->setString(std::to_string(counts[rank]));
}

void StarCardView::set_Card_Scale_Depth(engine::Node* cell, int count) const {
    const float x = cell->getPositionX();
    // The scale falls evenly from 1.2 at the centre to 0.4 at the left bound. With centre 500 and
    // bound -200 the reach is 700, so a neighbour 144 away gets 1.2 - 144 * 0.8 / 700, about 1.04.
    // Cells beyond the bounds stay at 0.4.
    const float reach = static_cast<float>(m_centreX - m_leftBound);
    float scale = kFarScale;
    if (x >= m_leftBound && x <= m_rightBound) {
        // An area without width has only its centre.
        const float distance = std::fabs(std::trunc(m_centreX - x));
        scale = reach > 0 ? kCentreScale - distance * 0.8f / reach : (distance == 0 ? kCentreScale : kFarScale);
    }
    cell->setScale(scale);
    // Depth falls by one per cell of distance. The divisor is 20 less than the step, so that
    // truncation still counts a neighbour slightly closer than a full step: with step 144 a cell
    // is one away from 124 on. With seven cards the centre gets depth 7 and its neighbours 6.
    const int spacing = m_step - 20;
    const int between = spacing != 0 ? static_cast<int>((x - m_centreX) / spacing) : 0;
    if (cell->getParent()) cell->getParent()->reorderChild(cell, count - std::abs(between));
}

bool StarCardView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !m_cardArea) return false;
    const engine::Node* parent = m_cardArea->getParent();
    // The touch is compared with m_swipeArea in the parent's space, while the stored touch points
    // stay in screen coordinates.
    const engine::Point at = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (!m_swipeArea.containsPoint(at)) return false;
    m_touchBegin = touch->getLocation();
    // A zero point stands for "not set": ccTouchMoved uses it to recognise the first move.
    m_touchPrevious = m_touchEnd = engine::Point();
    m_touching = true;
    // Stops a glide in progress, so the timer does not pull the cells away from the finger.
    m_settling = false;
    m_lastMove = 0;
    return true;
}

void StarCardView::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!touch || !m_touching || m_touchBegin == engine::Point() || !m_cells) return;
    const engine::Point at = touch->getLocation();
    // The first move counts from where the touch began, every later one from the move before.
    const bool moved = m_touchPrevious != engine::Point();
    m_lastMove = at.x - (moved ? m_touchPrevious.x : m_touchBegin.x);
    const int count = static_cast<int>(m_cells->count());
    for (engine::Ref* object : *m_cells) {
        auto* cell = static_cast<engine::Node*>(object);
        // The cells shift by the same amount, so their spacing holds, and scale and depth are
        // refreshed from the new place.
        cell->setPositionX(cell->getPositionX() + m_lastMove);
        set_Card_Scale_Depth(cell, count);
    }
    m_touchPrevious = at;
}

void StarCardView::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    m_touchEnd = touch->getLocation();
    if (m_touching && m_cards) {
        const int count = static_cast<int>(m_cards->count());
        // Without a measured step the carousel does not page.
        if (m_step != 0) {
            // The distance in steps, with the last move counted five times so that a quick flick
            // carries further. Dragging 60 to the left with a last move of -10 and step 144 gives
            // (-60 - 50) / 144 = -0.76.
            const float s = ((m_touchEnd.x - m_touchBegin.x) + 5 * m_lastMove) / m_step;
            int m = static_cast<int>(s);
            // The hundredths after the whole steps round away from zero from 20 on: -0.76 gives m
            // = 0 and f = -76, so m becomes -1, while 0.13 stays 0.
            const int f = static_cast<int>(s * 100) % 100;
            if (f > 19) ++m;
            if (f < -19) --m;
            // A swipe to the left gives a negative m and raises the index, bringing in the next
            // card. The clamp stops at both ends.
            m_index = std::clamp(m_index - m, 0, std::max(0, count - 1));
        }
        // A touch that ends within 10 units of its start on both axes counts as a tap.
        const bool still =
            std::fabs(m_touchEnd.x - m_touchBegin.x) <= 10 && std::fabs(m_touchEnd.y - m_touchBegin.y) <= 10;
        engine::Node* cell = centredCell();
        const StarCard* card = cardAt(m_cards.get(), m_index);
        // A tap opens the tip for an owned card in the centre; other taps just let the carousel
        // settle.
        if (still && cell && card && card->owned) {
            const engine::Size size = cell->getContentSize();
            const engine::Point at = cell->getParent() ? cell->getParent()->convertToNodeSpace(m_touchEnd) : m_touchEnd;
            const engine::Point& centre = cell->getPosition();
            // The content size does not include the scale, so the hit area is enlarged to match
            // the centred cell: 160 by 220 becomes 192 by 264 around its middle.
            const engine::Rect enlarged(centre.x - size.width * kCentreScale / 2,
                                        centre.y - size.height * kCentreScale / 2, size.width * kCentreScale,
                                        size.height * kCentreScale);
            if (enlarged.containsPoint(at)) on_button_click();
        }
    }
    m_touchBegin = m_touchPrevious = m_touchEnd = engine::Point();
    m_touching = false;
    // From here move_callback brings the cells to the places m_index asks for, even if the index
    // did not change.
    m_settling = true;
    m_lastMove = 0;
}

void StarCardView::move_callback(float) {
    if (!m_settling) return;
    if (!m_cells || m_cells->empty()) {
        m_settling = false;
        return;
    }
    // The resting place of a cell: the centred index lies at m_centreX and the others whole steps
    // away.
    auto targetOf = [this](int i) { return static_cast<float>(m_centreX + (i - m_index) * m_step); };
    const int count = static_cast<int>(m_cells->count());
    float move = 0;
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<engine::Node*>(m_cells->objectAtIndex(i))->getPositionX();
        // The first cell that is 2 or more units off sets the move for the whole row. As the
        // spacing is equal, one distance serves them all.
        if (static_cast<int>(std::fabs(targetOf(i) - x)) >= 2) {
            // Covering 40% of the rest per tick slows the glide towards its end: from 144 away the
            // rest is 86.4, then 51.84, and falls below 2 on the ninth tick.
            move = 0.4f * (targetOf(i) - x);
            break;
        }
    }
    for (int i = 0; i < count; ++i) {
        auto* cell = static_cast<engine::Node*>(m_cells->objectAtIndex(i));
        float x = cell->getPositionX() + move;
        // A cell closer than 2 units is put exactly on its place, which removes rounding left over
        // from the drag and ends the glide.
        if (static_cast<int>(std::fabs(targetOf(i) - x)) < 2) {
            x = targetOf(i);
            m_settling = false;
        }
        cell->setPositionX(x);
        set_Card_Scale_Depth(cell, count);
    }
}

// ---- the tip and the draw buttons ----

void StarCardView::on_button_click() {
    engine::Node* cell = centredCell();
    StarCard* card = cardAt(m_cards.get(), m_index);
    // The tip is added beside the cell, in the cell's parent, so a cell outside the tree cannot
    // show one.
    if (!cell || !card || !cell->getParent()) return;
    if (!card->config) {
        // Nothing to show of a card without its row.
        engine::log(engine::LogLevel::Warn, "star card %s has no configuration row; no tip", card->code.c_str());
        return;
    }
    engine::Node* parent = cell->getParent();
    engine::Node* root =
        Global::openSubUI(StarCardTips::kLayoutFile, StarCardTips::kClassName, StarCardTipsLoader::loader(), parent);
    auto* tip = dynamic_cast<StarCardTips*>(root);
    if (!tip) {
        // The root was loaded with the cells' parent, so one of another class is taken out again
        // instead of staying among the cells.
        if (root) root->removeFromParentAndCleanup(true);
        return;
    }
    tip->setSelectCard(card);
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The tip's left edge touches the right edge of the enlarged cell: for a cell at 500, 160
    // wide, and a tip 200 wide, x is 500 + 96 + 100 = 696.
    tip->setPosition(cell->getPositionX() + m_cellWidth * kCentreScale / 2 + tip->getContentSize().width / 2,
                     cell->getPositionY());
    parent->reorderChild(tip, kTipDepth);
    // typeUp looks for an open tip by this tag.
    tip->setTag(kTipTag);
}

void StarCardView::openDrawWindow(int type) {
    RootWin* shared = frame();
    if (!shared) {
        engine::log(engine::LogLevel::Warn, "star cards: no frame to show the draw window in");
        return;
    }
    engine::Node* root = Global::openSubUI(StarCardTurnOverEffect::kLayoutFile, StarCardTurnOverEffect::kClassName,
                                           StarCardTurnOverEffectLoader::loader(), nullptr);
    auto* window = dynamic_cast<StarCardTurnOverEffect*>(root);
    if (!window) return;
    // InitUI picks the card back from the type, so the type comes first. The window goes into the
    // frame after it is complete.
    window->SetType(static_cast<StarCardLogic::TURNTYPE>(type));
    window->InitUI();
    shared->changeContent(window);
}

void StarCardView::on_btn_FreeExtract(engine::Ref*, engine::ControlEvent) { openDrawWindow(StarCardLogic::kFreeDraw); }

void StarCardView::on_btn_CoinsExtract(engine::Ref*, engine::ControlEvent) { openDrawWindow(StarCardLogic::kPaidDraw); }

// ---- the lower panel ----

void StarCardView::showFreeDraws() {
    StarCardLogic* logic = StarCardLogic::create();
    if (m_leftFree) m_leftFree->setString(format("%d/%d", logic->getExtractCardTimesTotal(), logic->getTimesTotal()));
}

void StarCardView::Check_Free_Coin_Button() {
    // The remaining free draws decide the free button alone; the paid button is not touched here.
    if (m_freeExtract) m_freeExtract->setEnabled(StarCardLogic::create()->getExtractCardTimesTotal() > 0);
    showFreeDraws();
    // The bar is built once and kept in m_bar, though this method runs on entry and after
    // rebuilds. It needs both images, and a parent to stand in.
    if (!m_bar && m_starLightFill && m_starLightBack && m_starLightBack->getParent()) {
        engine::SpriteFrame* frame = m_starLightFill->displayFrame();
        // The bar reuses the picture of the layout's fill image. An image without a frame gives an
        // empty sprite, which takes over the size.
        engine::Sprite* fill = frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
        if (fill && !frame) fill->setContentSize(m_starLightFill->getContentSize());
        m_bar = fill ? engine::ProgressTimer::create(fill) : nullptr;
        if (m_bar) {
            m_bar->setType(engine::ProgressTimerType::Bar);
            m_bar->setAnchorPoint(engine::Point(0.5f, 0.5f));
            // A midpoint on the left with change along x alone makes the bar grow from left to
            // right.
            m_bar->setMidpoint(engine::Point(0, 0));
            m_bar->setBarChangeRate(engine::Point(1, 0));
            m_bar->setPosition(m_starLightBack->getPosition());
            m_starLightBack->getParent()->addChild(m_bar.get());
            // The static image would show a full bar behind the timer, so it is hidden once the
            // timer has taken its place.
            m_starLightFill->setVisible(false);
        }
    }
    showStarLight();
}

void StarCardView::showStarLight() {
    // Multiplying by 100.0 keeps the division out of integers: 30 of 120 gives 25 percent rather
    // than 0.
    const PlayerRes& res = Global::instance()->ownPlayer.res;
    // A maximum not yet known (0) shows an empty bar.
    if (m_bar)
        m_bar->setPercentage(res.starlightMax > 0 ? static_cast<float>(res.starlight * 100.0 / res.starlightMax)
                                                  : 0.0f);
    if (m_starLightValue) {
        m_starLightValue->setString(format("%d / %d", res.starlight, res.starlightMax));
        // The bar is added later than the layout's nodes, so the number is raised to be drawn over
        // it where they share a parent.
        if (m_starLightValue->getParent()) m_starLightValue->getParent()->reorderChild(m_starLightValue.get(), 2);
    }
}

void StarCardView::updataTime(float) {
    // With no recovery pending the tick refreshes the counter, hides the label and ends its own
    // timer.
    if (m_recoveryTarget == 0) {
        showFreeDraws();
        if (m_timeLeft) m_timeLeft->setVisible(false);
        unschedule(schedule_selector(StarCardView::updataTime));
        return;
    }
    // Computed from the server time on every tick rather than counted down, so a late tick does
    // not make the label drift.
    int remaining = ReplyValues::difference(m_recoveryTarget, Global::instance()->serverTime);
    // The timer stops at zero and leaves the zero time on show; recoveryFreeExtract starts it
    // again with a new target.
    if (remaining < 1) {
        unschedule(schedule_selector(StarCardView::updataTime));
        remaining = 0;
    }
    if (m_timeLeft) {
        m_timeLeft->setVisible(true);
        m_timeLeft->setString(Global::timeFormat(remaining));
    }
}

// ---- the logic's notifications ----

void StarCardView::recoveryFreeExtract(engine::Ref*) {
    StarCardLogic* logic = StarCardLogic::create();
    m_recoveryTarget = logic->getRecoveryTime();
    showFreeDraws();
    // Started even for a target of 0: the first tick of updataTime then hides the label and stops
    // the timer.
    schedule(schedule_selector(StarCardView::updataTime), kCountdownInterval);
    if (m_freeExtract && logic->getExtractCardTimesTotal() > 0) m_freeExtract->setEnabled(true);
}

void StarCardView::levelUp(engine::Ref*) {
    // The code is noted before the reload, because the new level can move the card within its
    // rank. If the code is not found, m_index stays and initView clamps it.
    const StarCard* centred = cardAt(m_cards.get(), m_index);
    const std::string code = centred ? centred->code : std::string();
    reloadCards();
    if (const int at = indexOfCode(code); at >= 0) m_index = at;
    initView();
    Check_Free_Coin_Button();
    const StarCard* card = cardAt(m_cards.get(), m_index);
    // Looked up after initView, as the rebuild replaced the cells. The star for the new level
    // starts at double size and shrinks to normal in 0.2 seconds.
    if (engine::Node* star = card ? levelStar(centredCell(), card->level) : nullptr) {
        star->setScale(2);
        star->runAction(engine::ScaleTo::create(0.2f, 1));
    }
}

void StarCardView::typeUp(engine::Ref*) {
    // The centred cell still shows the card as it was before the rise.
    engine::RefPtr<StarCard> before(cellCard(centredCell()));
    const StarCard* centred = cardAt(m_cards.get(), m_index);
    const std::string code = before ? before->code : centred ? centred->code : std::string();
    reloadCards();
    if (const int at = indexOfCode(code); at >= 0) m_index = at;
    StarCard* now = cardAt(m_cards.get(), m_index);
    // A snapshot of the risen card. It takes the card's place in m_cards below, so updateInfo
    // fills the cell with this state even if the card changes during the spin.
    m_cardCopy = nullptr;
    if (now) {
        m_cardCopy = new StarCard(*now);
        // The smart pointer has its own reference, so the one from new is given up.
        m_cardCopy->release();
    }
    initView();
    engine::Node* cell = centredCell();
    // initView has filled the cell with the new state; the old one is put back so that the change
    // can be seen during the spin.
    if (before) fillCell(cell, before.get());
    if (m_cardCopy) m_cards->replaceObjectAtIndex(static_cast<unsigned int>(m_index), m_cardCopy.get());
    if (!cell) return;

    // No swipe or tap may move the carousel while the cell spins; touchOn ends this after 2.0 +
    // 0.5 seconds.
    setTouchEnabled(false);
    if (engine::Node* parent = cell->getParent())
        if (auto* tip = dynamic_cast<StarCardTips*>(parent->getChildByTag(kTipTag))) tip->btn_btn_Close(nullptr, 0);
    // 720 degrees in two seconds are two turns, so the first is complete after one second, when
    // updateInfo swaps the card.
    cell->runAction(engine::Sequence::create(
        {engine::OrbitCamera::create(2.0f, 10, 0, 0, 720, 0, 0), engine::DelayTime::create(0.5f),
         engine::CallFunc::create(this, callfunc_selector(StarCardView::touchOn))}));
    // The card changes to its new state half-way through the spin.
    runAction(engine::Sequence::create({engine::DelayTime::create(1.0f),
                                        engine::CallFunc::create(this, callfunc_selector(StarCardView::updateInfo))}));
}

void StarCardView::touchOn() { setTouchEnabled(true); }

void StarCardView::updateInfo() {
    // onExit clears m_cells; a call that finds none closes the frame instead of filling a cell.
    if (!m_cells) {
        if (RootWin* shared = frame()) shared->close();
        return;
    }
    fillCell(centredCell(), cardAt(m_cards.get(), m_index));
    showStarLight();
    // Counted again from the list, as the risen card now belongs to another rank; cards not owned
    // are left out.
    int counts[kRankCount + 1] = {};
    if (m_cards)
        for (engine::Ref* object : *m_cards)
            if (const auto* card = static_cast<const StarCard*>(object);
                card->owned && card->rank >= StarCard::kMinRank && card->rank <= kRankCount)
                ++counts[card->rank];
    showRankCounts(counts);
}

void StarCardView::cardBreak(engine::Ref*) {
    // No code is remembered here: the carousel keeps its position, and initView clamps it if the
    // list became shorter.
    reloadCards();
    initView();
    Check_Free_Coin_Button();
}
