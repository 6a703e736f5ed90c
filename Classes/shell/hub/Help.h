// The help pages: a title and the page's paragraphs in a scroll view; opened from the shared frame's help button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class ScrollView;
}  // namespace engine

class Help : public BaseWin {
public:
    static constexpr const char* kPagesFile = "help.plist";

    // The page to show next, set by the window that owns the help button when it is constructed.
    static int s_iIndex;

    static Help* create();
    bool init() override;
    void onEnter() override;
    // Any touch that begins closes the page (priority 1, swallowing).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Fills the title and the paragraphs of page s_iIndex from "help.plist"; a missing page, or a file
    // that cannot be read, leaves the page empty.
    void setInfo();

    engine::LabelTTF* getTitleLabel() const { return m_title.get(); }
    engine::ScrollView* getTextArea() const { return m_textArea.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_title;
    engine::RefPtr<engine::ScrollView> m_textArea;
};

class HelpLoader : public engine::ClassLoader<HelpLoader, Help, engine::LayerLoader> {};
