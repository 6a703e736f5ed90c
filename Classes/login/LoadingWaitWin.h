// The modal wait window shown while a request is under way; opened through the hub's wait-window opener.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/TemplateWin.h"

class LoadingWaitWin : public TemplateWin {
public:
    LoadingWaitWin();
    static LoadingWaitWin* create();

    // Sets the window's one label.
    void setLabText(const std::string& text);
    // Modal while a request is under way: claims and swallows every touch at -1, before the ordinary windows.
    void registerWithTouchDispatcher() override { registerAsModal(kTouchPriority); }
    static constexpr int kTouchPriority = -1;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_text;  // "lab_Text"
    MemberBindings m_bindings;
};

class LoadingWaitWinLoader : public engine::ClassLoader<LoadingWaitWinLoader, LoadingWaitWin, engine::LayerLoader> {};
