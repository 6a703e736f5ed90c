// Layout loaders of the picture kinds: sprites, nine-patches, progress timers, particles and draw nodes.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// "spriteFrame" / "file" (applied first), "textureRect", "flipX", "flipY", "blendFunc".
class SpriteLoader : public LoaderFactory<SpriteLoader, NodeLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
    bool appliesFirst(const std::string& name) const override;
};

// "spriteFrame" / "file" (applied first), "capInsets", "preferredSize".
class Scale9SpriteLoader : public LoaderFactory<Scale9SpriteLoader, NodeLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
    bool appliesFirst(const std::string& name) const override;
};

// "spriteFrame" / "file" (the sprite shown; applied first), "type", "midpoint", "barChangeRate",
// "percentage", "reverseDirection".
class ProgressTimerLoader : public LoaderFactory<ProgressTimerLoader, NodeLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
    bool appliesFirst(const std::string& name) const override;
};

// "plistFile" (applied first), "positionType", "duration", "totalParticles", "emissionRate",
// "autoRemoveOnFinish".
class ParticleSystemLoader : public LoaderFactory<ParticleSystemLoader, NodeLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
    bool appliesFirst(const std::string& name) const override;
};

// The node properties only: code draws into it.
class DrawNodeLoader : public LoaderFactory<DrawNodeLoader, NodeLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

}  // namespace engine
