// The customer-service page of the options window: the operator's telephone line and chat group.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
}

class UISetCsLayer : public BaseWin {
public:
    static UISetCsLayer* create();

    // The operator's numbers are settings of the installation, not of the code.
    static constexpr const char* kPhoneSetting = "servicePhone";
    static constexpr const char* kQQGroupSetting = "serviceQQGroup";

    // "电话：" and "QQ群：" followed by the settings' numbers (a line stays empty without its setting); the
    // web and mail lines are empty.
    void onEnter() override;

    // Touches on: a targeted handler at priority 1 that does not swallow and claims every touch.
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    // The service lines: chat group, telephone, web site and mail.
    engine::RefPtr<engine::LabelTTF> m_qq;        // "m_pQQLabel"
    engine::RefPtr<engine::LabelTTF> m_phone;     // "m_pPhoneLabel"
    engine::RefPtr<engine::LabelTTF> m_internet;  // "m_pInternetLabel"
    engine::RefPtr<engine::LabelTTF> m_email;     // "m_pEmailLabel"
};

class UISetCsLayerLoader : public engine::ClassLoader<UISetCsLayerLoader, UISetCsLayer, engine::LayerLoader> {};
