// The layer that preloads the newer friends windows' sprite sheets, then opens one of them as its child.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "social/FriendsWindowsEntry.h"

// Loads "haoyou_tx.plist" at once and "ckbutton.plist" 0.2 s later behind a wait indicator (tag 3333),
// then reads the window of its type as its child 0.2 s after that. Modal at priority 1 from the start, so
// nothing below takes a touch while it loads. The window closes it with uiClose.
class OpenUILayer : public engine::Layer {
public:
    static constexpr int kIndicatorTag = 3333;
    static constexpr float kSheetInterval = 0.2f;

    static OpenUILayer* createUIForIndex(OpenUILayerType type);
    bool initWithForIndex(OpenUILayerType type);
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // One pending sheet into the frame cache and the next call 0.2 s later; none left opens the window.
    void loadingResources();
    void loadineEnd();
    // Removes the node (when given) from its parent, then this layer.
    void uiClose(engine::Node* node);

    OpenUILayerType getType() const { return m_type; }
    const std::vector<std::string>& pendingSheets() const { return m_pending; }

private:
    std::vector<std::string> m_pending;
    OpenUILayerType m_type = OpenUILayerTypeMyFriends;
};
