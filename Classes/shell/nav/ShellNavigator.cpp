// The shell's scene changes, what starts beside each hub, and the one installing of the lower layers' services.
#include "shell/nav/ShellNavigator.h"

#include "club/BuildLogic.h"
#include "club/ItemAnimationLayer.h"
#include "club/Mediator.h"
#include "club/RoleAnimations.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Log.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "login/CreateRoleSexLayer.h"
#include "login/GateLogic.h"
#include "login/LoadingByScene.h"
#include "login/LoginAccountInputLayer.h"
#include "login/LoginMainWin.h"
#include "login/NewCheckVersionScene.h"
#include "login/ProgressBarScene.h"
#include "login/ServiceSDK.h"
#include "mail/SecretaryLogic.h"
#include "net/RequestBoxes.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/HeadPictures.h"
#include "shell/hub/NoticeBands.h"
#include "shell/hub/SecretaryLook.h"
#include "shell/nav/FeaturePorts.h"
#include "shell/nav/InitCommand.h"
#include "shell/nav/ReplyRoutes.h"
#include "shell/nav/ShellBoxes.h"
#include "shell/nav/ShellGuideStage.h"
#include "shell/nav/ShellScreens.h"
#include "shell/sound/AudioSingle.h"
#include "shell/widgets/CFScrollLayer.h"
#include "shell/widgets/UIOptionLayer.h"
#include "social/PhotoDown.h"
#include "social/ShowNoticeLayer.h"
#include "social/SystemNocie.h"
#include "social/UISetCsLayer.h"
#include "social/UISettingsLayer.h"

namespace {

// The request layer's boxes are the hub's.
class HubRequestBoxes : public RequestBoxes {
public:
    void closeWaitWin() override { Global::closeWaitWin(); }
    void showMsgBox(const std::string& text) override { Global::showMsgBox(text); }
    void showMsgForHelp(const std::string& text, const std::string& okName) override {
        // The request layer has no third value to give, so null is passed on for it.
        Global::showMsgForHelp(text, okName, nullptr);
    }
    void showMessageBoxNotGuider(const std::string& text, const std::string& okName,
                                 const std::string& cancelName) override {
        Global::showMessageBoxNotGuider(CommonMessage::createWithMessage(text, okName, cancelName));
    }
};

}  // namespace

// Run this before anything calls the navigator, boxes, screens or guide stage. Each of those
// services takes over its object through a unique_ptr, so nothing here has to be kept or freed.
// The functions handed over further down let hub and widget code reach club, mail and social
// classes without including them.
void ShellNavigator::install() {
    ReplyRoutes::install();
    FeaturePorts::install();
    RequestBoxes::install(std::make_unique<HubRequestBoxes>());
    Boxes::install(std::make_unique<ShellBoxes>());
    Screens::install(std::make_unique<ShellScreens>());
    GuideStage::install(std::make_unique<ShellGuideStage>());
    Navigator::install(std::make_unique<ShellNavigator>());
    HeadPictures::install(&PhotoDown::addFile);
    // The hub knows only the base record, so the cast picks out the kind that ShowNoticeLayer can
    // show. Any other record, or null, gives null instead of a node.
    NoticeBands::install([](NoticeRecord* notice) -> engine::Node* {
        auto* record = dynamic_cast<SystemNocie*>(notice);
        return record ? ShowNoticeLayer::createWithObject(record) : nullptr;
    });
    // Functions are passed, not loaders, so each loader is fetched only when its page is needed.
    // The casts give every function the same return type, the common NodeLoader pointer.
    UIOptionLayer::setPageLoaders([] { return static_cast<engine::NodeLoader*>(UISettingsLayerLoader::loader()); },
                                  [] { return static_cast<engine::NodeLoader*>(ItemAnimationsLoader::loader()); },
                                  [] { return static_cast<engine::NodeLoader*>(UISetCsLayerLoader::loader()); });
    CFScrollLayer::setCellLoader([] { return static_cast<engine::NodeLoader*>(RoleLoader::loader()); });
    // The key is asked for each time the function runs, so a key that changes after start-up is
    // still picked up.
    SecretaryLook::install([] { return SecretaryLogic::create()->getSecretaryKey(); });
}

// Both results are dropped: the calls are made only for what create() sets up.
void ShellNavigator::hubReady() {
    Mediator::create();
    InitCommand::create();
}

// Undoes what a login leaves behind but changes no scene; toLogin does that. A new per-account
// flag or list that must not reach the next account belongs here.
void ShellNavigator::endSession() {
    sendPlatformMessage("setPushAlias", "");
    ServiceSDK::ServiceLogout();
    SaveUserInfo::saveGuideIndex(0);
    // So that the next login reads the furniture and the drinks again and is itself accepted.
    BuildLogic::create()->loaded = false;
    DrinkLogic::create()->loaded = false;
    PlayerLogic::create()->loginPending = false;
    Global::instance()->partyFriendRequests->removeAllObjects();
    PingLogic::create()->overUpdate();
    // This also sets the list position to -1, so the next playNext starts with song 0 and the last
    // song may be played again.
    AudioSingle::instance()->stopMusic();
}

// Returns the login window, or null if it cannot be built. In that case the running scene and the
// hub's club pointers stay as they are, but the session has already ended and the own user id is
// already "-1".
LoginMainWin* ShellNavigator::toLogin(GateInfo* gateInfo) {
    Global* hub = Global::instance();
    // Set first, so that whatever ending the session runs already reads "-1" as the own id.
    hub->ownUserId = "-1";
    Global::endSession();

    // The last argument, which is the running scene in ShellScreens::openBonusMachine, is null
    // here because the window is added to a scene of its own below.
    engine::Node* root =
        Global::openSubUI("frm_LoginMain.ccbi", "LoginMainLayer", LoginMainWinLoader::loader(), nullptr);
    auto* login = dynamic_cast<LoginMainWin*>(root);
    if (!login) {
        engine::log(engine::LogLevel::Error, "the login window cannot be shown");
        return nullptr;
    }
    // Also makes the window the manager's delegate.
    login->setAnimationManager(dynamic_cast<engine::AnimationManager*>(login->getUserObject()));
    login->setGateInfo(gateInfo);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(login);
    // The club's scene and stage are forgotten before the scene is replaced. From here on
    // ShellScreens::clubScene returns null, and calls such as addGarbageAgain do nothing instead
    // of reaching a scene that is going away.
    hub->gameScene = nullptr;
    hub->clubStage = nullptr;
    engine::Director::getInstance()->replaceScene(scene);
    return login;
}

// If no progress layer is found in the new scene, GateLogic is asked directly, so the gate
// information is requested either way.
void ShellNavigator::toGate() {
    engine::Scene* scene = ProgressBarScene::scene();
    engine::Director::getInstance()->replaceScene(scene);
    // Asked through the new layer, so that it sends no second request on a later "startProgress".
    if (ProgressBarScene* layer = ProgressBarScene::layerOf(scene)) layer->start(nullptr);
    else GateLogic::create()->takeGateInfo();
}

void ShellNavigator::toVersionCheck() {
    engine::Director::getInstance()->replaceScene(NewCheckVersionScene::scene(true));
}

// The running scene is emptied before the loading scene is created, so the old windows are
// detached and cleaned up first. With no running scene that step is skipped.
void ShellNavigator::toClubLoading() {
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* running = director->getRunningScene()) running->removeAllChildrenWithCleanup(true);
    director->replaceScene(LoadingByScene::scene(LoadingByScene::kClub));
}

void ShellNavigator::toLoginLoading() {
    engine::Director::getInstance()->replaceScene(LoadingByScene::scene(LoadingByScene::kLogin));
}

// Empties the running scene first, as toClubLoading does. Address, port and party id travel with
// the new scene, so nothing has to be stored in the hub for it here.
void ShellNavigator::toPartyLoading(const std::string& address, int port, int partyId) {
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* running = director->getRunningScene()) running->removeAllChildrenWithCleanup(true);
    director->replaceScene(LoadingByScene::sceneForParty(address, port, partyId));
}

// Unlike toPartyLoading, this gives no address, port or party id: the kind alone selects the
// guide's party. The running scene is not emptied beforehand.
void ShellNavigator::toGuidePartyLoading() {
    engine::Director::getInstance()->replaceScene(LoadingByScene::scene(LoadingByScene::kGuideParty));
}

// Leaves the showing to the login layer and replaces no scene itself, unlike toRoleCreationScene.
void ShellNavigator::showRoleCreation() { LoginAccountInputLayer::ShowLoginCreateCharacterLayer(); }

void ShellNavigator::toRoleCreationScene() {
    engine::Director::getInstance()->replaceScene(CreateRoleSexLayer::scene());
}
