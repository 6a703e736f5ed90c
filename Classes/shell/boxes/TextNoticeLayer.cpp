// Text notice.
#include "shell/boxes/TextNoticeLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/boxes/NoticeManager.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/RetinaTools.h"

// Builds a text over a picture and removes itself after kShowTime. Creation fails while gameScene
// is null. Once on a scene it leaves either through the timed action or because the scene goes,
// and both ways tell NoticeManager, so that the next text can be shown.
TextNoticeLayer* TextNoticeLayer::createWithText(std::string_view text) {
    auto* layer = new TextNoticeLayer();
    if (!layer->initWithText(text)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TextNoticeLayer::initWithText(std::string_view text) {
    if (!engine::Layer::init() || !GlobalRegistry::get()->gameScene) return false;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Helvetica", RetinaTools::RetinaScaleForScale(18, 0.5f));
    // In a 640-high window this is y 547.2; the picture below copies the position, so the two move
    // together.
    label->setPosition(win.width * 0.5f, win.height * 0.855f);
    label->setColor(engine::Color3B(255, 191, 0));
    addChild(label, 2);
    // Without its picture the text still shows.
    if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("img_PlayerEvent_Notice.png")) {
        back->setPosition(label->getPosition());
        addChild(back, 1);
    }
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kShowTime),
                                 engine::CallFunc::create(this, callfunc_selector(TextNoticeLayer::removeFromThis))));
    return true;
}

void TextNoticeLayer::removeFromThis() {
    engine::RefPtr<TextNoticeLayer> self(this);  // the queue and the parent may hold the last references
    NoticeManager::shareManager()->removeTextNotice(this);
    // Removal from a running scene calls onExit, which reports again; the manager no longer finds
    // the notice in its list and ignores it.
    removeFromParentAndCleanup(true);
}

void TextNoticeLayer::onExit() {
    engine::Layer::onExit();
    // When the scene is replaced early, this call frees the slot; without it no later text would
    // be shown.
    NoticeManager::shareManager()->removeTextNotice(this);
}
