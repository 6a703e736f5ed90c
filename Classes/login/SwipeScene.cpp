// The channel splash: the channel platform's logo for two seconds, then the logo scene.
#include "login/SwipeScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "login/LogoWin.h"

SwipeScene* SwipeScene::create() { return engine::createAutoreleased<SwipeScene>(); }

bool SwipeScene::init() {
    if (!engine::Scene::init()) return false;
    // The channel platform's logo at the window centre; a missing picture leaves the splash blank.
    if (engine::Sprite* logo = engine::Sprite::create("dresk.png")) {
        engine::Size win = engine::Director::getInstance()->getWinSize();
        logo->setAnchorPoint(engine::Point(0.5f, 0.5f));
        logo->setPosition(win.width / 2, win.height / 2);
        addChild(logo);
    }
    runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(2.0f),
        engine::CallFunc::create(this, callfunc_selector(SwipeScene::replaceOtherScene))));
    return true;
}

void SwipeScene::replaceOtherScene() { engine::Director::getInstance()->replaceScene(LogoWin::createScene()); }
