// The party overlay's chat history: text lines and voice buttons stacked upwards, the newest at the bottom.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Dictionary;
}

// Sized 0.9 of what it is made with; it keeps the newest kMaxEntries entries, like the newer chat history,
// so a long party costs neither more memory nor more time a line. The entries sit in one node inside the
// scroll container: each keeps the place it was given, and a new entry moves that node up by its height,
// so adding one never re-places the others.
class UIPartyChatMessageListLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static constexpr int kContainerTag = 3003;
    static constexpr unsigned int kMaxEntries = 99;

    static UIPartyChatMessageListLayer* createWithSize(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

    void setScrollViewPoisition(const engine::Point& point);
    // {"title", "message", "so"}: "so" 1 is drawn in (255, 77, 255).
    void addChat(engine::Dictionary* line);
    // {"text", "speech"}: a SpeechBtn.
    void addSpeech(engine::Dictionary* voice);
    // Lines of text width in a list this wide: 1 up to the width, else the width ratio rounded up.
    static int lineCount(float textWidth, float listWidth);

    engine::ScrollView* scrollView() const { return m_view.get(); }
    // The node holding the entries, oldest first.
    engine::Node* lines() const { return m_lines.get(); }
    engine::Array* entries() const { return m_entries.get(); }
    const engine::Size& listSize() const { return m_size; }

private:
    // Adds an entry this tall at the bottom (the newest at y 0 of the container, the older ones above it),
    // dropping the oldest once the list is full, and scrolls to the newest.
    void append(engine::Node* entry, float height);
    // Gives every entry its place again from 0 (once every kMaxEntries entries), so that the running sums
    // stay as small as the held entries and float places keep their precision.
    void rebase();

    engine::Size m_size;
    engine::RefPtr<engine::ScrollView> m_view;
    engine::RefPtr<engine::Node> m_lines;
    engine::RefPtr<engine::Array> m_entries;
    // The summed height of the entries added since the last rebase (the top of the newest): the lines node
    // sits that high, and each entry at minus the sum up to and including itself. Summed in double, so that
    // the two large numbers a place is now made of still differ by what the entries above it measure.
    double m_stacked = 0;
    // The summed height of the entries dropped since the last rebase: what the held ones stand on.
    double m_dropped = 0;
    unsigned m_sinceRebase = 0;
};
