// The crowd controller of the club on screen: guests, star guests, hooligans and the secretary.
#include "club/RoleControllLayer.h"

#include "club/GameScene.h"
#include "club/HoodlumNPC.h"
#include "club/ItemObjectLayer.h"
#include "club/MapRootLayer.h"
#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/widgets/EffectCCBLayer.h"

RoleControllLayer::~RoleControllLayer() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The player logic does not own its listener: a controller that goes takes itself out.
    PlayerLogic* logic = PlayerLogic::create();
    if (logic->getCreateSuperCustomer() == this) logic->setCreateSuperCustomer(nullptr);
}

RoleControllLayer* RoleControllLayer::create() { return engine::createAutoreleased<RoleControllLayer>(); }

bool RoleControllLayer::init() {
    if (!engine::Layer::init()) return false;
    m_running = false;
    m_popupShown = false;
    m_hoodlumCount = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(RoleControllLayer::openStar),
                                                           "MapCommand_PLAYER_STAR_OVER", nullptr);
    PlayerLogic::create()->setCreateSuperCustomer(this);
    return true;
}

void RoleControllLayer::createSuper(engine::String* code, int level) { addSupderRole(code, level); }

const char* RoleControllLayer::entranceEffectOf(const std::string& code) {
    if (code == "Ex_NPC_2") return "star_2.ccbi";
    if (code == "Ex_NPC_3") return "star_3.ccbi";
    if (code == "Ex_NPC_4") return "star_4.ccbi";
    if (code == "Ex_NPC_5") return "star_5.ccbi";
    return "star_1.ccbi";
}

void RoleControllLayer::addSupderRole(engine::String* code, int) {
    sendPlatformMessage("vibrate", "100");
    Global* hub = Global::instance();
    ++hub->starGuestCount;
    ++m_spawnCount;
    // The effect removes itself after its lifetime.
    engine::Node* parent = hub->mapRootLayer ? static_cast<engine::Node*>(hub->mapRootLayer) : hub->gameScene;
    if (parent)
        Global::openSubUI(entranceEffectOf(code ? code->getString() : std::string()), EffectCCBLayer::kClassName,
                          EffectCCBLayerLoader::loader(), parent);
    // The star guest's own figure waits for the guest figures (NewRoleNode::createWithForSuperRole).
    if (m_spawnCount > 200) m_spawnCount = 0;
}

void RoleControllLayer::addAIRole() {
    m_running = true;
    // Spawning the guests every guest interval waits for the guest figures (NewRoleNode).
}

void RoleControllLayer::stopAIRole() {
    m_running = false;
    removeAllChildrenWithCleanup(true);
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
    // Waits for the walking secretary (WaiterNPC) "Sectrtary_%d" of SecretaryLogic::getSecretaryKey().
}

void RoleControllLayer::openStar(engine::Ref*) {
    // Waits for the reward pick-ups (the collectables) that fly the tap's rewards.
}
