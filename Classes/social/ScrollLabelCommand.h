// The queue of horn broadcasts shown one at a time in the broadcast marquee.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Node;
}

class ScrollLabelCommand : public engine::Ref, public Singleton<ScrollLabelCommand> {
public:
    // Tag of the marquee on the running scene.
    static constexpr int kMarqueeTag = 1122;
    // The marquee's window: 63 points of margin, 465 wide for the normal horn and 421 for the others
    // (design points, times the width scale), 160 design points below the top.
    static constexpr float kMargin = 63;
    static constexpr float kNormalWidth = 465;
    static constexpr float kOtherWidth = 421;
    static constexpr float kBelowTop = 160;
    // Horn kinds 0 normal, 1 love, 2 birthday, 3 party, 4 emperor; any other kind looks like kind 0.
    static constexpr int kLastKind = 4;
    static int lookOf(int kind) { return kind >= 0 && kind <= kLastKind ? kind : 0; }

    // One queued broadcast.
    struct Label {
        std::string text;
        int type = 0;       // horn kind 0 to 4
        std::string extra;  // for a party horn: the party id
        bool own = false;   // the player's own broadcast
    };

    // Makes the scrolling marquee of a broadcast (the look's kind already settled), or null when it
    // cannot be made. The marquee is a figure the queue does not know: the shell hands its maker over at
    // start-up. The marquee posts "SCROLL_LABEL_FINISH" after its pass and calls marqueeLeft() when its
    // scene takes it away before.
    using MarqueeMaker = std::function<engine::Node*(const Label& label, float margin, float width, int kind)>;
    static void setMarqueeMaker(MarqueeMaker maker);

    // The one instance of the run, built on first call (not autoreleased); it observes
    // "SCROLL_LABEL_FINISH" and checks the queue once a second from then on.
    static ScrollLabelCommand* create();

    // Queues a broadcast for display.
    void addLabel(const std::string& text, int type, const std::string& extra, bool own);
    // Every second: shows the first broadcast when none is on screen.
    void labelUpdate(float dt);
    // Puts the marquee of the broadcast on the running scene (tag kMarqueeTag); the broadcast stays first in
    // the queue until its marquee finishes. One whose marquee cannot be made leaves the queue at once.
    void showScrollLabel(const Label& label);
    // Empties the queue, removes the marquee from the running scene and marks nothing showing.
    void reset();
    // "SCROLL_LABEL_FINISH": the marquee on screen ended; its broadcast leaves the queue.
    void showOver(engine::Ref* object);
    // The marquee left its scene before its pass ended: the broadcast stays first and shows again.
    void marqueeLeft();

    const std::vector<Label>& getLabels() const { return m_labels; }
    bool isShowing() const { return m_showing; }

private:
    friend class Singleton<ScrollLabelCommand>;
    ScrollLabelCommand();
    ~ScrollLabelCommand() override;

    std::vector<Label> m_labels;  // oldest first; the first is on screen while one shows
    bool m_showing = false;
};
