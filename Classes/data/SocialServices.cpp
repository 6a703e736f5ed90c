// The social logic's services, as the shell installed them.
#include "data/SocialServices.h"

#include <utility>

namespace {

// Forwards static calls to functions held in one table shared by the whole program. Each forwarder
// tests its own slot before calling it, so a partly filled table works too, and a call through an
// empty slot does nothing or returns false or null. The table is a function-local static, built on
// first use, so it exists whenever install or a forwarder first runs.
SocialServices::Services& services() {
    static SocialServices::Services all;
    return all;
}

}  // namespace

// Replaces the whole table without merging: a slot left empty in s drops the function installed
// there before.
void SocialServices::install(Services s) { services() = std::move(s); }

void SocialServices::ready() {
    if (services().ready) services().ready();
}

// False can also mean that the slot is empty, so it does not prove the garbage is absent.
bool SocialServices::holdsGarbageOf(int ownerId) {
    return services().holdsGarbageOf ? services().holdsGarbageOf(ownerId) : false;
}

void SocialServices::loadGarbage(int ownerId) {
    if (services().loadGarbage) services().loadGarbage(ownerId);
}

void SocialServices::sendBroad(const std::string& text, int type, const std::string& extra, bool plain) {
    if (services().sendBroad) services().sendBroad(text, type, extra, plain);
}

void SocialServices::getRandApple() {
    if (services().getRandApple) services().getRandApple();
}

bool SocialServices::partyInviteOpen() { return services().partyInviteOpen ? services().partyInviteOpen() : false; }

void SocialServices::setPartyInviteOpen(bool open) {
    if (services().setPartyInviteOpen) services().setPartyInviteOpen(open);
}

void SocialServices::queueBroadcast(const std::string& text, int type, const std::string& extra, bool own) {
    if (services().queueBroadcast) services().queueBroadcast(text, type, extra, own);
}

void SocialServices::clearBroadcasts() {
    if (services().clearBroadcasts) services().clearBroadcasts();
}

void SocialServices::startPictureDownloads() {
    if (services().startPictureDownloads) services().startPictureDownloads();
}

NoticeRecord* SocialServices::readNotice(const engine::Dictionary* entry) {
    return services().readNotice ? services().readNotice(entry) : nullptr;
}
