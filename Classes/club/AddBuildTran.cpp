// The "addBuilds" reply's hand-over to the furniture logic, with the in-shop flag of the request.
#include "club/AddBuildTran.h"

#include "club/BuildLogic.h"
#include "engine/core/String.h"

void AddBuildTran::handle(engine::Dictionary* reply) {
    reply->setObject(engine::String::createWithFormat("%d", m_inShop), "inShop");
    BuildLogic::create()->addBuildsOver(reply);
}

void AddBuildTran::onNoAnswer() {
    // The mall's purchase changed nothing on the map.
    if (m_inShop == 0) BuildLogic::create()->writeUnanswered();
}
