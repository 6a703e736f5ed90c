// The secretary's confirmation in decoration mode; opened from the decorate bar's OK, cancel and recover-all buttons.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "shell/nav/SecretaryBox.h"

class MsgBoxBySec : public SecretaryBox {
public:
    static MsgBoxBySec* create();

    void initInfo(const std::string& text, int mode);
    // Mode 0 puts the newly placed items back, 1 confirms the decoration, 2 abandons it; then closes.
    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event) override;

    int getMode() const { return m_mode; }

private:
    int m_mode = -1;
};

class MsgBoxBySecLoader : public engine::ClassLoader<MsgBoxBySecLoader, MsgBoxBySec, engine::LayerLoader> {};
