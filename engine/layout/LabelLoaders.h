// Layout loaders of the label kinds: TTF, character-map and bitmap-font labels.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// "string", "fontName", "fontSize", "dimensions", "horizontalAlignment", "verticalAlignment",
// "fontColor"; the sprite properties of a TTF label are not taken.
class LabelTTFLoader : public LoaderFactory<LabelTTFLoader, NodeLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
};

// "charMapFile" with "itemWidth", "itemHeight" and "startChar" (read together, applied first),
// "string".
class LabelAtlasLoader : public LoaderFactory<LabelAtlasLoader, NodeLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
    bool appliesFirst(const std::string& name) const override;
};

// "fntFile" (applied first), "string", "width", "alignment".
class LabelBMFontLoader : public LoaderFactory<LabelBMFontLoader, NodeLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
    bool appliesFirst(const std::string& name) const override;
};

}  // namespace engine
