// What the club, the items, the heartbeat and the login ask of the social logic, reached without including it.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Dictionary;
}

class NoticeRecord;

// Filled at start-up by the shell's navigation; with nothing installed a call does nothing and a question
// answers false.
class SocialServices {
public:
    struct Services {
        // Makes the social logic (its observers) if it is not there yet.
        std::function<void()> ready;
        // The garbage table holds the garbage of that club; the garbage of that club is asked for.
        std::function<bool(int ownerId)> holdsGarbageOf;
        std::function<void(int ownerId)> loadGarbage;
        // A broadcast of the player (the social logic's sendBroad).
        std::function<void(const std::string& text, int type, const std::string& extra, bool plain)> sendBroad;
        // The apple of a random neighbour (the social logic's getRandApple).
        std::function<void()> getRandApple;
        // A party invitation box is open.
        std::function<bool()> partyInviteOpen;
        std::function<void(bool open)> setPartyInviteOpen;
        // A broadcast joins the marquee's queue (ScrollLabelCommand::addLabel); the queue empties (reset).
        std::function<void(const std::string& text, int type, const std::string& extra, bool own)> queueBroadcast;
        std::function<void()> clearBroadcasts;
        // The friends' head pictures waiting to download start (PhotoDown::startDown).
        std::function<void()> startPictureDownloads;
        // A new system notice from a heartbeat entry, owned by the caller.
        std::function<NoticeRecord*(const engine::Dictionary* entry)> readNotice;
    };

    static void install(Services services);

    static void ready();
    static bool holdsGarbageOf(int ownerId);
    static void loadGarbage(int ownerId);
    static void sendBroad(const std::string& text, int type, const std::string& extra, bool plain);
    static void getRandApple();
    static bool partyInviteOpen();
    static void setPartyInviteOpen(bool open);
    static void queueBroadcast(const std::string& text, int type, const std::string& extra, bool own);
    static void clearBroadcasts();
    static void startPictureDownloads();
    // Null with nothing installed.
    static NoticeRecord* readNotice(const engine::Dictionary* entry);
};
