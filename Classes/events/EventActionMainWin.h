// The older events window, inside the shared frame; opened from the main screen's heart button and the feature menu.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class Array;
class ScrollView;
class Sprite;
}  // namespace engine

class EventPage;
class EventTitle;

// Read from "evt_CommonFrame.ccbi" (layout class "EventCommonFrameLayer"). The list on the left holds the
// events service's titles, a sixth of the list high each, the first selected on entry; the page of the
// selected event (by its number, 0 to 8) fills the area on the right when its details arrive.
class EventActionMainWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "evt_CommonFrame.ccbi";
    static constexpr const char* kClassName = "EventCommonFrameLayer";
    static constexpr int kRowsInView = 6;

    EventActionMainWin();  // selects help page 11 of the shared frame
    ~EventActionMainWin() override;
    static EventActionMainWin* create();
    bool init() override;
    void onEnter() override;
    // Takes the help button off the shared frame.
    void onExit() override;
    void update(float dt) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The event list, the first event selected.
    void initViewMenu();
    // Shows the page of the title's event; another number empties the page area.
    void event_select_callback(EventTitle* title);

    engine::ScrollView* getItemArea() const { return m_items.get(); }
    engine::ScrollView* getContentArea() const { return m_contents.get(); }
    engine::Sprite* getDownTagLeft() const { return m_downLeft.get(); }
    engine::Sprite* getDownTagRight() const { return m_downRight.get(); }
    // The page shown, or null.
    EventPage* getPage() const;

private:
    engine::RefPtr<engine::ScrollView> m_items;
    engine::RefPtr<engine::ScrollView> m_contents;
    engine::RefPtr<engine::Sprite> m_downLeft;
    engine::RefPtr<engine::Sprite> m_downRight;
    engine::RefPtr<engine::Array> m_titles;  // the events service's list when the window was made
    engine::RefPtr<EventTitle> m_shown;      // the title of the page shown, which the page reads
};

class EventActionMainWinLoader
    : public engine::ClassLoader<EventActionMainWinLoader, EventActionMainWin, engine::LayerLoader> {};
