// The queue of horn broadcasts shown one at a time in the broadcast marquee.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

class ScrollLabelCommand : public engine::Ref, public Singleton<ScrollLabelCommand> {
public:
    // Tag of the marquee on the running scene.
    static constexpr int kMarqueeTag = 1122;

    // One queued broadcast.
    struct Label {
        std::string text;
        int type = 0;       // horn kind 0 to 4
        std::string extra;  // for a party horn: the party id
        bool own = false;   // the player's own broadcast
    };

    // The one instance of the run, built on first call (not autoreleased); it observes
    // "SCROLL_LABEL_FINISH" from then on.
    static ScrollLabelCommand* create();

    // Queues a broadcast for display.
    void addLabel(const std::string& text, int type, const std::string& extra, bool own);
    // Empties the queue, removes the marquee from the running scene and marks nothing showing.
    void reset();
    // "SCROLL_LABEL_FINISH": the marquee on screen ended; its broadcast leaves the queue.
    void showOver(engine::Ref* object);

    const std::vector<Label>& getLabels() const { return m_labels; }
    bool isShowing() const { return m_showing; }

private:
    friend class Singleton<ScrollLabelCommand>;
    ScrollLabelCommand();
    ~ScrollLabelCommand() override;

    std::vector<Label> m_labels;  // oldest first; the first is on screen while one shows
    bool m_showing = false;
};
