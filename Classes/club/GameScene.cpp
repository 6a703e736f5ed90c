// The club scene: a club shown with its map, the player's own or a visited friend's.
#include "club/GameScene.h"

#include <algorithm>
#include <vector>

#include "club/ClubNotifications.h"
#include "club/DestroyObject.h"
#include "club/Garbage.h"
#include "club/GarbageObject.h"
#include "club/ItemObjectLayer.h"
#include "club/MapRootLayer.h"
#include "club/Music.h"
#include "club/ViewMain.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "data/TaskProgress.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/io/AudioEngine.h"
#include "engine/io/Plist.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "guide/GuideManager.h"
#include "guide/TaskListener.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/sound/AudioSingle.h"
#include "social/SocialLogic.h"
#include "social/ViewFriendHome.h"

namespace {

constexpr const char* kMusicList = "MusicPlist.plist";
constexpr const char* kMusicPlayTime = "168";
// The constructor loads these sheets and the destructor removes them from the same list, which
// keeps the two in step.
constexpr const char* kSheets[] = {"Common_Mini_Image.plist", "MassageBox.plist"};

// Gives null when the entry is of another type, so callers test it. The index must be below the
// list's count.
template <class Marker>
Marker* markerAt(engine::Array* list, unsigned int i) {
    return dynamic_cast<Marker*>(list->objectAtIndex(i));
}

// Takes every listed marker off the map and empties the list.
void clearAll(engine::Array* list) {
    // The clone keeps the markers alive after the list lets go of them, and the loop walks the
    // clone, so it does not depend on what happens to the list during clear().
    engine::RefPtr<engine::Array> markers(list->clone());
    list->removeAllObjects();
    for (engine::Ref* object : *markers)
        if (auto* marker = dynamic_cast<ClubMarker*>(object)) marker->clear();
}

}  // namespace

GameScene::GameScene() : m_garbageObjects(engine::Array::create()), m_destroyObjects(engine::Array::create()) {
    Global::loadUserInfo();
    Global* hub = Global::instance();
    // Both entries are set before init builds the map root, so whatever is created there can reach
    // this scene through the hub.
    hub->gameScene = this;
    hub->clubStage = this;
    startMusic();
    PlayerLogic::create()->loginPending = false;
    for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

GameScene::~GameScene() {
    for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    // A club going at shutdown makes no task logic of its own.
    TaskListener::stopAllTips();
    Global* hub = Global::instance();
    // Only this club's item layer: a newer club scene may be built before this one goes.
    if (MapRootLayer* root = getMapRoot()) {
        Global::clearEntry(hub->itemObjectLayer, root->getItemLayer());
        Global::clearEntry<ClubFloor>(hub->clubFloor, root->getItemLayer());
    }
    Global::clearEntry(hub->gameScene, this);
    // The scene stands in the hub under two types, so both entries have to be cleared, or one
    // would keep pointing at a destroyed scene.
    Global::clearEntry<ClubStage>(hub->clubStage, this);
}

// Looks for the stored address among the children without dereferencing it, so the answer is null
// even when the map root has already been destroyed.
MapRootLayer* GameScene::getMapRoot() const {
    if (!m_mapRoot) return nullptr;
    const std::vector<engine::Node*>& children = getChildren();
    return std::find(children.begin(), children.end(), m_mapRoot) != children.end() ? m_mapRoot : nullptr;
}

GameScene* GameScene::playNewGame() { return create(); }

GameScene* GameScene::create() { return engine::createAutoreleased<GameScene>(); }

// Builds the track list from the plist, completing each entry with its play time and the path of
// its file: the code "a" becomes the writable path followed by "a.mp3". Entries that are not
// dictionaries are skipped. An unreadable plist leaves the list empty.
void GameScene::startMusic() {
    engine::RefPtr<engine::Array> tracks(engine::Array::create());
    engine::Array* entries = engine::readPlistArray(kMusicList);
    // The first entry is never a track.
    for (unsigned int i = 1; entries && i < entries->count(); ++i) {
        auto* entry = dynamic_cast<engine::Dictionary*>(entries->objectAtIndex(i));
        if (!entry) continue;
        entry->setObject(engine::String::create(kMusicPlayTime), "time");
        const std::string code = entry->valueForKey("code")->getString();
        entry->setObject(engine::String::create(Global::instance()->writablePath + code + ".mp3"), "source");
        tracks->addObject(Music::createMusicBendiDict(entry));
    }
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
    AudioSingle* audio = AudioSingle::share();
    // A new club starts its list afresh, so the track drawn plays even when it is the one that played.
    audio->stopMusic();
    audio->setAudioList(tracks.get());
    // Must come before the draw, as an empty list has no index to pick.
    if (tracks->empty()) {
        engine::log(engine::LogLevel::Warn, "%s holds no track: the club plays no music", kMusicList);
        return;
    }
    // The index counts within the built list, not the plist, whose first entry and skipped entries
    // are not in it.
    audio->play(static_cast<int>(engine::Random::nextIndex(tracks->count())));
}

bool GameScene::init() {
    if (!engine::Scene::init()) return false;
    const bool home = Global::instance()->isHome();
    m_mapRoot = MapRootLayer::create();
    // The map root is added before the main screen or overlay, so that these are drawn over it. If
    // it could not be created, the scene still goes on with its interface.
    if (m_mapRoot) addChild(m_mapRoot);
    if (home) createOwnerMainGameUI();
    else createFriendHomeUI();
    schedule(schedule_selector(GameScene::update), kUpdateInterval);
    return true;
}

void GameScene::onEnter() {
    engine::Scene::onEnter();
    // Paired with removeDelegate in onExit, so the scene hears the back key only while it is on
    // stage.
    engine::Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
    Global* hub = Global::instance();
    const bool home = hub->isHome();
    if (hub->isInGuide()) Global::openWaitWin();
    else if (home) TaskProgress::report(-1, nullptr, 0);
    // The share window needs the player's own club, a pending move and no earlier showing. Both
    // flags are changed once it is shown, so entering the scene again does not repeat it.
    if (home && hub->sceneLevelUpPending && !hub->onceClubSceneEntry) {
        engine::RefPtr<engine::String> text(
            engine::String::createWithFormat(kMovedShareFormat, hub->ownPlayer.nickname.c_str()));
        Global::showShareMsgBox(text->getString(), "");
        hub->sceneLevelUpPending = false;
        hub->onceClubSceneEntry = true;
    }
}

void GameScene::onExit() {
    // The lists are emptied without calling clear() on the markers, unlike in
    // removeGarbageObjectAndDestroyObject.
    engine::Scene::onExit();
    // The marker nodes stay with the item layer and go with the map.
    m_garbageObjects->removeAllObjects();
    m_destroyObjects->removeAllObjects();
    engine::Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    stopAllActions();
    unscheduleAllSelectors();
}

void GameScene::update(float dt) {
    // Goes through the hub's entry rather than m_mapRoot, so a step without a registered map root
    // does nothing.
    if (MapRootLayer* root = Global::instance()->mapRootLayer) root->update(dt);
}

void GameScene::createOwnerMainGameUI() {
    auto* screen =
        dynamic_cast<ViewMain*>(Global::openSubUI("frm_MainUI.ccbi", "MainUILayer", ViewMainLoader::loader(), nullptr));
    // Also reached when the window opened but its root is not a ViewMain. The guide does not
    // advance then either.
    if (!screen) {
        engine::log(engine::LogLevel::Error, "club: the main screen could not be read");
        return;
    }
    screen->setAnimationManager(dynamic_cast<engine::AnimationManager*>(screen->getUserObject()));
    addChild(screen);
    // Runs after the screen has joined the scene, so the guide step starts with the main screen in
    // place.
    if (SaveUserInfo::getGuideState() != kGuideDone) GuideManager::create()->nextStep();
}

void GameScene::createFriendHomeUI() {
    if (engine::Node* overlay = Global::openSubUI("frm_FriendVisitHome.ccbi", "FriendVisitHomeLayer",
                                                  ViewFriendHomeLoader::loader(), nullptr))
        addChild(overlay);
}

void GameScene::addGarbageObject(GarbageObject* marker) {
    if (marker) m_garbageObjects->addObject(marker);
}

void GameScene::addDestroyObject(DestroyObject* marker) {
    if (marker) m_destroyObjects->addObject(marker);
}

void GameScene::loadGarbageObject(engine::Array* records) {
    // Clearing comes first because the new markers enter this same list as they are made; clearing
    // later would remove them too.
    clearAll(m_garbageObjects.get());
    if (records)
        for (engine::Ref* object : *records) GarbageObject::make(dynamic_cast<Garbage*>(object));
    // Posted even when there are no records, so the guide does not wait for garbage that will not
    // come.
    engine::NotificationCenter::getInstance()->postNotification(ClubNotifications::kGuideLoadGarbage);
}

void GameScene::addGarBageObjectAgain() {
    // A reload replaces the markers of the last list instead of laying a second set over them.
    clearAll(m_garbageObjects.get());
    for (engine::Ref* object : *SocialLogic::create()->getAllGarage())
        GarbageObject::make(dynamic_cast<Garbage*>(object));
}

// Markers are matched by garbage id, so the caller may pass a different record object for the same
// piece.
void GameScene::clearGarbageObject(const Garbage* garbage) {
    if (!garbage) return;
    for (unsigned int i = 0; i < m_garbageObjects->count(); ++i) {
        GarbageObject* marker = markerAt<GarbageObject>(m_garbageObjects.get(), i);
        if (!marker || !marker->getGarbage() || marker->getGarbage()->id != garbage->id) continue;
        // The list may hold the last reference, and the marker must survive its removal for the
        // clear() that follows.
        engine::RefPtr<GarbageObject> keep(marker);
        m_garbageObjects->removeObjectAtIndex(i);
        marker->clear();
        // Leaving at once matters, since the removal has shifted the entries behind index i.
        return;
    }
}

// The marker stays in the list and on the map. The list is not altered here, so the loop can run
// through to its end.
void GameScene::clearGarbageRefused(int garbageId) {
    for (unsigned int i = 0; i < m_garbageObjects->count(); ++i) {
        GarbageObject* marker = markerAt<GarbageObject>(m_garbageObjects.get(), i);
        if (marker && marker->getGarbage() && marker->getGarbage()->id == garbageId) marker->clearRefused();
    }
}

// Works as clearGarbageObject does, on the broken-furniture list and by building id.
void GameScene::repairBuilding(const Building* building) {
    if (!building) return;
    for (unsigned int i = 0; i < m_destroyObjects->count(); ++i) {
        DestroyObject* marker = markerAt<DestroyObject>(m_destroyObjects.get(), i);
        if (!marker || !marker->getBuilding() || marker->getBuilding()->id != building->id) continue;
        engine::RefPtr<DestroyObject> keep(marker);
        m_destroyObjects->removeObjectAtIndex(i);
        marker->clear();
        return;
    }
}

void GameScene::removeGarbageObjectAndDestroyObject() {
    clearAll(m_garbageObjects.get());
    clearAll(m_destroyObjects.get());
}

// Only drops the references: the markers' nodes went with the item layer's children, so clear() is
// not called on them.
void GameScene::forgetMarkers() {
    m_garbageObjects->removeAllObjects();
    m_destroyObjects->removeAllObjects();
}

void GameScene::keyBackClicked() {
    // Nothing is closed here; the box carries "EXIT_GAME" as the message for a confirmed answer.
    Global::showMessageBox(CommonMessage::createWithMessage(kExitText, "EXIT_GAME", ""));
}
