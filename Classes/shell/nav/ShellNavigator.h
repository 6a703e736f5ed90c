// The shell's scene changes and its start beside each hub: the navigator the lower layers call.
#pragma once

#include "shell/hub/Navigator.h"

class ShellNavigator : public Navigator {
public:
    // Installs the reply handlers (ReplyRoutes), this navigator, the shell's boxes (ShellBoxes) and screens
    // (ShellScreens): the one place where the shell fills the services that logic, records and requests
    // reach the screen through. Run once at start-up.
    static void install();

    void hubReady() override;
    void endSession() override;
    LoginMainWin* toLogin(GateInfo* gateInfo) override;
    void toGate() override;
    void toVersionCheck() override;
    void toClubLoading() override;
    void toLoginLoading() override;
    void toPartyLoading(const std::string& address, int port, int partyId) override;
    void toGuidePartyLoading() override;
    void showRoleCreation() override;
    void toRoleCreationScene() override;
};
