// The secretary hint popup, one line that closes itself; its hub opener has no caller, so the live road never opens it.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

// Read from "xinshoutisi.ccbi" (layout class "secretary"). Its hints are the entries of "secretary.plist"
// ({"text", "type", "code"}); a hint of type 1 carries one placeholder that the caller's text fills, and
// its code names the main-screen or club-map button that flashes while the hint shows.
class SecretaryMessage : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "xinshoutisi.ccbi";
    static constexpr const char* kClassName = "secretary";
    static constexpr const char* kHintFile = "secretary.plist";
    static constexpr int kFlashTag = 333;
    static constexpr float kShowSeconds = 5.0f;
    // Hint codes whose node is a button of the club map rather than of the main screen.
    static constexpr int kLandExpansionCode = 5;
    static constexpr int kMoveHouseCode = 6;

    static SecretaryMessage* create();

    // Shows hint number index of the hint list with text in its placeholder.
    void setIndex(int index, const std::string& text);
    // The hint's text with its one placeholder ("%s", "%d", ...) replaced by text; "%%" is a plain "%".
    // The hint is never used as a printf format.
    static std::string fillPlaceholder(const std::string& hint, const std::string& text);
    // The node a hint code makes flash: main-screen buttons, or the club map's land-expansion (5) and
    // move-house (6) buttons; null for none.
    static engine::Node* flashNodeOf(int code);

    void onGGSelect(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void close(float dt = 0);

    engine::LabelTTF* getTextLabel() const { return m_text.get(); }
    engine::Sprite* getTick() const { return m_tick.get(); }
    engine::Node* getFlashing() const { return m_flashing.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    void stopFlashing();

    engine::RefPtr<engine::Sprite> m_tick;    // "ggSprite"
    engine::RefPtr<engine::LabelTTF> m_text;  // "textLabel"
    engine::RefPtr<engine::Array> m_hints;    // "secretary.plist"
    engine::RefPtr<engine::Node> m_flashing;  // the main-screen node that flashes, or null
    bool m_ticked = false;
};

class SecretaryMessageLoader
    : public engine::ClassLoader<SecretaryMessageLoader, SecretaryMessage, engine::LayerLoader> {};
