// The new-player guide's opening scene.
#include "guide/GuideScene.h"

#include "engine/core/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "guide/NewGuideLogic.h"
#include "shell/hub/GlobalWindows.h"

GuideScene* GuideScene::create() { return engine::createAutoreleased<GuideScene>(); }

void GuideScene::onEnter() {
    engine::Scene::onEnter();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The scene can be entered more than once, and the member keeps the picture from being added
    // twice. If the picture can't be made, the guide starts without it.
    if (!m_background) {
        m_background = engine::Sprite::create(kPicture);
        if (m_background) {
            m_background->setPosition(window.width / 2, window.height / 2);
            addChild(m_background);
        }
    }
    // Runs on every entry, after the picture is in place.
    NewGuideLogic::create()->setGuideId(1);
}

void GuideScene::keyBackClicked() { GlobalWindows::showDlgBox(kQuitText); }
