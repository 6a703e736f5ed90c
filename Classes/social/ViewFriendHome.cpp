// The visiting overlay: the visited player's card, the visitor's actions and the strip of the player's friends.
#include "social/ViewFriendHome.h"

#include <string>

#include "club/Bar.h"
#include "club/Building.h"
#include "club/DestroyObject.h"
#include "club/Garbage.h"
#include "club/MapLogic.h"
#include "data/Player.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalClubState.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/widgets/PagedScrollLayer.h"
#include "social/Neighbor.h"
#include "social/SocialLogic.h"
#include "social/SocialNotifications.h"
#include "social/ViewFriendHomeCell.h"

namespace {
// Owner ids up to and including 100 are refused as system friends; 101 is the first that may
// receive garbage.
constexpr int kLastSystemId = 100;
// Reaching the number is enough to be refused: a player with 19 drops may make one more, one with
// 20 may not.
constexpr int kDropsADay = 20;
constexpr int kGarbageLimit = 4;  // more than this many pieces: the club has enough
// The garbage keeps a tile clear of the club's far edges: column and row from 1 to the size less 3.
constexpr int kDropMargin = 3;
}  // namespace

// The observers stay from construction until destruction, not just while the layer is on screen,
// so destoryBuildSuccessedCallBack can run before onEnter or after the layer has left. It works on
// the notified object alone and uses no member of the overlay.
ViewFriendHome::ViewFriendHome() {
    setTag(kTag);
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(ViewFriendHome::destoryBuildSuccessedCallBack),
                        SocialNotifications::kDestroyBuildSuccess, nullptr);
    center->addObserver(this, callfuncO_selector(ViewFriendHome::dropGarbage), SocialNotifications::kDropGarbageSuccess,
                        nullptr);
    center->addObserver(this, callfuncO_selector(ViewFriendHome::setGoodCountCallback),
                        SocialNotifications::kUpdateGoodCount, nullptr);
}

ViewFriendHome::~ViewFriendHome() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

ViewFriendHome* ViewFriendHome::create() { return engine::createAutoreleased<ViewFriendHome>(); }

bool ViewFriendHome::init() {
    if (!engine::Layer::init()) return false;
    setTouchSwallow(false);
    setTouchEnabled(true);
    return true;
}

void ViewFriendHome::onEnter() {
    engine::Layer::onEnter();
    // The card is read from the hub on every entry, so an overlay entered again shows whichever
    // player the hub holds as shown at that time.
    setInfo();
    createFriends();
}

void ViewFriendHome::setInfo() {
    const Player& shown = GlobalPlayers::get()->shownPlayer;
    m_levelValue = shown.res.level;
    m_degree = shown.res.degree;
    if (m_level) m_level->setString(std::to_string(m_levelValue));
    if (m_name) m_name->setString(shown.nickname);
    // An empty icon name keeps the picture the sprite already has. The sprite's current scale goes
    // along with the new icon.
    if (m_head && !shown.icon.empty()) GlobalDrawing::setHead(m_head.get(), shown.icon, m_head->getScale());
    if (m_luxury) m_luxury->setString(std::to_string(m_degree));
}

void ViewFriendHome::createFriends() {
    // Another entry builds the strip afresh rather than laying a second one over it.
    if (m_strip) m_strip->removeFromParentAndCleanup(true);
    // Cleared here because the method can still return early, without friends or without a strip;
    // getStrip would otherwise give back the strip just removed.
    m_strip = nullptr;
    engine::Array* friends = PlayerLogic::create()->getNeighbors();
    const unsigned count = friends->count();
    if (count == 0) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float step = window.width / kHeadsPerPage;
    engine::Array* pages = engine::Array::create();
    // Each page takes up to seven friends and the last may be short: 16 friends give pages
    // starting at 0, 7 and 14, with 7, 7 and 2 heads.
    for (unsigned first = 0; first < count; first += kHeadsPerPage) {
        engine::Layer* page = engine::Layer::create();
        // In a window 960 wide the heads stand 960 / 7, about 137, apart and the first is at (960
        // - 840) / 2 = 60, so a full page has them at about 60, 197, 334 and on to 883.
        float x = (window.width - kHeadsPerPage * window.width / 8) / 2;
        for (unsigned i = first; i < count && i < first + kHeadsPerPage; ++i) {
            auto* cell = dynamic_cast<ViewFriendHomeCell*>(
                GlobalWindows::openSubUI(ViewFriendHomeCell::kLayoutFile, ViewFriendHomeCell::kClassName,
                                         ViewFriendHomeCellLoader::loader(), page));
            // x moves on only after a head is placed, so a cell that could not be made leaves no
            // gap in the row.
            if (!cell) continue;
            cell->init(dynamic_cast<Neighbor*>(friends->objectAtIndex(i)));
            cell->setPosition(engine::Point(x, 0));
            x += step;
        }
        pages->addObject(page);
    }
    PagedScrollLayer* strip = PagedScrollLayer::nodeWithLayers(pages, 0);
    if (!strip) return;
    m_strip = strip;
    addChild(strip);
    strip->setPagesIndicatorPosition(engine::Point(window.width / 2, -window.height / 4));
    strip->setTouchType(false);
    // The page number is kept in the hub and so outlasts this strip, which is built anew on each
    // entry.
    strip->selectPage(GlobalClubState::get()->friendHomePage);
}

void ViewFriendHome::destoryBuildSuccessedCallBack(engine::Ref* object) {
    DestroyObject::make(dynamic_cast<Building*>(object));
}

void ViewFriendHome::onGoHomeBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    // One press only: the own club's load replaces this scene.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    PlayerLogic::create()->load(GlobalPlayers::get()->ownUserId);
}

void ViewFriendHome::onMakeGarBageBtnClicked(engine::Ref*, engine::ControlEvent) {
    GlobalPlayers* hub = GlobalPlayers::get();
    // The refusals stop at the first that applies, so only one message is shown: in a system
    // friend's club it is that text, even when the day's drops are also used up.
    if (hub->shownOwnerId <= kLastSystemId) return GlobalWindows::showMsgBox(kSystemFriendText);
    if (hub->ownPlayer.res.dropTimes >= kDropsADay) return GlobalWindows::showMsgBox(kDropLimitText);
    SocialLogic* social = SocialLogic::create();
    if (social->getGaragesCount() > kGarbageLimit) return GlobalWindows::showMsgBox(kTooMuchGarbageText);
    const Bar* bar = MapLogic::create()->getMyBar();
    // A club no larger than the margin has no tile to drop on (and nothing to take a remainder by).
    if (!bar || bar->row <= kDropMargin || bar->col <= kDropMargin) {
        engine::log(engine::LogLevel::Warn, "visit: the club on screen is too small to drop garbage in");
        return;
    }
    // adopt takes over the reference that new gives, so this method lets go of the piece when it
    // returns; it lives on only if dropGarage keeps a reference of its own.
    engine::RefPtr<Garbage> garbage = engine::adopt(new Garbage());
    // nextIndex counts from 0 to one less than its argument, so with 20 rows it draws from 17
    // values, 0 to 16, and x lands on 1 to 17. The smallest club let through, 4 by 4, always gets
    // x 1 and y 1.
    garbage->x = static_cast<int>(engine::Random::nextIndex(static_cast<std::uint64_t>(bar->row - kDropMargin))) + 1;
    garbage->y = static_cast<int>(engine::Random::nextIndex(static_cast<std::uint64_t>(bar->col - kDropMargin))) + 1;
    garbage->droppedByOther = 0;
    social->dropGarage(garbage.get());
}

void ViewFriendHome::onDamageBtnClicked(engine::Ref*, engine::ControlEvent) { SocialLogic::create()->destoryBuild(); }

void ViewFriendHome::onGoodBtnClicked(engine::Ref*, engine::ControlEvent) {
    SocialLogic::create()->giveGood(GlobalPlayers::get()->shownOwnerId);
}

engine::SEL_CCControlHandler ViewFriendHome::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    // Names asked for on behalf of another target go unanswered, so another object's button is not
    // wired to these handlers.
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_GoHome", cccontrol_selector(ViewFriendHome::onGoHomeBtnClicked)},
                       {"on_btn_DropTrash", cccontrol_selector(ViewFriendHome::onMakeGarBageBtnClicked)},
                       {"on_btn_Broken", cccontrol_selector(ViewFriendHome::onDamageBtnClicked)},
                       {"on_btn_SayGood", cccontrol_selector(ViewFriendHome::onGoodBtnClicked)}});
}

bool ViewFriendHome::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_FriendLevel", m_level)
                            .add("lab_FriendName", m_name)
                            .add("img_FriendHeadPic", m_head)
                            .add("lab_Luxirous", m_luxury),
                        memberName, node);
}
