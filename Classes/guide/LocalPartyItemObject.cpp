// One piece of furniture in the local party.
#include "guide/LocalPartyItemObject.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "club/BartenderNPC.h"
#include "club/DancerNPC.h"
#include "club/DjRole.h"
#include "club/LightShow.h"
#include "club/RoleAnimations.h"
#include "data/ActConfig.h"
#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "drinks/DrinkButton.h"
#include "engine/core/Log.h"
#include "shell/hub/GlobalFormat.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/RetinaTools.h"

namespace {

// Gives null when there is no build or no acts, when the index is past the configured points, or
// when the entry is not an ActConfig, so a seat may exist in m_seats without a point to sit at.
const ActConfig* seatPoint(const Building* build, std::size_t index) {
    if (!build || !build->config.acts || index >= build->config.acts->count()) return nullptr;
    return dynamic_cast<const ActConfig*>(build->config.acts->objectAtIndex(index));
}

// Call it after setPosition, because it negates the x already set: a bartender at RetinaScale(43)
// moves to the same distance left of the origin. A second call would undo the move but leave the
// figure flipped.
void mirrorForFacingZero(engine::Node* figure, int facing) {
    if (facing != 0) return;
    figure->setPositionX(-figure->getPositionX());
    figure->setScaleX(-1);
}

// The longest int, -2147483648, takes 11 characters and the terminator, so 16 bytes hold it. Seat
// marks are compared with this exact text, so marking and freeing must both go through here.
std::string tagText(int tag) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", tag);
    return text;
}

}  // namespace

// The manager is reference-counted and may outlive this item, so its pointer back is cleared. The
// comparison leaves a delegate set later by someone else in place.
LocalPartyItemObject::~LocalPartyItemObject() {
    if (m_manager && m_manager->getDelegate() == this) m_manager->setDelegate(nullptr);
}

// The result of init is not looked at: a null build still yields an item, with no build, picture
// or seats.
LocalPartyItemObject* LocalPartyItemObject::create(Building* build) {
    auto* item = new LocalPartyItemObject();
    item->init(build);
    item->autorelease();
    return item;
}

bool LocalPartyItemObject::init(Building* build) {
    if (!engine::Node::init() || !build) return false;
    m_build = build;
    const BuildConfig& row = build->config;
    const std::string layout = row.skincode + ".ccbi";
    engine::AnimationManager* manager = nullptr;
    if (engine::Node* root = GlobalWindows::openNode(layout.c_str(), this, RoleLoader::loader(), &manager)) {
        m_manager = manager;
        root->setTag(kPictureTag);
        // Parts 3 and 4 are raised to z 3 so that the staff figure, added later at z 0, is drawn
        // behind them.
        for (int tag : {3, 4})
            if (engine::Node* front = root->getChildByTag(tag)) root->reorderChild(front, 3);
        if (m_manager) {
            m_manager->setDelegate(this);
            m_manager->runAnimationsForSequenceNamed(build->dire == 1 ? "right1" : "left1");
        }
        // The picture must be attached under its tag before the staff are added below, since
        // addDance, addBarer and addDj find it through picture() and do nothing without it.
        addChild(root, 0, kPictureTag);
    } else {
        engine::log(engine::LogLevel::Warn, "local party: furniture picture %s missing", layout.c_str());
    }
    const std::string kind = row.code.substr(0, 2);
    if (kind == "wt") addDance(build->dire);
    else if (kind == "bt") addBarer(build->dire);
    else if (kind == "dj") addDj(build->dire);
    // One free mark per configured act, in the same order, so that place i in m_seats belongs to
    // seat point i.
    if (row.acts) m_seats.assign(row.acts->count(), "0");
    return true;
}

void LocalPartyItemObject::addBarer(int facing) {
    engine::Node* root = picture();
    // A second call finds the tagged figure and leaves it alone, so the counter has one bartender
    // at most.
    if (!root || root->getChildByTag(kBartenderTag)) return;
    BartenderNPC* bartender = BartenderNPC::create("jiubao");
    if (!bartender) return;
    bartender->setPosition(engine::Point(RetinaTools::RetinaScale(43), RetinaTools::RetinaScale(43)));
    mirrorForFacingZero(bartender, facing);
    root->addChild(bartender, 0, kBartenderTag);
    if (engine::Node* front = root->getChildByTag(3)) root->reorderChild(front, 3);
}

void LocalPartyItemObject::addDj(int facing) {
    engine::Node* root = picture();
    if (!root || root->getChildByTag(kDjTag)) return;
    DjRole* dj = DjRole::create("dj");
    if (!dj) return;
    dj->setPosition(engine::Point(RetinaTools::RetinaScale(16), RetinaTools::RetinaScale(53)));
    mirrorForFacingZero(dj, facing);
    root->addChild(dj, 0, kDjTag);
    if (engine::Node* front = root->getChildByTag(3)) root->reorderChild(front, 3);
}

// The facing is not used: the dancer stands at x 0, where mirroring the position would change
// nothing.
void LocalPartyItemObject::addDance(int) {
    engine::Node* root = picture();
    if (!root || root->getChildByTag(kDancerTag)) return;
    char look[16];
    std::snprintf(look, sizeof look, "lw%d", GlobalFormat::random(0, 2) + 1);
    DancerNPC* dancer = DancerNPC::create(look);
    if (!dancer) return;
    dancer->setPosition(engine::Point(0, RetinaTools::RetinaScale(64)));
    root->addChild(dancer, 0, kDancerTag);
}

void LocalPartyItemObject::addDrinkButton(const std::string& code, int level) {
    engine::Node* root = picture();
    // The bartender is the button's parent, so addBarer has to come first. The button shares
    // number 303 with the dancer, but the dancer sits directly on the picture, so the two tag
    // lookups do not meet.
    engine::Node* bartender = root ? root->getChildByTag(kBartenderTag) : nullptr;
    const DrinkCf* row = ConfigLogic::create()->getDrinkCf(code, level);
    auto* button = dynamic_cast<DrinkButton*>(
        GlobalWindows::openSubUI("DrinkButton.ccbi", "DrinkButton", DrinkButtonLoader::loader(), bartender));
    if (!button) {
        engine::log(engine::LogLevel::Warn, "local party: drink button for %s not made", code.c_str());
        return;
    }
    button->setTag(kDrinkButtonTag);
    button->setLevel(level);
    // Without a configuration row for this code and level, the code itself stands in for the icon
    // name.
    button->setDrinkName(row ? row->icon : code, code);
    button->setPosition(engine::Point(0, RetinaTools::RetinaScale(200)));
    m_hasDrinkButton = true;
}

// ---- seats ----

const ActConfig* LocalPartyItemObject::checkChairCount(int tag) {
    // Takes the lowest free place. A mark counts as free when it reads as 0, so an occupant needs
    // a non-zero tag: with seats "7", "0" and tag 9 the list becomes "7", "9" and the second point
    // is returned.
    for (std::size_t i = 0; i < m_seats.size(); ++i) {
        if (std::atoi(m_seats[i].c_str()) != 0) continue;
        m_seats[i] = tagText(tag);
        return seatPoint(m_build.get(), i);
    }
    return nullptr;
}

// Frees the places held under this tag and leaves the rest; a tag that holds no place changes
// nothing, so callers need not check first.
void LocalPartyItemObject::removeChairCount(int tag) {
    const std::string held = tagText(tag);
    for (std::string& seat : m_seats)
        if (seat == held) seat.assign(1, '0');  // not = "0": GCC 12 warns falsely on it (-Wrestrict)
}

const ActConfig* LocalPartyItemObject::loadIndexChairCount(int tag, int index) {
    // A negative index becomes 0, and 5 in a list of two becomes 2, the end. Marks from that place
    // on move up by one, and seatPoint gives null when the place lies past the configured points.
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(index, 0)), m_seats.size());
    m_seats.insert(m_seats.begin() + static_cast<std::ptrdiff_t>(at), tagText(tag));
    return seatPoint(m_build.get(), at);
}

// Without a picture the result is an empty rectangle.
engine::Rect LocalPartyItemObject::getItemBoundingBox() const {
    const engine::Node* root = picture();
    return root ? root->boundingBox() : engine::Rect();
}

// ---- dance-floor lights ----

void LocalPartyItemObject::play(const std::string& name) {
    // The name is kept even when there is no manager to play it. A repeated name is started again,
    // not skipped.
    m_lastTimeline = name;
    if (m_manager) m_manager->runAnimationsForSequenceNamed(name);
}

void LocalPartyItemObject::update(float) {
    // The flag starts out true, so the first tick plays "efx1"; later ticks do nothing until
    // setEffectPending raises it again.
    if (!m_effectPending) return;
    m_effectPending = false;
    play("efx1");
}

// The timeline depends on the tile the building stands on, so without a build the last one is left
// as it is.
void LocalPartyItemObject::updateAnimations(const std::vector<int>& columns) {
    if (m_build) play(LightShow::bandSequence(columns, m_build->x));
}

void LocalPartyItemObject::updateAnimationsWithY(const std::vector<std::vector<int>>& cells) {
    if (m_build) play(LightShow::waveSequence(cells, m_build->x, m_build->y));
}
