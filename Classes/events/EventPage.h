// Base of the older event window's pages: the page body that gives the page its height, the period and the description.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class LabelTTF;
class Layer;
}  // namespace engine

class EventTitle;

// A page is read into the event window's page area and filled from the title of its event; the title
// carries the page's record in `info` (a page checks its kind, so a title without a record shows only
// the period and description).
class EventPage : public TemplateWin {
public:
    // Keeps the title (the event window holds it) and fills the page.
    void setEventInfo(EventTitle* title);
    EventTitle* getEventInfo() const { return m_title; }
    // The page body: its position plus the page's own height is the page height.
    engine::Layer* getLayerContent() const { return m_content.get(); }
    engine::LabelTTF* getTimeLabel() const { return m_time.get(); }
    engine::LabelTTF* getIntroduceLabel() const { return m_introduce.get(); }
    // The page height the event window scrolls: the page's height and the body's position.
    float pageHeight() const;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    // Fills the page from the title; the period and description are already shown.
    virtual void initInfo() = 0;
    // The page's own members, added to the three every page binds.
    virtual MemberBindings& bindings(MemberBindings& table) { return table; }

    engine::RefPtr<engine::Layer> m_content;
    engine::RefPtr<engine::LabelTTF> m_time;
    engine::RefPtr<engine::LabelTTF> m_introduce;
    EventTitle* m_title = nullptr;
};
