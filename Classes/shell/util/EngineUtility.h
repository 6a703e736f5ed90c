// Conversions between engine types, isometric tile maths, colours, the random walk action and tip placement.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class ControlButton;
class Node;
class Dictionary;
}  // namespace engine

class EngineUtility : public engine::Ref {
public:
    EngineUtility() = delete;

    // {"x": "%f", "y": "%f"} as an autoreleased dictionary.
    static engine::Dictionary* pointToObject(const engine::Point& point);
    // The float values of "x" and "y"; (0, 0) for no dictionary.
    static engine::Point objectToPoint(const engine::Dictionary* object);
    // One of "nplayer05", "nplayer06", "nplayer09", "nplayer11" from the engine's random source.
    static std::string swicthRandAction();
    // Tile coordinates of a point on an isometric map whose left corner is (origin.x, origin.y + height / 2).
    static engine::Point getTiled(const engine::Size& tileSize, const engine::Size& mapSize,
                                  const engine::Rect& mapRect, const engine::Point& point);
    // Position of a tile on an isometric map whose top corner is the origin.
    static engine::Point reviseItemPosition(const engine::Size& tileSize, const engine::Point& origin,
                                            const engine::Point& tile);
    // Duration of a move: distance / (window width / speed); 0 when the width or the speed is not
    // positive, where the division would give an endless or undefined move.
    static float MoveSpeedForStartPoint(const engine::Point& start, const engine::Point& end, float speed);
    // Drops the cached texture of the picture "<name>.png".
    static void removeCacheForPng(const std::string& name);
    // Drops the sheet "<name>.plist": its sprite frames, then its texture "<name>.png".
    static void removeCacheForPlist(const std::string& name);
    // Reads the text as sscanf "%X" would (blanks and "0x" allowed): bits 16-23 red, 8-15 green,
    // 0-7 blue; black when the text holds no hexadecimal number.
    static engine::Color3B charToColor(std::string_view text);
    // An autoreleased button whose background is the frame of the sprite-frame cache, stretched to the
    // frame's own size; null (logged) when the cache has no such frame.
    static engine::ControlButton* frameButton(const std::string& frameName);
    // Puts a tip child beside its owner of that size, its bottom on the owner's: to the right or the left.
    static void placeBeside(engine::Node* tip, const engine::Size& owner, bool toRight);
};
