// The oldest registration form, built in code (account, password twice, phone); built beside the live road, unused.
#pragma once

#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// Posts "fn=registed&json=..." itself to the address of the setting "registerServer" followed by
// "/zorv/zorv.mb"; without that setting nothing is sent. The reply is not read.
class RegisterLayer : public BaseWin, public engine::EditBoxDelegate {
public:
    static constexpr const char* kServerSetting = "registerServer";
    static constexpr const char* kPath = "/zorv/zorv.mb";
    enum Box { kAccount = 0, kPassword = 1, kPasswordAgain = 2, kPhone = 3 };

    static RegisterLayer* create();
    bool init() override;
    // Sends the registration when both passwords agree; true when a request went out.
    bool registerAction();
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    engine::EditBox* box(Box tag) const;
};
