// What a party connection's worker threads hand the main thread: bounded in bytes, and handed on a budget at a time.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

class ODSocket;

namespace engine {
class Array;
}

// A peer that writes faster than the room can show must not stall the main thread nor take the memory:
// what waits between two drains is capped in bytes (past the cap the connection is ended as a protocol
// error), and one drain hands on at most kDrainBudget units, where a unit is a frame or one element of a
// long list a frame carries. What is not handed on waits for the next drain, in order.
// Both party clients use it: their receive thread calls receive(), their drain calls drain().
class PartyInbox {
public:
    // Bytes that may wait between two drains, counting kEntryCost of bookkeeping for each entry.
    static constexpr std::size_t kMaxQueuedBytes = 16 * 1024 * 1024;
    static constexpr std::size_t kEntryCost = 96;
    static constexpr int kDrainBudget = 64;
    // Audio of one received voice message; a recording lasts 10 s at most, a few dozen KB. A larger one is
    // not kept: its frame arrives with no body and is dropped.
    static constexpr std::size_t kMaxVoiceBytes = 256 * 1024;

    struct Entry {
        enum class Kind { Connected, ConnectFailed, Lost, Frame };
        Kind kind = Kind::Frame;
        std::string header;        // a frame's JSON header; why, for ConnectFailed and Lost
        std::string body;          // a voice frame's audio
        bool bodyDropped = false;  // the audio was over kMaxVoiceBytes and was let go
    };

    // ---- worker threads ----
    // Connected, ConnectFailed or Lost: always queued, whatever the cap.
    void pushEvent(Entry::Kind kind, std::string why = {});
    // Reads frames into the inbox until the connection ends, then queues Lost with the reason, unless
    // closedHere() says the client ended it itself. A read time-out ends it too: a silent peer is a lost
    // one. Past the byte cap the connection is closed and what waited is dropped, as no room can catch up.
    // read(bytes) is told the size of each frame read.
    void receive(ODSocket& socket, const std::function<bool()>& closedHere,
                 const std::function<void(std::size_t)>& read = {});

    // ---- main thread ----
    // One drain: handle(entry) for each entry, oldest first, one unit each, until the budget is spent.
    // A handler whose frame carries more than a unit's work leaves it as a continuation: continueWith(rest),
    // where rest(budget) hands on what the budget allows, lowers it, and returns true once done. A
    // continuation runs before the next entry is taken. drain() stops early when stop() holds (the client
    // closed under a handler).
    void drain(const std::function<void(Entry&)>& handle, const std::function<bool()>& stop);
    void continueWith(std::function<bool(int& budget)> rest) { m_rest = std::move(rest); }
    // The continuation that hands a long list on in parts, each no longer than the budget left: a frame
    // carrying thousands of drops is shown over several drains, in order, none of it lost.
    void continueWithList(engine::Array* list, std::function<void(engine::Array* part)> handTo);
    // Forgets what waits and any continuation.
    void clear();
    std::size_t queuedBytes() const;
    // Entries waiting for a drain.
    std::size_t size() const;

private:
    static std::size_t costOf(const Entry& entry) { return kEntryCost + entry.header.size() + entry.body.size(); }
    std::optional<Entry> take();

    mutable std::mutex m_mutex;
    std::deque<Entry> m_queue;         // guarded by m_mutex
    std::size_t m_bytes = 0;           // guarded by m_mutex
    std::function<bool(int&)> m_rest;  // main thread only
};
