// The older star-card window: the strip, the detail tip and the way to the older draw.
#include "staff/StarCardMain.h"

#include <cmath>

#include "club/GameScene.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/EngineUtility.h"
#include "staff/CardLayer.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"
#include "staff/StarCardManager.h"
#include "staff/StarCardTips.h"

namespace {

// Fills a scrolling strip with one card layer per star card when the window enters the scene, and
// turns taps into a detail tip or a draw. The cards come from StarCardLogic; a layer's tag is its
// index in m_layers, which links a tapped layer to a later redraw. Two notifications lead back
// from the tip: one thaws the strip, the other refreshes the selected card. The layout's members
// must be bound before onEnter, since without a strip nothing is laid out.
constexpr const char* kSheets[] = {"kapai.plist", "starcard.plist"};

// Windows of this generation open over the club's scene; without one, over the running scene.
engine::Node* windowParent() {
    if (GameScene* scene = GlobalRegistry::get()->gameScene) return scene;
    return engine::Director::getInstance()->getRunningScene();
}

}  // namespace

StarCardMain::StarCardMain() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // Observed from construction to destruction, not from enter to exit, so a notice can come
    // before m_layers exists; upgradeCardData checks for that.
    centre->addObserver(this, callfuncO_selector(StarCardMain::onCardDetailClosed), kTipClosed, nullptr);
    centre->addObserver(this, callfuncO_selector(StarCardMain::upgradeCardData), kUpgraded, nullptr);
}

StarCardMain::~StarCardMain() {
    EngineUtility::removeCacheForPlist("ckbutton");
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->removeObserver(this, kTipClosed);
    centre->removeObserver(this, kUpgraded);
}

StarCardMain* StarCardMain::create() { return engine::createAutoreleased<StarCardMain>(); }

bool StarCardMain::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void StarCardMain::onEnter() {
    engine::Layer::onEnter();
    m_layers = engine::Array::create();
    // The logic returns an autoreleased list; the member's reference keeps it alive while the
    // window uses it.
    m_cards = StarCardLogic::create()->getStarCardInfo(true);
    // The sheets go in here, on the main thread, before any card layer asks for their frames.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets) frames->addSpriteFramesWithFile(sheet);
    // Without a strip m_layers stays empty, so an upgrade notice finds no layer to redraw.
    if (!m_strip) return;
    const engine::Size view = m_strip->getViewSize();
    // The step is a whole fifth of the view; no card gives an empty strip.
    const float step = std::floor(view.width / kCardsPerView);
    // For example, a view 503 wide gives a step of 100, and 12 cards then give a content width of
    // 1200.
    m_strip->setContentSize(engine::Size(static_cast<float>(m_cards->count()) * step, view.height));
    m_strip->setContentOffset(engine::Point(0, 0), false);
    int i = 0;
    for (engine::Ref* object : *m_cards) {
        auto* card = dynamic_cast<StarCard*>(object);
        auto* layer = dynamic_cast<CardLayer*>(GlobalWindows::openSubUI(
            CardLayer::kLayoutFile, CardLayer::kClassName, CardLayerLoader::loader(), m_strip->getContainer()));
        // A layer that cannot be opened ends the strip; the ones already added keep matching tags
        // and list indices.
        if (!layer) break;
        layer->ignoreAnchorPointForPosition(false);
        layer->setAnchorPoint(engine::Point(0, 0));
        layer->setCardInfo(card);
        // With layers 100 wide, the third card (i = 2) sits at x = 200. This uses the layer's
        // width, while the content size uses the step.
        layer->setPosition(static_cast<float>(i) * layer->getWidth(), 0);
        // onCardTouched stores this tag as m_selected and upgradeCardData uses it as an index into
        // m_layers, so both must count alike.
        layer->setTag(i);
        m_layers->addObject(layer);
        ++i;
    }
    if (m_counter) m_counter->setString(kCounterText);
}

void StarCardMain::onExit() {
    engine::Layer::onExit();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets) frames->removeSpriteFramesFromFile(sheet);
}

void StarCardMain::registerWithTouchDispatcher() { registerAsModal(kTouchPriority); }

bool StarCardMain::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::SEL_CCControlHandler StarCardMain::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCloseButtonClicked", cccontrol_selector(StarCardMain::onCloseButtonClicked)},
                       {"doGetCardBtnClicked", cccontrol_selector(StarCardMain::doGetCardBtnClicked)}});
}

bool StarCardMain::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("t_drawNumTxt", m_counter).add("myCard_Scroll", m_strip), memberName,
                        node);
}

void StarCardMain::doGetCardBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    const auto* button = dynamic_cast<engine::Node*>(sender);
    // Read before the window is removed, because the button may go with it. A null sender or one
    // that is not a node counts as a paid draw.
    const int type = button && button->getTag() == kFreeDrawTag ? StarCardLogic::kFreeDraw : StarCardLogic::kPaidDraw;
    // May release this; nothing of it is touched after.
    removeFromParentAndCleanup(true);
    StarCardManager* draw = StarCardManager::create();
    // Set before addChild, so the type is already there when the draw enters the scene.
    draw->setDrawType(type);
    if (engine::Node* parent = windowParent()) parent->addChild(draw);
}

void StarCardMain::onCardTouched(CardLayer* layer) {
    StarCard* card = layer ? layer->getCard() : nullptr;
    if (!card || !card->owned || m_tipOpen) return;
    auto* tip = dynamic_cast<StarCardTips*>(GlobalWindows::openSubUI(
        StarCardTips::kLayoutFile, StarCardTips::kClassName, StarCardTipsLoader::loader(), windowParent()));
    if (!tip) return;
    // Set only once the tip exists: if opening failed, no close notice would come to clear the
    // flag, and later taps would be ignored.
    m_tipOpen = true;
    m_selected = layer->getTag();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    tip->setPosition(win.width / 2, win.height / 2);
    tip->setSelectCard(card);
    if (m_strip) m_strip->setTouchEnabled(false);
}

void StarCardMain::onCardDetailClosed(engine::Ref*) {
    // m_selected is kept, so an upgrade notice that comes after the close still finds its card.
    m_tipOpen = false;
    if (m_strip) m_strip->setTouchEnabled(true);
}

void StarCardMain::upgradeCardData(engine::Ref*) {
    // m_selected is -1 until a first tip has opened.
    if (!m_layers || m_selected < 0 || m_selected >= static_cast<int>(m_layers->count())) return;
    auto* layer = static_cast<CardLayer*>(m_layers->objectAtIndex(m_selected));
    // Passing the layer its own card again makes it redraw.
    layer->setCardInfo(layer->getCard());
}

void StarCardMain::onCloseButtonClicked(engine::Ref*, engine::ControlEvent) {
    // May release this.
    removeFromParentAndCleanup(true);
}
