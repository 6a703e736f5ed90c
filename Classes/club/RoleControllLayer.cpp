// The crowd controller of the club on screen: guests, star guests, hooligans and the secretary.
#include "club/RoleControllLayer.h"

#include "club/HoodlumNPC.h"
#include "club/ItemObjectLayer.h"
#include "engine/core/NotificationCenter.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"

RoleControllLayer::~RoleControllLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

RoleControllLayer* RoleControllLayer::create() { return engine::createAutoreleased<RoleControllLayer>(); }

bool RoleControllLayer::init() {
    if (!engine::Layer::init()) return false;
    m_running = false;
    m_popupShown = false;
    m_hoodlumCount = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(RoleControllLayer::openStar),
                                                           "MapCommand_PLAYER_STAR_OVER", nullptr);
    // Registering as PlayerLogic's star-guest listener waits for PlayerLogic.
    return true;
}

void RoleControllLayer::createSuper(engine::String* code, int level) { addSupderRole(code, level); }

void RoleControllLayer::addSupderRole(engine::String*, int) {
    sendPlatformMessage("vibrate", "100");
    ++Global::instance()->starGuestCount;
    ++m_spawnCount;
    // The entrance effect "star_%d.ccbi" and the star guest's figure wait for Global::openSubUI and
    // the guest figures.
    if (m_spawnCount > 200) m_spawnCount = 0;
}

void RoleControllLayer::addHoodlum() {
    ItemObjectLayer* items = Global::instance()->itemObjectLayer;
    if (!items) return;
    HoodlumNPC* hoodlum = HoodlumNPC::create("lm.ccbi", false);
    if (!hoodlum) return;
    hoodlum->setTag(kHoodlumTagBase + m_hoodlumCount);
    items->addChild(hoodlum);
    ++m_hoodlumCount;
}

void RoleControllLayer::addSecretary() {
    if (m_secretary) return;
    // Waits for the walking secretary "Sectrtary_%d" of SecretaryLogic::getSecretaryKey().
}

void RoleControllLayer::openStar(engine::Ref*) {
    // Waits for the reward pick-ups.
}
