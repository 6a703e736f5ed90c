// The loading layer between the login side, the club and the party rooms.
#include "login/LoadingByScene.h"

#include "club/GameScene.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/Plist.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "guide/LocalPartyScene.h"
#include "login/DreskLoginLyaer.h"
#include "login/LoginCCBLayer.h"
#include "login/LoginMainWin.h"
#include "login/SDKPalvoLoginLayer.h"
#include "login/VantiroLoginLayer.h"
#include "party/PartySceneLayer.h"
#include "shell/hub/Global.h"

namespace {

constexpr float kSheetInterval = 0.1f;

const char* listKey(int mode) {
    switch (mode) {
        case LoadingByScene::kLogin: return "Login";
        case LoadingByScene::kClub: return "GameScene";
        default: return "PartyScene";
    }
}

// The sheet names listed for the mode; empty (with the reason logged) when the list or its key is
// missing or not a list: the layer then loads nothing and still hands over.
engine::Array* sheetsFor(int mode) {
    engine::Array* sheets = engine::Array::create();
    engine::Dictionary* lists = engine::readPlistDictionary(LoadingByScene::kResourceList);
    if (!lists) {
        engine::log(engine::LogLevel::Error, "%s cannot be read: no sheets are loaded", LoadingByScene::kResourceList);
        return sheets;
    }
    auto* listed = dynamic_cast<engine::Array*>(lists->objectForKey(listKey(mode)));
    if (!listed) {
        engine::log(engine::LogLevel::Error, "%s has no list \"%s\": no sheets are loaded",
                    LoadingByScene::kResourceList, listKey(mode));
        return sheets;
    }
    for (unsigned int i = 0; i < listed->count(); ++i) {
        auto* name = dynamic_cast<engine::String*>(listed->objectAtIndex(i));
        if (name && !name->getString().empty()) sheets->addObject(name);
        else
            engine::log(engine::LogLevel::Error, "%s: entry %u of \"%s\" is not a file name",
                        LoadingByScene::kResourceList, i, listKey(mode));
    }
    return sheets;
}

}  // namespace

engine::Scene* LoadingByScene::scene(int mode) {
    engine::Scene* scene = engine::Scene::create();
    if (LoadingByScene* layer = create(mode)) scene->addChild(layer);
    return scene;
}

engine::Scene* LoadingByScene::sceneForParty(const std::string& address, int port, int partyId) {
    engine::Scene* scene = engine::Scene::create();
    if (LoadingByScene* layer = createWithParyt(address, port, partyId)) scene->addChild(layer);
    return scene;
}

LoadingByScene* LoadingByScene::create(int mode) { return engine::createAutoreleased<LoadingByScene>(mode); }

LoadingByScene* LoadingByScene::createWithParyt(const std::string& address, int port, int partyId) {
    auto* layer = new LoadingByScene();
    layer->setIP(address, port, partyId);
    if (!layer->init(kParty)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void LoadingByScene::setIP(const std::string& address, int port, int partyId) {
    m_address = address;
    m_port = port;
    m_partyId = partyId;
}

bool LoadingByScene::init(int mode) {
    if (!engine::Layer::init()) return false;
    m_mode = mode;
    m_resources = sheetsFor(mode);
    if (mode != kLogin) Global::openloadingWin(this);
    schedule(schedule_selector(LoadingByScene::loadingResource), kSheetInterval);
    // Every sheet from here on is loaded at 16 bits a pixel.
    engine::TextureCache::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    return true;
}

void LoadingByScene::onEnter() {
    engine::Layer::onEnter();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    textures->dumpCachedTextureInfo();
    textures->removeUnusedTextures();
    frames->removeUnusedSpriteFrames();
    textures->dumpCachedTextureInfo();
    // Frames still shown by a node live on in that node.
    frames->removeSpriteFrames();
    // The pictures only those frames held go too, not one switch later.
    textures->removeUnusedTextures();
}

void LoadingByScene::loadingResource(float) {
    if (!m_resources || m_resources->count() == 0) {
        unschedule(schedule_selector(LoadingByScene::loadingResource));
        transitionToScene();
        return;
    }
    Global* hub = Global::instance();
    if (hub->kickedOutOfParty) {
        Global::showMsgBox("您已经被房主踢出房间!");
        hub->kickedOutOfParty = false;
    }
    if (hub->partyNetworkFailure) {
        Global::showMsgForHelp("老板,您的网络出故障,请重新尝试!", "", nullptr);
        hub->partyNetworkFailure = false;
    }
    auto* sheet = static_cast<engine::String*>(m_resources->objectAtIndex(0));
    // A sheet that cannot be read is logged by the cache; the rest still load.
    if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet->getString()))
        engine::log(engine::LogLevel::Error, "sprite sheet %s was not loaded", sheet->getString().c_str());
    m_resources->removeObjectAtIndex(0);
}

engine::Scene* LoadingByScene::loginScene() const {
    switch (Global::instance()->channelId) {
        case 2: return DreskLoginLyaer::scene();
        case 1: return LoginCCBLayer::scene();
        case 3:
        case 7: return SDKPalvoLoginLayer::scene();
        case 5: return VantiroLoginLayer::scene();
        default: break;
    }
    engine::Node* root =
        Global::openSubUI("frm_LoginMain.ccbi", "LoginMainLayer", LoginMainWinLoader::loader(), nullptr);
    auto* login = dynamic_cast<LoginMainWin*>(root);
    if (!login) return nullptr;
    // Also makes the window the manager's delegate.
    login->setAnimationManager(dynamic_cast<engine::AnimationManager*>(login->getUserObject()));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(login);
    return scene;
}

void LoadingByScene::transitionToScene() {
    engine::Scene* next = nullptr;
    switch (m_mode) {
        case kParty: next = PartySceneLayer::getPartyScene(m_address, m_port, m_partyId); break;
        case kGuideParty: next = LocalPartyScene::scene(); break;
        case kClub: next = GameScene::playNewGame(); break;
        default: next = loginScene(); break;
    }
    if (!next) next = LoginCCBLayer::scene();

    // The window keeps the scene until its closing timeline has played.
    engine::RefPtr<engine::Scene> held(next);
    if (m_mode == kClub || m_mode == kParty || m_mode == kGuideParty) {
        if (getChildByTag(kSceneChangeTag)) {
            Global::closeLoadingWin(this, next);
            return;
        }
        // Without its window (its layout could not be read) nothing would ever switch.
        engine::log(engine::LogLevel::Error, "no scene-change window: switching at once");
    }
    engine::Director::getInstance()->replaceScene(next);
}
