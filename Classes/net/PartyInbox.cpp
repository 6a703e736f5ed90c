// The party inbox: frames read on the receive thread under a byte cap, handed to the main thread a budget at a time.
#include "net/PartyInbox.h"

#include "net/ODSocket.h"

#include "engine/core/Array.h"

namespace {

const char* whyEnded(ODSocket::RecvStatus status) {
    switch (status) {
        case ODSocket::RecvStatus::Closed: return "the party server closed the connection";
        case ODSocket::RecvStatus::Truncated: return "the connection ended inside a frame; the part read was dropped";
        case ODSocket::RecvStatus::ProtocolError: return "a frame broke the caps; the connection was ended";
        case ODSocket::RecvStatus::TimedOut: return "the party server sent nothing within the read time-out";
        default: return "the connection failed";
    }
}

}  // namespace

void PartyInbox::pushEvent(Entry::Kind kind, std::string why) {
    Entry entry;
    entry.kind = kind;
    entry.header = std::move(why);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bytes += costOf(entry);
    m_queue.push_back(std::move(entry));
}

void PartyInbox::receive(ODSocket& socket, const std::function<bool()>& closedHere,
                         const std::function<void(std::size_t)>& read) {
    for (;;) {
        ODSocket::Frame frame;
        const ODSocket::RecvStatus status = socket.RecvFrame(ODSocket::FrameForm::Voice, frame);
        if (status != ODSocket::RecvStatus::Ok) {
            // The connection is over however the read ended; a time-out left the socket open.
            socket.Close();
            if (!closedHere()) pushEvent(Entry::Kind::Lost, whyEnded(status));
            return;
        }
        if (read) read(8 + frame.header.size() + frame.body.size());
        Entry entry;
        entry.header = std::move(frame.header);
        if (frame.body.size() > kMaxVoiceBytes) {
            entry.bodyDropped = true;
        } else {
            entry.body = std::move(frame.body);
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bytes + costOf(entry) <= kMaxQueuedBytes) {
                m_bytes += costOf(entry);
                m_queue.push_back(std::move(entry));
                continue;
            }
            // The peer writes faster than any room can show: what waits is of no use to a room being left.
            m_queue.clear();
            m_bytes = 0;
        }
        socket.Close();
        if (!closedHere())
            pushEvent(Entry::Kind::Lost,
                      "the party server sent more than the room could take; the connection was ended");
        return;
    }
}

std::optional<PartyInbox::Entry> PartyInbox::take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_queue.empty()) return std::nullopt;
    Entry entry = std::move(m_queue.front());
    m_queue.pop_front();
    m_bytes -= costOf(entry);
    return entry;
}

void PartyInbox::drain(const std::function<void(Entry&)>& handle, const std::function<bool()>& stop) {
    int budget = kDrainBudget;
    while (budget > 0 && !stop()) {
        if (m_rest) {
            // Taken out first: the continuation may set the next one, or clear() may run under it.
            std::function<bool(int&)> rest = std::move(m_rest);
            m_rest = nullptr;
            if (rest(budget)) continue;
            // Not done: its budget is spent, and it goes on at the next drain.
            if (!m_rest) m_rest = std::move(rest);
            return;
        }
        std::optional<Entry> entry = take();
        if (!entry) return;
        --budget;
        handle(*entry);
    }
}

void PartyInbox::continueWithList(engine::Array* list, std::function<void(engine::Array* part)> handTo) {
    if (!list) return;
    continueWith([held = engine::RefPtr<engine::Array>(list), handTo = std::move(handTo),
                  next = std::size_t{0}](int& budget) mutable {
        const std::size_t count = held->count();
        // An empty list is still handed on once, as the frame said it.
        engine::Array* part = engine::Array::create();
        while (next < count && budget > 0) {
            part->addObject(held->objectAtIndex(static_cast<unsigned int>(next++)));
            --budget;
        }
        handTo(part);
        return next >= count;
    });
}

void PartyInbox::clear() {
    m_rest = nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.clear();
    m_bytes = 0;
}

std::size_t PartyInbox::queuedBytes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes;
}

std::size_t PartyInbox::size() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queue.size();
}
