// The base of both secretary work panels: modal, their labels and work marks on one sprite by tag, the exp bar.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// Swallows every touch at priority 1, so that the club does not move under the panel. While it is on
// screen it hears the secretary's work starting and ending.
class SecretaryPanel : public BaseWin {
public:
    static constexpr int kWorks = 4;
    static constexpr int kMarkTag = 100;  // + the work's number: its "working" mark

    bool init() override;
    // The bar takes the exp picture's place.
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::ProgressTimer* getExpBar() const { return m_bar.get(); }

protected:
    // The notices' payload names the work.
    virtual void workStarted(engine::Ref* object) = 0;
    virtual void workOver(engine::Ref* object) = 0;

    // The sprite holding the labels and marks, and the picture the bar replaces, under the layout's names.
    MemberBindings bindings(const char* labelsName, const char* expPictureName);
    void setLabel(int tag, const std::string& text) const;
    // Works are numbered 1 to 4; any other number has no mark.
    void showMark(int work, bool visible) const;

    engine::RefPtr<engine::Sprite> m_labels;
    engine::RefPtr<engine::Sprite> m_expPicture;
    engine::RefPtr<engine::ProgressTimer> m_bar;
};
