// Layout loaders of the controls: menus and menu items, control buttons, edit boxes and text fields.
#pragma once

#include "engine/layout/LabelLoaders.h"
#include "engine/layout/NodeLoader.h"

namespace engine {

// "handlerPriority", "enabled"; and the layer properties. Like any node it sits where "position" says
// (the origin by default), not at the window's centre as Menu::create puts it.
class MenuLoader : public LoaderFactory<MenuLoader, LayerLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
};

// "enabled"; the menu handler becomes the item's target.
class MenuItemLoader : public NodeLoader {
public:
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
    bool onHandleMenuHandler(Node* node, Ref* target, SEL_MenuHandler handler) override;
};

// "normalSpriteFrame", "selectedSpriteFrame", "disabledSpriteFrame" (frames of the sprite-frame cache)
// or "normalFile", "selectedFile", "disabledFile" (picture files), applied first.
class MenuItemSpriteLoader : public LoaderFactory<MenuItemSpriteLoader, MenuItemLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
    bool appliesFirst(const std::string& name) const override;
};

class MenuItemImageLoader : public LoaderFactory<MenuItemImageLoader, MenuItemSpriteLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

// The label is the first child (a LabelTTF, LabelAtlas or LabelBMFont entry) or, without children, a TTF
// label made from "string", "fontName" and "fontSize"; "disabledColor".
class MenuItemLabelLoader : public LoaderFactory<MenuItemLabelLoader, MenuItemLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
    void onAddChild(Node* node, Node* child, std::size_t index, LayoutReader* reader) override;
};

// The children are the sub-items, in order; "selectedIndex".
class MenuItemToggleLoader : public LoaderFactory<MenuItemToggleLoader, MenuItemLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
    void onAddChild(Node* node, Node* child, std::size_t index, LayoutReader* reader) override;
};

// "title", "titleColor", "titleTTF", "titleTTFSize", "backgroundSpriteFrame" / "backgroundFile" (the
// normal state's), the same per state as objects keyed by state number ("titleForState": {"1": "OK",
// "2": "OK!"}, "backgroundSpriteFrameForState", ...), "preferredSize", "labelAnchorPoint",
// "zoomOnTouchDown", "adjustBackgroundImage", "margins", "enabled", "selected"; and the layer
// properties. Control handlers are added as targets for the entry's events.
class ControlButtonLoader : public LoaderFactory<ControlButtonLoader, LayerLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
    bool onHandleControlHandler(Node* node, Ref* target, SEL_CCControlHandler handler, ControlEvent events) override;
};

// "text", "placeholder", "fontName", "fontSize", "fontColor", "placeholderFontColor", "maxLength",
// "inputMode", "inputFlag", "returnType"; the box's size is its "preferredSize" (also "contentSize"),
// its background "backgroundSpriteFrame"; and the control button's.
class EditBoxLoader : public LoaderFactory<EditBoxLoader, ControlButtonLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
};

// "placeholder", "placeholderColor"; "string" is the entered text; and the TTF label's.
class TextFieldTTFLoader : public LoaderFactory<TextFieldTTFLoader, LabelTTFLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
};

}  // namespace engine
