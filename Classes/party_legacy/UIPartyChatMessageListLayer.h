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
// so a long party costs neither more memory nor more time a line.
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
    // Stacks the entries from the newest (y 0) up and scrolls to the newest.
    void updatePoint(const engine::Size& newSize);

    engine::ScrollView* scrollView() const { return m_view.get(); }
    engine::Array* entries() const { return m_entries.get(); }
    const engine::Size& listSize() const { return m_size; }

private:
    // Makes room for one more entry: the oldest goes once the list is full.
    void dropOldest();

    engine::Size m_size;
    engine::RefPtr<engine::ScrollView> m_view;
    engine::RefPtr<engine::Array> m_entries;
};
