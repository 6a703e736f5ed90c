// The screen service: each call reaches the window the hub has registered for it, if any.
#include "shell/nav/ShellScreens.h"

#include <string>

#include "club/Building.h"
#include "club/GameScene.h"
#include "club/GarbageObject.h"
#include "club/ItemObjectLayer.h"
#include "club/ItemObjectManager.h"
#include "club/RoleControllLayer.h"
#include "club/UINewMainGameMenuLayer.h"
#include "club/ViewMain.h"
#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "events/BonusesMachineLayer.h"
#include "login/DreskLoginLyaer.h"
#include "login/SDKPalvoLoginLayer.h"
#include "login/VantiroLoginLayer.h"
#include "shell/hub/Global.h"
#include "social/SelfInformationLayer.h"
#include "social/ViewPhoto.h"

namespace {
// Passes calls from code that does not know the windows on to the club layer, window or change
// tracker whose pointer the hub holds at that moment. The pointer is read from the hub on each
// call and never kept here, so a window that is not there shows up as null, and the call then does
// nothing or returns false or null. This relies on the hub's pointers being cleared when their
// objects go, as ShellNavigator::toLogin does for the club scene. Temporary ids and the channel
// login reports go to static functions and need no window.
Global* hub() { return Global::instance(); }
}  // namespace

// ---- the club ----

bool ShellScreens::clubShown() { return hub()->itemObjectLayer != nullptr; }

// This may be a scene that is not being shown at the moment; clubOnStage tests for that.
engine::Node* ShellScreens::clubScene() { return hub()->gameScene; }

// Needs both the item layer and its role control. False tells the caller that no figure was added.
bool ShellScreens::addHoodlum() {
    ItemObjectLayer* layer = hub()->itemObjectLayer;
    RoleControllLayer* crowd = layer ? layer->getRoleControll() : nullptr;
    if (!crowd) return false;
    crowd->addHoodlum();
    return true;
}

void ShellScreens::addWorker() {
    if (ItemObjectLayer* layer = hub()->itemObjectLayer) layer->addWorker();
}

void ShellScreens::deleteWorker(int post) {
    ItemObjectLayer* layer = hub()->itemObjectLayer;
    if (!layer) return;
    // The layer takes the post as an engine string, so post 3 becomes "3". The RefPtr holds the
    // string until the call is over.
    engine::RefPtr<engine::String> key(engine::String::create(std::to_string(post)));
    layer->deleteWorker(key.get());
}

void ShellScreens::addGarbageAgain() {
    if (GameScene* club = hub()->gameScene) club->addGarBageObjectAgain();
}

void ShellScreens::clearGarbageRefused(int garbageId) {
    if (GameScene* club = hub()->gameScene) club->clearGarbageRefused(garbageId);
}

// A registered club scene is not enough: it must be running and also be the director's current
// scene. While another scene is shown in its place the answer is false.
bool ShellScreens::clubOnStage() {
    GameScene* club = hub()->gameScene;
    return club && club->isRunning() && engine::Director::getInstance()->getRunningScene() == club;
}

engine::Node* ShellScreens::mainScreenMember(const char* name) {
    ViewMain* screen = hub()->viewMain;
    return screen && name ? screen->member(name) : nullptr;
}

void ShellScreens::clearClubMarkers() {
    if (GameScene* club = hub()->gameScene) club->removeGarbageObjectAndDestroyObject();
}

void ShellScreens::stopClubFigures() {
    if (ItemObjectLayer* layer = hub()->itemObjectLayer) layer->stopRole();
}

void ShellScreens::removeMainScreen() {
    if (ViewMain* screen = hub()->viewMain) screen->removeFromParentAndCleanup(true);
}

void ShellScreens::guestPaidDrink(int coins) {
    if (UINewMainGameMenuLayer* menu = hub()->mainGameMenuLayer) {
        // setCoins takes no amount, so it comes after addCoins has taken in the payment.
        menu->addCoins(coins);
        menu->setCoins();
    }
}

void ShellScreens::addGarbage(Garbage* garbage) {
    // make gets only the record and no scene, so the club scene is checked for here.
    if (garbage && hub()->gameScene) GarbageObject::make(garbage);
}

// Needs no club window: the machine opens on whatever scene is running.
void ShellScreens::openBonusMachine() {
    Global::openSubUI(BonusesMachineLayer::kLayoutFile, BonusesMachineLayer::kClassName,
                      BonusesMachineLayerLoader::loader(), engine::Director::getInstance()->getRunningScene());
}

// ---- the decoration change tracker ----

int ShellScreens::takeClientTempId() { return ItemObjectManager::takeClientTempId(); }

void ShellScreens::buildsLoaded(engine::Array* builds) {
    if (ItemObjectManager* tracker = hub()->itemObjectManager) tracker->requsetGetOver(builds);
}

void ShellScreens::buildsSaved() {
    if (ItemObjectManager* tracker = hub()->itemObjectManager) tracker->requsetSaveOver();
}

void ShellScreens::buildsAdded() {
    if (ItemObjectManager* tracker = hub()->itemObjectManager) tracker->requsetAddOver();
}

void ShellScreens::forgetChanges() {
    if (ItemObjectManager* tracker = hub()->itemObjectManager) tracker->forgetChanges();
}

void ShellScreens::storePurchase(Building* building) {
    ItemObjectManager* tracker = hub()->itemObjectManager;
    if (!tracker || !building) return;
    // The same building goes into both lists, so the purchase adds no difference between them.
    tracker->storageList->addObject(building);
    tracker->serverStorageList->addObject(building);
}

// ---- pictures the Java side replaced ----

void ShellScreens::pictureUploading(bool uploading) {
    if (SelfInformationLayer* profile = hub()->selfInformationLayer) profile->uploadCallBack(uploading);
}

// The main screen gets the answer only if it exists. The profile's function is static and is
// called in either case, so it must cope with there being no profile window.
void ShellScreens::headPictureAnswered(bool replaced) {
    if (hub()->viewMain) hub()->viewMain->headPictureReplaced = replaced;
    SelfInformationLayer::headPictureAnswered(replaced);
}

void ShellScreens::albumPhotoAnswered(bool replaced) {
    if (ViewPhoto* photo = hub()->viewPhoto) {
        // The flag is set before the busy state ends, so whatever setBusy runs already sees the
        // answer. A refusal clears the flag and still ends the busy state.
        photo->refreshPending = replaced;
        photo->setBusy(false);
    }
}

// ---- the channel login ----

void ShellScreens::channelSessionReported() { DreskLoginLyaer::returnSID(); }

void ShellScreens::channelSessionAndUserReported(int channelId) {
    switch (channelId) {
        case 5: VantiroLoginLayer::returnSid_Uin(); return;
        case 3: SDKPalvoLoginLayer::returnSid_Uin(); return;
        default: return;  // 2, 7 and the others log in with the session id alone
    }
}
