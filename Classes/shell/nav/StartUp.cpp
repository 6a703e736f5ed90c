// Surface-created entry and the start-up text routines.
#include "shell/nav/StartUp.h"

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextureCache.h"
#include "shell/nav/GameApplication.h"
#include "shell/nav/NavNotifications.h"

// Starts the game on the first drawing surface, restores drawing on later ones, and turns wide
// text into byte pairs. Whether the director already has a GL view tells the first surface from a
// later one.
const tagResource smallResource = {480, 320, ""};
const tagResource mediumResource = {960, 640, ""};
const tagResource largeResource = {1024, 768, ""};

void onRendererInit(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) {
        // The frame size is set before run, so the application starts with the real surface size.
        engine::GLView::shared()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        // The delegate lives until the process ends.
        static GameApplication* application = new GameApplication();
        application->run();
        return;
    }
    // The surface came back after a pause: nothing of the game is told beyond the notice.
    director->recordGLOperation("initPrimitives");
    director->recordGLOperation("invalidateStateCache");
    director->recordGLOperation("reloadDefaultShaders");
    engine::TextureCache::getInstance()->reloadAllTextures();
    // Posted after the textures are reloaded, so listeners that draw or swap pictures find them
    // ready.
    engine::NotificationCenter::getInstance()->postNotification(NavNotifications::kEventComeToForeground, nullptr);
    director->recordGLOperation("setGLDefaultValues");
}

void w2c(wchar_t character, char* output) {
    auto value = static_cast<std::uint32_t>(character);
    // Uses the low 16 bits: 0x4E2D gives 0x4E, then 0x2D.
    output[0] = static_cast<char>((value >> 8) & 0xff);
    output[1] = static_cast<char>(value & 0xff);
}

char* wstr2cstr(const wchar_t* text, char* output, std::size_t outputSize, std::size_t max) {
    if (!output || outputSize == 0) return output;
    std::size_t written = 0;
    // The strict comparison keeps one byte for the final zero: 5 bytes hold two characters, 4
    // bytes only one. Null text gives an empty result.
    for (std::size_t i = 0; text && text[i] != 0 && i < max && written + 2 < outputSize; ++i) {
        w2c(text[i], output + written);
        written += 2;
    }
    output[written] = 0;
    return output;
}
