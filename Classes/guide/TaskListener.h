// How a main screen becomes the quest book's tip listener without the quest book's header.
#pragma once

class TipTask;

class TaskListener {
public:
    // The quest book tells the listener when a running task reaches its goal; one listener at a time.
    static void listenForTips(TipTask* listener);
    // Stops telling the listener, unless a newer one took its place. Makes no quest book of its own.
    static void stopTips(TipTask* listener);
    // Stops telling whichever listener there is. Makes no quest book of its own.
    static void stopAllTips();
};
