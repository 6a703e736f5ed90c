// Conversions between engine types, isometric tile maths, colours and the random walk action.
#include "shell/util/EngineUtility.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/util/TileGeometry.h"

// Stateless static helpers that work from their arguments and, in some cases, from the engine's
// shared director, random source and caches. The tile methods hold no formulas of their own: each
// fills a temporary TileGeometry with just the fields the formula it calls will read. The two
// point conversions are a pair, one writing the coordinates as decimal text and the other parsing
// them, so a round trip keeps six decimals.
engine::Dictionary* EngineUtility::pointToObject(const engine::Point& point) {
    engine::Dictionary* object = engine::Dictionary::create();
    object->setObject(engine::String::createWithFormat("%f", static_cast<double>(point.x)), "x");
    object->setObject(engine::String::createWithFormat("%f", static_cast<double>(point.y)), "y");
    return object;
}

engine::Point EngineUtility::objectToPoint(const engine::Dictionary* object) {
    if (!object) return {};
    return {object->valueForKey("x")->floatValue(), object->valueForKey("y")->floatValue()};
}

std::string EngineUtility::swicthRandAction() {
    static const char* const kActions[] = {"nplayer05", "nplayer06", "nplayer09", "nplayer11"};
    // The 4 is the length of kActions; change both together, or a name is never picked or the
    // index runs past the table.
    return kActions[engine::Random::next() % 4];
}

engine::Point EngineUtility::getTiled(const engine::Size& tileSize, const engine::Size& mapSize,
                                      const engine::Rect& mapRect, const engine::Point& point) {
    // tileAt never reads the top corner, so an empty point stands in for it. The map height counts
    // tiles, not points. With 64x32 tiles, 10 rows and a 640x320 box at (0, 0), the point (320,
    // 304) gives a = 5 and b = -4.5, hence x = trunc(0.5) = 0 and y = 9 - trunc(9.5) = 0.
    return TileGeometry(tileSize, engine::Point(), mapRect, mapSize.height).tileAt(point);
}

engine::Point EngineUtility::reviseItemPosition(const engine::Size& tileSize, const engine::Point& origin,
                                                const engine::Point& tile) {
    // centreOf uses only the tile size and the top corner, so the box and the row count stay
    // empty. With 64x32 tiles and origin (320, 320), tile (2, 1) lands at (352, 256).
    return TileGeometry(tileSize, origin, engine::Rect(), 0).centreOf(tile);
}

float EngineUtility::MoveSpeedForStartPoint(const engine::Point& start, const engine::Point& end, float speed) {
    const float width = engine::Director::getInstance()->getWinSize().width;
    // Written as negated comparisons so that a NaN width or speed also returns 0.
    if (!(width > 0) || !(speed > 0)) return 0;
    // The speed acts as the seconds needed to cross the window's width, so a larger value moves
    // slower: width 960 and speed 3 give 320 points a second, and a 480 point path takes 1.5.
    return start.distance(end) / (width / speed);
}

void EngineUtility::removeCacheForPng(const std::string& name) {
    engine::TextureCache::getInstance()->removeTextureForKey(name + ".png");
}

void EngineUtility::removeCacheForPlist(const std::string& name) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(name + ".plist");
    engine::TextureCache::getInstance()->removeTextureForKey(name + ".png");
}

engine::Color3B EngineUtility::charToColor(std::string_view text) {
    // Parsed by hand: sscanf's overflow is undefined and the text need not be zero-terminated.
    auto hex = [&](std::size_t at) { return at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at])); };
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // The prefix is skipped only when a hex digit follows it; otherwise its "0" is read as the
    // whole number and the result is black.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') && hex(i + 2)) i += 2;
    if (!hex(i)) return engine::Color3B::black();
    std::uint32_t bits = 0;
    // Stops at the first non-hex character and ignores the rest. "FF8000" gives (255, 128, 0),
    // while the short "F80" is 0x000F80 and gives (0, 15, 128), not a doubled-digit colour.
    for (; hex(i); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::uint32_t digit = std::isdigit(c) ? c - '0' : static_cast<std::uint32_t>(std::toupper(c) - 'A' + 10);
        // Saturates like strtoul once the value no longer fits.
        bits = bits > 0x0FFFFFFFu ? 0xFFFFFFFFu : bits * 16 + digit;
    }
    // A minus sign wraps modulo 2^32, so "-1" becomes 0xFFFFFFFF and reads as white.
    if (negative) bits = 0u - bits;
    return {static_cast<unsigned char>((bits >> 16) & 0xFF), static_cast<unsigned char>((bits >> 8) & 0xFF),
            static_cast<unsigned char>(bits & 0xFF)};
}

engine::ControlButton* EngineUtility::frameButton(const std::string& frameName) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) {
        engine::log(engine::LogLevel::Error, "no frame \"%s\" for a button", frameName.c_str());
        return nullptr;
    }
    engine::ControlButton* button = engine::ControlButton::create(engine::Scale9Sprite::createWithSpriteFrame(frame));
    // If the button could not be created, null is returned here too, but without a log line.
    if (button) button->setPreferredSize(frame->getOriginalSize());
    return button;
}

void EngineUtility::placeBeside(engine::Node* tip, const engine::Size& owner, bool toRight) {
    if (!tip) return;
    // Needed so that the anchor set next counts for the position.
    tip->ignoreAnchorPointForPosition(false);
    // The position is in the owner's own space, so the tip has to be its child. For an owner 100
    // wide, the tip's left edge sits at x = 100, or its right edge at x = 0.
    tip->setAnchorPoint(engine::Point(toRight ? 0.0f : 1.0f, 0));
    tip->setPosition(engine::Point(toRight ? owner.width : 0.0f, 0));
}
