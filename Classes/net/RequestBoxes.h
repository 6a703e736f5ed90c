// The boxes the request layer shows the player, as a service the shell fills at start-up.
#pragma once

#include <memory>
#include <string>

// Requests and uploads close the wait window and show their failure boxes through here, so that the layer
// knows no hub or window. Every operation does nothing until the shell installs its implementation (the
// hub's box openers of the same names).
class RequestBoxes {
public:
    virtual ~RequestBoxes() = default;

    // The installed service, or one that shows nothing.
    static RequestBoxes& get();
    static void install(std::unique_ptr<RequestBoxes> boxes);

    virtual void closeWaitWin() {}
    // The notice box that any touch closes.
    virtual void showMsgBox(const std::string&) {}
    // The OK box; OK posts the name.
    virtual void showMsgForHelp(const std::string&, const std::string&) {}
    // The OK/Cancel box without the secretary; each button posts its name.
    virtual void showMessageBoxNotGuider(const std::string&, const std::string&, const std::string&) {}
};
