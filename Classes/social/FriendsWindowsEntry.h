// The way into the newer friends windows: a sheet-preloading layer on the club scene that then opens one.
#pragma once

namespace engine {
class Node;
}

// Which window the preloading layer opens.
enum OpenUILayerType {
    OpenUILayerTypeMyFriends = 0,  // the own friend list
    OpenUILayerTypeFriends = 1,    // the add-friends hub
};

// Tags of the preloading layer on the club scene, by the window it opens.
constexpr int kOpenMyFriendsTag = 333020;
constexpr int kOpenFriendsTag = 333021;

// Puts an OpenUILayer of the type (tagged as above) on the hub's club scene and starts its preloading; does
// nothing without a club scene. Defined with OpenUILayer, so the windows that lead back to the list or the
// hub need not include the layer that holds them.
void openFriendsWindows(OpenUILayerType type);

// Closes a window the layer opened together with that layer (OpenUILayer::uiClose); any other window just
// leaves its parent.
void closeFriendsWindow(engine::Node* window);
