// Where each reply of the requests BuildLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "club/BuildLogic.h"

#include "club/AddBuildTran.h"
#include "club/LoadBuildTran.h"
#include "club/LoadGuideBuildTran.h"
#include "club/SaveBuildTran.h"
#include "engine/core/String.h"

// Routes the replies of four request types to the shared BuildLogic, which each handler fetches
// when it runs. Both kinds of read end in initBuilds, while the two kinds of write have a reply
// method each and share writeUnanswered for a write that got no reply.
void BuildLogic::installReplies() {
    AddBuildTran::onReply([](engine::Dictionary* reply, const AddBuildTran& request) {
        // Added before the call because addBuildsOver is given only the reply and could not
        // otherwise tell a purchase from a placed item.
        reply->setObject(engine::String::createWithFormat("%d", request.inShop()), "inShop");
        BuildLogic::create()->addBuildsOver(reply);
    });
    AddBuildTran::onUnanswered([](const AddBuildTran& request) {
        // The mall's purchase changed nothing on the map.
        if (request.inShop() == 0) BuildLogic::create()->writeUnanswered();
    });
    LoadBuildTran::onReply(
        [](engine::Dictionary* reply, const LoadBuildTran&) { BuildLogic::create()->initBuilds(reply); });
    LoadGuideBuildTran::onReply(
        [](engine::Dictionary* reply, const LoadGuideBuildTran&) { BuildLogic::create()->initBuilds(reply); });
    SaveBuildTran::onReply(
        [](engine::Dictionary* reply, const SaveBuildTran&) { BuildLogic::create()->saveBuildsOver(reply); });
    SaveBuildTran::onUnanswered([](const SaveBuildTran&) { BuildLogic::create()->writeUnanswered(); });
}
