// The loading box: a tip box that windows show over the running scene or one of their nodes.
#include "login/LoadingToScene.h"

#include "data/ConfigLogic.h"
#include "engine/scene/LabelTTF.h"

LoadingToScene* LoadingToScene::create() { return engine::createAutoreleased<LoadingToScene>(); }

bool LoadingToScene::init() {
    if (!engine::Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(1);
    setTouchEnabled(true);
    return true;
}

bool LoadingToScene::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void LoadingToScene::onEnter() {
    engine::Layer::onEnter();
    if (auto* tip = dynamic_cast<engine::LabelTTF*>(getChildByTag(kTipTag)))
        tip->setString(ConfigLogic::create()->getRandTip());
}

void LoadingToScene::completedAnimationSequenceNamed(const char*) {}
