// The older preloader of the club's pictures and sprite sheets; no screen of the live flow starts it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

class LoadingScene : public engine::Ref {
public:
    // One sheet and the picture its frames are cut from.
    struct Sheet {
        const char* plist;
        const char* image;
    };

    // Constructs a preloader, which starts at once; autoreleased (the frame step needs no preloader).
    static LoadingScene* loadingResoure();

    // The pictures in the order they are loaded, and the sheets in the order their frames are added.
    static const std::vector<std::string>& images();
    static const std::vector<Sheet>& sheets();

    // Set on the main thread once every sheet's frames were added.
    static bool m_bLoadComplete;

    // Loads the pictures and starts the worker, which hands the frame step back to the main thread.
    void start();
    // The frame step: adds each sheet with its picture, then sets m_bLoadComplete. Main thread only,
    // as the caches are.
    static void addSheets();

private:
    LoadingScene() = default;
};
