// The secretary's hint, plain or coloured; opened by tapping garbage or a hooligan in the own club.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "shell/nav/SecretaryBox.h"

// Each box keeps its own type: OK acts on the type of the box that was answered, so a hint opened
// after a hiring hint does not change what the hiring hint's OK does.
class MsgBoxBySecretary : public SecretaryBox {
public:
    static constexpr int kColorLabelTag = 123;
    static constexpr int kTypeHire = 3;

    static MsgBoxBySecretary* create();
    bool init() override;

    // Types 1, 2 and 4 show the text in green inside their sentence through a colour label; any other
    // type shows the text as it is.
    void initInfo(const std::string& text, int type);
    // Type 3 opens the hiring window inside the shared frame on the club scene; every type then closes.
    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event) override;

    int getType() const { return m_type; }

private:
    void openHiring();

    int m_type = 0;
};

class MsgBoxBySecretaryLoader
    : public engine::ClassLoader<MsgBoxBySecretaryLoader, MsgBoxBySecretary, engine::LayerLoader> {};
