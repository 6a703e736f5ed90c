// The bonus machine window: the ring, its three-phase spin and the prize box.
#include "events/BonusesMachineLayer.h"

#include <optional>

#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/ItemConfig.h"
#include "data/Lang.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "events/MyDialogBox.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/Global.h"
#include "social/SocialLogic.h"

namespace {

// Runs a prize ring: a lit frame travels round the positions and stops on the drawn prize. The
// kInitPost notification brings the prize list, from which receiveDataForInit places the pictures
// and stores one hint text per position in m_hints. A press on start sends the request; the draw
// comes back through kDrawPost, startRoll arms the spin, and the per-frame step moves the frame
// while updateSpeed runs the phases. endRoll then opens the prize box and frees the buttons. Prize
// index, ring position, frame tag offset and hint index are the same number throughout.
constexpr const char* kInitPost = "BonusesMachine_init";
constexpr const char* kDrawPost = "BonusesMachine";
constexpr const char* kNoGoldText = "您的金币不足！请去商城充值";
constexpr int kDecorationType = 3;
// Tags of nodes inside the kPrizeFile layout; addHint skips the part whose node is not found.
constexpr int kPrizePanelTag = 123456;
constexpr int kPrizeButtonTag = 1044523;
constexpr int kPrizeNameTag = 1044524;

// The speed controller's phases.
constexpr int kStart = 0;
constexpr int kRun = 1;
constexpr int kSlowDown = 2;
constexpr int kStopped = -1;
constexpr float kSlowDelay = 0.3f;
constexpr float kSpeedUp = 0.23f;
constexpr float kSlowStep = 0.1f;

engine::TouchDispatcher* touchDispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }

// A label of the count, sized for the display mode.
engine::LabelTTF* countLabel(const std::string& text, float factor) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Arial", 20 * factor);
    if (label) label->setColor(engine::Color3B{255, 255, 255});
    return label;
}

}  // namespace

// Observes from construction to destruction rather than between onEnter and onExit, so posts
// arrive even while the window is not on stage.
BonusesMachineLayer::BonusesMachineLayer() {
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(BonusesMachineLayer::receiveData), kDrawPost, nullptr);
    centre->addObserver(this, callfuncO_selector(BonusesMachineLayer::receiveDataForInit), kInitPost, nullptr);
}

BonusesMachineLayer::~BonusesMachineLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

BonusesMachineLayer* BonusesMachineLayer::create() { return engine::createAutoreleased<BonusesMachineLayer>(); }

bool BonusesMachineLayer::init() {
    if (!engine::Layer::init()) return false;
    engine::log(engine::LogLevel::Info, "init BonusesMachineLayer!!");
    schedule(schedule_selector(BonusesMachineLayer::step));
    setTouchEnabled(true);
    m_hints = engine::Array::create();
    m_tickTime = 0;
    return true;
}

void BonusesMachineLayer::onEnter() {
    engine::Layer::onEnter();
    engine::log(engine::LogLevel::Info, "onEnter........");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("pgj.plist");
    // The buttons are served before the window, which swallows every other touch.
    for (engine::ControlButton* button : {getStartButton(), getCloseButton()}) {
        if (!button) continue;
        button->addTargetWithActionForControlEvents(this, cccontrol_selector(BonusesMachineLayer::onMenuButtonClicked),
                                                    engine::kControlEventTouchUpInside);
        // Dropping an earlier registration first leaves the button with a single one, at -1, which
        // the dispatcher serves ahead of the layer's own 0.
        touchDispatcher()->removeDelegate(button);
        touchDispatcher()->addTargetedDelegate(button, -1, true);
    }
    m_cursor = 0;
    m_stepDelay = 0.1f;
    m_spinning = false;
    update_Cursor();
    // Raises the cursor frames above the prize pictures, which receiveDataForInit adds at order 0.
    if (engine::Sprite* machine = getMachine())
        for (int i = 0; i < kPositions; ++i)
            if (engine::Node* frame = machine->getChildByTag(kCursorTag + i)) machine->reorderChild(frame, 1);
    // Counts the spins from 1 for each entry to the stage; startRoll raises it when a draw is
    // accepted. At 1 the start press skips the gold check, from 2 on it applies.
    m_spinNumber = 1;
}

void BonusesMachineLayer::onExit() {
    engine::Layer::onExit();
    touchDispatcher()->removeDelegate(this);
    for (engine::ControlButton* button : {getStartButton(), getCloseButton()})
        if (button) touchDispatcher()->removeDelegate(button);
}

void BonusesMachineLayer::registerWithTouchDispatcher() { touchDispatcher()->addTargetedDelegate(this, 0, true); }

bool BonusesMachineLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void BonusesMachineLayer::ccTouchMoved(engine::Touch*, engine::Event*) {}

void BonusesMachineLayer::ccTouchEnded(engine::Touch*, engine::Event*) {}

engine::Sprite* BonusesMachineLayer::getMachine() const {
    return dynamic_cast<engine::Sprite*>(getChildByTag(kMachineTag));
}

engine::ControlButton* BonusesMachineLayer::getStartButton() const {
    return dynamic_cast<engine::ControlButton*>(getChildByTag(kStartTag));
}

engine::ControlButton* BonusesMachineLayer::getCloseButton() const {
    engine::Sprite* machine = getMachine();
    return machine ? dynamic_cast<engine::ControlButton*>(machine->getChildByTag(kCloseTag)) : nullptr;
}

float BonusesMachineLayer::fontFactor() const {
    const int mode = Global::instance()->displayMode;
    return mode == 1 || mode == 2 ? 0.5f : 1.0f;
}

void BonusesMachineLayer::setButtons(bool enabled) {
    for (engine::ControlButton* button : {getStartButton(), getCloseButton()})
        if (button) button->setEnabled(enabled);
}

void BonusesMachineLayer::receiveDataForInit(engine::Ref* object) {
    const auto* list = dynamic_cast<const engine::Array*>(object);
    engine::Sprite* machine = getMachine();
    if (!list || !machine) return;
    ConfigLogic* config = ConfigLogic::create();
    const float factor = fontFactor();
    for (int i = 0; i < kPositions; ++i) {
        const auto* prize = dynamic_cast<const engine::Dictionary*>(list->objectAtIndex(static_cast<unsigned>(i)));
        // The fill ends at the first entry that is no dictionary. Hints are then lacking, and both
        // the start press and receiveData refuse a ring with fewer than kPositions of them.
        if (!prize) break;
        const std::string& code = ReplyValues::text(prize, "code");
        std::string icon;
        // Type 3 codes are looked up among the build configs, the others among the items; an
        // unknown code leaves the icon empty and the picture name just ".png".
        if (ReplyValues::integer(prize, "type") == kDecorationType) {
            if (BuildConfig* build = config->getBuildConfigByCode(code)) icon = build->icon;
        } else if (ItemConfig* item = config->getItemConfig(code)) {
            icon = item->icon;
        }
        const std::string picture = icon + ".png";
        const std::string name = config->getLangByCode(code)->name;
        const int num = ReplyValues::integer(prize, "num");

        engine::Node* frame = machine->getChildByTag(kCursorTag + i);
        // A picture the sheets lack (the cache logs it) leaves an empty sprite holding the count.
        engine::Sprite* shown = engine::Sprite::createWithSpriteFrameName(picture);
        if (!shown) shown = engine::Sprite::create();
        if (frame) {
            shown->setPosition(frame->getPosition());
            const engine::Size& own = shown->getContentSize();
            const engine::Size& room = frame->getContentSize();
            // An empty sprite has zero size, which must not become a divisor. Otherwise each axis
            // is fitted to 70% of the frame: a picture 200 wide in a frame 100 wide gets 0.7 * 100
            // / 200 = 0.35 and shows 70 wide.
            if (own.width > 0 && own.height > 0) {
                shown->setScaleX(0.7f * room.width / own.width);
                shown->setScaleY(0.7f * room.height / own.height);
            }
        }
        if (engine::LabelTTF* label = countLabel("X" + std::to_string(num), factor)) {
            const engine::Size& own = shown->getContentSize();
            // Right-aligned in the picture's own unscaled space: with a picture 80 wide and a
            // label 20 wide, the centre lands at 70 and the label ends at 80. As a child, the
            // label shares the picture's scaling.
            label->setPosition(
                engine::Point(own.width - label->getContentSize().width * 0.5f, label->getContentSize().height * 0.3f));
            shown->addChild(label);
        }
        machine->addChild(shown, 0);
        // endRoll reads this text back by piece number: 0 name, 1 picture, 2 count. The closing
        // "|" is needed because splitStr drops whatever follows the last delimiter.
        m_hints->addObject(engine::String::create(name + "|" + picture + "|" + std::to_string(num) + "|"));
    }
}

void BonusesMachineLayer::receiveData(engine::Ref* object) {
    const auto* reply = dynamic_cast<const engine::Dictionary*>(object);
    const std::optional<int> drawn = ReplyValues::exactInteger(reply, "c");
    // The ring stops only on one of its fourteen prizes: any other draw gives the buttons back.
    if (!drawn || *drawn < 0 || *drawn >= kPositions || m_hints->count() < static_cast<unsigned>(kPositions)) {
        engine::log(engine::LogLevel::Warn, "bonus machine: draw %s refused on a ring of %u prizes",
                    ReplyValues::text(reply, "c").c_str(), m_hints->count());
        setButtons(true);
        return Transaction::showUnknownCode(Transaction::kProtocolErrorCode);
    }
    startRoll(*drawn);
}

// The cursor is not reset, so a new roll starts from where the last one stopped.
void BonusesMachineLayer::startRoll(int target) {
    m_spinning = true;
    m_phase = kStart;
    m_target = target;
    m_tickCount = 0;
    m_step = 1;
    ++m_spinNumber;
    setButtons(false);
}

// Works in ticks, one for each counted frame. kStart holds the delay at 0.3 for 10 ticks. kRun
// lasts 50: tick 10 lowers it to 0.07 and tick 20 would go below zero, so it is held at 0 and the
// cursor moves every frame. kSlowDown adds 0.1 at ticks 6, 12 and 18, back up to 0.3.
void BonusesMachineLayer::updateSpeed() {
    ++m_tickCount;
    switch (m_phase) {
        case kStart:
            m_stepDelay = kSlowDelay;
            if (m_tickCount > 9) {
                m_tickCount = 0;
                m_phase = kRun;
            }
            break;
        case kRun:
            if (m_tickCount % 10 == 0) {
                m_stepDelay -= kSpeedUp;
                if (m_stepDelay <= 0) m_stepDelay = 0;
            }
            if (m_tickCount > 49) {
                m_tickCount = 0;
                m_phase = kSlowDown;
            }
            break;
        case kSlowDown:
            if (m_tickCount % 6 == 0) {
                m_stepDelay += kSlowStep;
                if (m_stepDelay >= kSlowDelay) m_stepDelay = kSlowDelay;
            }
            // Stopping takes at least 50 slow ticks and also the cursor on the target. If it has
            // just passed the target, up to thirteen more moves at the 0.3 delay follow before it
            // comes round.
            if (m_tickCount > 49 && m_cursor == m_target) {
                m_tickCount = 0;
                m_phase = kStopped;
                // step still runs its move after this call in the same frame; a step of 0 keeps
                // the cursor on the prize instead of one beyond it.
                m_step = 0;
                endRoll();
            }
            break;
        default: break;
    }
}

void BonusesMachineLayer::step(float dt) {
    // One controller tick per frame (a frame that took no time is none): the phase lengths count frames.
    if (!m_spinning || dt <= 0) return;
    m_tickTime = 0;
    updateSpeed();
    m_stepTime += dt;
    // The time is set back to 0, not reduced by the delay, so a long frame still moves the cursor
    // by one position at most, and a delay of 0 gives one move per frame.
    if (m_stepTime >= m_stepDelay) {
        m_stepTime = 0;
        m_cursor = (m_cursor + m_step) % kPositions;
        update_Cursor();
    }
}

void BonusesMachineLayer::update_Cursor() {
    engine::Sprite* machine = getMachine();
    if (!machine) return;
    for (int i = 0; i < kPositions; ++i)
        if (engine::Node* frame = machine->getChildByTag(kCursorTag + i)) frame->setVisible(i == m_cursor);
}

// Buttons and m_spinning are restored whether or not a hint was found, so a missing text cannot
// leave the window locked.
void BonusesMachineLayer::endRoll() {
    const auto* hint = dynamic_cast<const engine::String*>(m_hints->objectAtIndex(static_cast<unsigned>(m_target)));
    if (!hint) {
        engine::log(engine::LogLevel::Warn, "Err__for receiveData");
    } else {
        engine::RefPtr<engine::Array> pieces(engine::Array::create());
        splitStr(hint->getString(), "|", pieces.get());
        auto piece = [&pieces](unsigned i) {
            const auto* s = dynamic_cast<const engine::String*>(pieces->objectAtIndex(i));
            return s ? s->getString() : std::string();
        };
        addHint(piece(1), piece(0), piece(2));
    }
    m_spinning = false;
    setButtons(true);
    // startRoll raised the number from 1 to 2 for the first roll, so this swaps the start button's
    // pictures once, after that roll.
    if (m_spinNumber == 2) {
        engine::ControlButton* start = getStartButton();
        Global::changeButtonWithPlist("pgj_007.png", start, engine::kControlStateNormal);
        for (engine::ControlState state :
             {engine::kControlStateDisabled, engine::kControlStateSelected, engine::kControlStateHighlighted})
            Global::changeButtonWithPlist("pgj_008.png", start, state);
    }
}

// Only text closed by a delimiter becomes a piece: "a|b|" gives a and b, while "a|b" gives just a.
// Earlier contents of pieces are cleared.
void BonusesMachineLayer::splitStr(const std::string& text, const std::string& delimiter, engine::Array* pieces) {
    if (!pieces) return;
    pieces->removeAllObjects();
    // An empty delimiter would be found at every position without moving from on, so the loop
    // would never end.
    if (delimiter.empty()) return;
    std::size_t from = 0;
    for (std::size_t at = text.find(delimiter); at != std::string::npos; at = text.find(delimiter, from)) {
        pieces->addObject(engine::String::create(text.substr(from, at - from)));
        from = at + delimiter.size();
    }
}

void BonusesMachineLayer::addHint(const std::string& picture, const std::string& name, const std::string& count) {
    removeHint();
    engine::Node* content = Global::openNode(kPrizeFile, this, nullptr, nullptr);
    if (!content) return;
    MyDialogBox* box = MyDialogBox::creatMyDialogBox(content, engine::Size(0, 0), nullptr, nullptr);
    if (!box) return;
    box->setCloseOnTouch(false);
    box->setAutoClose(true);
    if (engine::Node* panel = content->getChildByTag(kPrizePanelTag)) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(panel->getChildByTag(kPrizeButtonTag)))
            button->addTargetWithActionForControlEvents(this,
                                                        cccontrol_selector(BonusesMachineLayer::onMenuButtonClicked2),
                                                        engine::kControlEventTouchUpInside);
        if (auto* label = dynamic_cast<engine::LabelTTF*>(panel->getChildByTag(kPrizeNameTag))) label->setString(name);
        engine::Sprite* shown = engine::Sprite::createWithSpriteFrameName(picture);
        if (!shown) shown = engine::Sprite::create();
        const engine::Size& room = panel->getContentSize();
        shown->setPosition(engine::Point(room.width / 2, room.height / 2));
        if (engine::LabelTTF* label = countLabel("X" + count, fontFactor())) {
            label->setPosition(engine::Point(shown->getContentSize().width - label->getContentSize().width * 0.5f,
                                             -label->getContentSize().height * 0.3f));
            shown->addChild(label);
        }
        panel->addChild(shown);
    }
    addChild(box);
}

void BonusesMachineLayer::removeHint() {
    if (auto* box = dynamic_cast<MyDialogBox*>(getChildByTag(MyDialogBox::kTag))) box->removeMe();
}

void BonusesMachineLayer::onMenuButtonClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    switch (button->getTag()) {
        case kStartTag:
            if (m_spinNumber >= 2 && getPlayerRMB() <= kSpinCash - 1) return Global::showMsgBox(kNoGoldText);
            if (m_hints->count() < static_cast<unsigned>(kPositions)) {
                // A ring without its fourteen prizes cannot show a draw.
                engine::log(engine::LogLevel::Warn, "bonus machine: %u prizes on the ring", m_hints->count());
                return Transaction::showUnknownCode(Transaction::kProtocolErrorCode);
            }
            sendServerStartRoll();
            // Keeps a second request from going out before the draw arrives; the close button
            // stays usable until startRoll.
            if (engine::ControlButton* start = getStartButton()) start->setEnabled(false);
            break;
        // Removal may drop the last reference to this window, so nothing after it may touch a
        // member.
        case kCloseTag: removeFromParentAndCleanup(true); break;
        default: break;
    }
}

void BonusesMachineLayer::onMenuButtonClicked2(engine::Ref*, engine::ControlEvent) { removeHint(); }

int BonusesMachineLayer::getPlayerRMB() const { return Global::instance()->ownPlayer.res.cash; }

// The number still counts the spin about to start, since startRoll raises it only once the draw is
// accepted; after a refused draw the same number is sent again.
void BonusesMachineLayer::sendServerStartRoll() { SocialLogic::create()->getAppleIndex(m_spinNumber); }
