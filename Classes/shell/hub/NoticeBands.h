// The marquee band that shows one system notice, made by the feature that owns its look and handed to the
// shell's notice queue through the maker the navigation installs at start-up.
#pragma once

namespace engine {
class Node;
}
class NoticeRecord;

// What the notice queue asks of a band on screen.
class NoticeBand {
public:
    // Starts the passes; returns their run time in whole seconds.
    virtual int getCycleTime() = 0;
    virtual NoticeRecord* shownRecord() const = 0;

protected:
    ~NoticeBand() = default;
};

class NoticeBands {
public:
    using Maker = engine::Node* (*)(NoticeRecord* notice);
    static void install(Maker maker);
    // A band (autoreleased) for the notice; null while no maker is installed or the band cannot be made.
    static engine::Node* make(NoticeRecord* notice);
};
