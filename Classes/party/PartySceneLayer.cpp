// The party room layer.
#include "party/PartySceneLayer.h"

#include <string>

#include "net/ReplyValues.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/scene/Scene.h"
#include "shell/hub/Global.h"
#include "social/SystemNocie.h"

PartySceneLayer* PartySceneLayer::create() { return engine::createAutoreleased<PartySceneLayer>(); }

engine::Scene* PartySceneLayer::getPartyScene(const std::string& address, int port, int partyId) {
    PartySceneLayer* room = create();
    room->m_address = address;
    room->m_port = port;
    room->m_partyId = partyId;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(room);
    return scene;
}

void PartySceneLayer::setPartyDianGeGDT(engine::Dictionary* message) {
    engine::RefPtr<engine::Dictionary> fields(engine::Dictionary::create());
    fields->setObject(engine::String::create(ReplyValues::text(message, "msg")), "msg");
    fields->setObject(engine::String::create(std::to_string(Global::instance()->serverTime + kShownSeconds)), "time");
    fields->setObject(engine::String::create(std::to_string(kShownSeconds)), "diff");
    fields->setObject(engine::String::create(kColor), "color");
    engine::RefPtr<SystemNocie> notice = engine::adopt(SystemNocie::create(fields.get()));
    auto* board = engine::Array::create();
    board->addObject(notice.get());
    Global::showNoticeBoard(board);
}
