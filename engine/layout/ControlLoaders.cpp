// Controls read from layouts: per-state button settings, menu items and their handlers, text entry.
#include "engine/layout/ControlLoaders.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutValues.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/TextFieldTTF.h"

namespace engine {

using namespace layoutvalues;

namespace {

// Shared by each yes-or-no property in these loaders as the expected-value text handed to
// badValue, so their reports read alike.
constexpr const char* kBool = "true or false";

// Turns an object key of a "...ForState" property into a control state. Only the four single-bit
// states are accepted, so a combination such as "3" is refused, as are longer keys. On false the
// state argument is left as it was, and the caller must not use it.
bool readState(const std::string& key, ControlState& state) {
    if (key == "1" || key == "2" || key == "4" || key == "8") {
        // The key is known to be one digit here, so subtracting '0' gives its number: "4" becomes
        // '4' - '0' = 4.
        state = static_cast<ControlState>(key[0] - '0');
        return true;
    }
    return false;
}

}  // namespace

// Menu

Node* MenuLoader::createNode(Node*, LayoutReader*) {
    Menu* menu = Menu::create();
    // Sets the origin explicitly, whatever position create gave the menu, so that a layout which
    // names no position leaves it at 0, 0.
    if (menu) menu->setPosition(0, 0);
    return menu;
}

bool MenuLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                              LayoutReader* reader) {
    auto* menu = dynamic_cast<Menu*>(node);
    // A node that is not a Menu still gets the properties common to layers. The same pattern opens
    // the other property handlers here: a failed cast hands the property to the base loader
    // instead of dropping it.
    if (!menu) return LayerLoader::onHandleProp(node, parent, name, value, reader);
    int i = 0;
    bool b = false;
    if (name == "handlerPriority") {
        if (!readInt(value, i)) return badValue(reader, name, "a whole number");
        menu->setHandlerPriority(i);
    } else if (name == "enabled") {
        if (!readBool(value, b)) return badValue(reader, name, kBool);
        menu->setEnabled(b);
    } else {
        return LayerLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

// MenuItem

bool MenuItemLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                  LayoutReader* reader) {
    auto* item = dynamic_cast<MenuItem*>(node);
    // Only "enabled" belongs to this level. The loaders for sprite, label and toggle items end
    // their own chains here, so a name handled here works for them too, and the rest goes on to
    // NodeLoader.
    if (!item || name != "enabled") return NodeLoader::onHandleProp(node, parent, name, value, reader);
    bool b = false;
    if (!readBool(value, b)) return badValue(reader, name, kBool);
    item->setEnabled(b);
    return true;
}

// Connects the item to the target and selector it calls. False means nothing was attached because
// the node is no menu item.
bool MenuItemLoader::onHandleMenuHandler(Node* node, Ref* target, SEL_MenuHandler handler) {
    auto* item = dynamic_cast<MenuItem*>(node);
    if (!item) return false;
    item->setTarget(target, handler);
    return true;
}

// MenuItemSprite and MenuItemImage

Node* MenuItemSpriteLoader::createNode(Node*, LayoutReader*) { return createAutoreleased<MenuItemSprite>(); }

// The six picture properties of a sprite item. onHandleProp uses the same list to decide what it
// handles itself, so a name added here must also fit the prefix tests there: one that starts with
// neither "normal" nor "selected" sets the disabled image.
bool MenuItemSpriteLoader::appliesFirst(const std::string& name) const {
    return name == "normalSpriteFrame" || name == "selectedSpriteFrame" || name == "disabledSpriteFrame" ||
           name == "normalFile" || name == "selectedFile" || name == "disabledFile";
}

bool MenuItemSpriteLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                        LayoutReader* reader) {
    auto* item = dynamic_cast<MenuItemSprite*>(node);
    if (!item || !appliesFirst(name)) return MenuItemLoader::onHandleProp(node, parent, name, value, reader);
    // The one call covers both spellings, the sprite frame names and the file names; pictureProp
    // gets the property name along with the value. A null frame leaves the item's picture for that
    // state unchanged.
    SpriteFrame* frame = pictureProp(reader, name, value);
    Sprite* picture = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    if (!picture) return true;  // reported
    // The prefix alone picks the state: the first 6 characters of "normalFile" and
    // "normalSpriteFrame" are both "normal", and 8 characters are compared for "selected". The
    // last branch can assume "disabled" because appliesFirst let only the six names through.
    if (name.compare(0, 6, "normal") == 0) item->setNormalImage(picture);
    else if (name.compare(0, 8, "selected") == 0) item->setSelectedImage(picture);
    else item->setDisabledImage(picture);
    return true;
}

Node* MenuItemImageLoader::createNode(Node*, LayoutReader*) { return MenuItemImage::create(); }

// MenuItemLabel

Node* MenuItemLabelLoader::createNode(Node*, LayoutReader*) { return createAutoreleased<MenuItemLabel>(); }

// Text properties act on the item's label, made on demand, so they work in any order: "fontSize"
// before "string" creates the label and sizes it, and "string" then fills the same one.
bool MenuItemLabelLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                       LayoutReader* reader) {
    auto* item = dynamic_cast<MenuItemLabel*>(node);
    if (!item) return MenuItemLoader::onHandleProp(node, parent, name, value, reader);
    // The text properties make a TTF label when the item has none yet.
    auto ttf = [item]() {
        // An existing label is kept whatever its type. The cast then gives null for one that is
        // not a LabelTTF, which is why the font branches test the result before they use it.
        if (!item->getLabel()) item->setLabel(LabelTTF::create());
        return dynamic_cast<LabelTTF*>(item->getLabel());
    };
    std::string text;
    float f = 0;
    Color3B c;
    if (name == "string") {
        if (!readString(value, text)) return badValue(reader, name, "a text");
        // Called only for its side effect: the item must have a label before setString. The text
        // itself goes through the item and not the label, so any type of label will do.
        ttf();
        item->setString(text);
    } else if (name == "fontName") {
        if (!readText(value, text)) return badValue(reader, name, "a font name");
        if (LabelTTF* label = ttf()) label->setFontName(text);
        // The font was changed on the label directly, behind the item's back, so the item's own
        // size has to be copied from it again. The "fontSize" branch does the same.
        item->setContentSize(item->getLabel()->getContentSize());
    } else if (name == "fontSize") {
        // Zero is accepted; only negative sizes and values that are not numbers are reported.
        if (!readNumber(value, f) || f < 0) return badValue(reader, name, "a size in points");
        if (LabelTTF* label = ttf()) label->setFontSize(f);
        item->setContentSize(item->getLabel()->getContentSize());
    } else if (name == "disabledColor") {
        if (!readColor3(value, c)) return badValue(reader, name, "[r, g, b]");
        item->setDisabledColor(c);
    } else {
        return MenuItemLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

// The first child becomes the item's label, which lets a layout use some other node than a TTF
// label. As children come after properties, it takes over from a label the text properties made.
// Children from index 1 on are added in the ordinary way.
void MenuItemLabelLoader::onAddChild(Node* node, Node* child, std::size_t index, LayoutReader* reader) {
    auto* item = dynamic_cast<MenuItemLabel*>(node);
    if (item && index == 0) item->setLabel(child);
    else MenuItemLoader::onAddChild(node, child, index, reader);
}

// MenuItemToggle

Node* MenuItemToggleLoader::createNode(Node*, LayoutReader*) { return MenuItemToggle::create(); }

bool MenuItemToggleLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                        LayoutReader* reader) {
    if (!dynamic_cast<MenuItemToggle*>(node) || name != "selectedIndex")
        return MenuItemLoader::onHandleProp(node, parent, name, value, reader);
    // Applied as the sub-items come (they are the children, read after the properties).
    int i = 0;
    // Only checks the value, and the number read is dropped. The toggle has no sub-items at this
    // point, so onAddChild looks the property up again when there is something to select.
    if (!readInt(value, i) || i < 0) return badValue(reader, name, "a sub-item index");
    return true;
}

// Children that are menu items become the toggle's sub-items instead of plain children. Anything
// else is reported, if there is a reader, and still added as an ordinary child.
void MenuItemToggleLoader::onAddChild(Node* node, Node* child, std::size_t index, LayoutReader* reader) {
    auto* toggle = dynamic_cast<MenuItemToggle*>(node);
    auto* item = dynamic_cast<MenuItem*>(child);
    if (!toggle || !item) {
        if (toggle && reader) reader->reportError("a sub-item of a toggle is not a menu item");
        MenuItemLoader::onAddChild(node, child, index, reader);
        return;
    }
    // Must come before setSelectedIndex below, which refers to the sub-item just added.
    toggle->addSubItem(item);
    int selected = 0;
    // The choice is made when the matching child arrives: with "selectedIndex" 2, children 0 and 1
    // are added without selecting, and child 2 is selected as soon as it is in. An index beyond
    // the last child never matches, so the toggle keeps its initial selection, as it does without
    // the property. The check for a negative number must precede the cast to an unsigned type.
    if (const Json* v = reader ? reader->findProp("selectedIndex") : nullptr;
        v && readInt(*v, selected) && selected >= 0 && static_cast<std::size_t>(selected) == index)
        toggle->setSelectedIndex(static_cast<unsigned int>(index));
}

// ControlButton

Node* ControlButtonLoader::createNode(Node*, LayoutReader*) { return ControlButton::create(); }

bool ControlButtonLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                       LayoutReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (!button) return LayerLoader::onHandleProp(node, parent, name, value, reader);

    // One setting for one state: the plain names set the normal state's, the "...ForState" names take an
    // object keyed by state number.
    using Apply = std::function<bool(const Json&, ControlState)>;
    // Tries one base name against the current property. False means the name is not this
    // setting's, so the caller goes on to the next one; true means it was dealt with, even when
    // the value was bad and only reported. For example "titleForState" with {"1": "Play", "2":
    // "Go"} calls apply twice, for states 1 and 2, while "title" calls it once for the normal
    // state.
    auto perState = [&](const char* base, const char* expected, const Apply& apply) -> bool {
        if (name == base) {
            if (!apply(value, kControlStateNormal)) badValue(reader, name, expected);
            return true;
        }
        if (name != std::string(base) + "ForState") return false;
        if (!value.is_object()) return badValue(reader, name, "an object keyed by state (\"1\", \"2\", \"4\", \"8\")");
        for (auto it = value.begin(); it != value.end(); ++it) {
            ControlState state = 0;
            if (!readState(it.key(), state)) {
                // The report names the exact entry, as in "titleForState.3", and the loop carries
                // on with the remaining keys.
                badValue(reader, name + "." + it.key(), "a state key \"1\", \"2\", \"4\" or \"8\"");
                continue;
            }
            if (!apply(it.value(), state)) badValue(reader, name + "." + it.key(), expected);
            // Once the reader holds an error the remaining states are not applied. Without a
            // reader the loop runs through all entries.
            if (reader && reader->hasReportedError()) break;
        }
        return true;
    };
    // Builds the apply function for the two background settings, which differ only in how the
    // frame is looked up. frameName is captured by value because it is a parameter of this outer
    // lambda and is gone by the time the returned one runs; the rest refers to variables of
    // onHandleProp, which are still alive then.
    auto background = [&](bool frameName) {
        return [&, frameName](const Json& v, ControlState state) {
            SpriteFrame* frame = frameName ? spriteFrameProp(reader, name, v) : pictureFileProp(reader, name, v);
            if (frame) button->setBackgroundSpriteFrameForState(frame, state);
            // Returns true even without a frame, so that perState does not add a second report for
            // the same value.
            return true;  // a bad name was reported already
        };
    };
    std::string text;
    float f = 0;
    Color3B c;
    // The || chain stops at the first setting that claims the name, so at most one of them acts on
    // a property. The lambdas share text, f and c as scratch space, which works because each fills
    // its variable just before using it.
    if (perState("title", "a text",
                 [&](const Json& v, ControlState s) {
                     if (!readString(v, text)) return false;
                     button->setTitleForState(text, s);
                     return true;
                 }) ||
        perState("titleColor", "[r, g, b]",
                 [&](const Json& v, ControlState s) {
                     if (!readColor3(v, c)) return false;
                     button->setTitleColorForState(c, s);
                     return true;
                 }) ||
        perState("titleTTF", "a font name",
                 [&](const Json& v, ControlState s) {
                     if (!readText(v, text)) return false;
                     button->setTitleTTFForState(text, s);
                     return true;
                 }) ||
        perState("titleTTFSize", "a size in points",
                 [&](const Json& v, ControlState s) {
                     // Returning false leaves the reporting to perState, which knows whether to
                     // name the plain property or one state's entry.
                     if (!readNumber(v, f) || f < 0) return false;
                     button->setTitleTTFSizeForState(f, s);
                     return true;
                 }) ||
        perState("backgroundSpriteFrame", "a sprite frame name", background(true)) ||
        perState("backgroundFile", "a picture file name", background(false)))
        return true;

    // From here on come the settings that do not depend on a state.
    Size s;
    Point p;
    bool b = false;
    if (name == "preferredSize") {
        if (!readSize(value, s)) return badValue(reader, name, "[width, height]");
        button->setPreferredSize(s);
    } else if (name == "labelAnchorPoint") {
        if (!readPoint(value, p)) return badValue(reader, name, "[x, y]");
        button->setLabelAnchorPoint(p);
    } else if (name == "margins") {
        // The pair is read as a point, x for the horizontal margin and y for the vertical: [10, 5]
        // gives 10 and 5. Either one being negative rejects both.
        if (!readPoint(value, p) || p.x < 0 || p.y < 0) return badValue(reader, name, "[horizontal, vertical]");
        button->setMargins(p.x, p.y);
    } else if (name == "zoomOnTouchDown" || name == "adjustBackgroundImage" || name == "enabled" ||
               name == "selected") {
        if (!readBool(value, b)) return badValue(reader, name, kBool);
        // The four flags share one read and check. The final else stands for "selected", so a flag
        // added to the condition above needs its own test before it.
        if (name == "zoomOnTouchDown") button->setZoomOnTouchDown(b);
        else if (name == "adjustBackgroundImage") button->setAdjustBackgroundImage(b);
        else if (name == "enabled") button->setEnabled(b);
        else button->setSelected(b);
    } else {
        return LayerLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

// Casts to Control and not to ControlButton, so it serves other controls too. The events mask is
// passed on as given; false means the node is no control and nothing was registered.
bool ControlButtonLoader::onHandleControlHandler(Node* node, Ref* target, SEL_CCControlHandler handler,
                                                 ControlEvent events) {
    auto* control = dynamic_cast<Control*>(node);
    if (!control) return false;
    control->addTargetWithActionForControlEvents(target, handler, events);
    return true;
}

// EditBox

Node* EditBoxLoader::createNode(Node*, LayoutReader*) {
    // An empty background until "backgroundSpriteFrame" gives one.
    return EditBox::create(Size(200, 40), Scale9Sprite::create());
}

bool EditBoxLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                 LayoutReader* reader) {
    auto* box = dynamic_cast<EditBox*>(node);
    // The edit box handles its own names first and leaves the others to the button loader, which
    // is how "backgroundSpriteFrame" reaches it.
    if (!box) return ControlButtonLoader::onHandleProp(node, parent, name, value, reader);
    std::string text;
    float f = 0;
    int i = 0;
    Color3B c;
    Size s;
    // Has to be caught here, before the fallback at the end, or the base loaders would get the
    // name instead.
    if (name == "contentSize") {
        // The box's size in a layout is its preferred size; its content size follows from it.
        if (!readSize(value, s)) return badValue(reader, name, "[width, height]");
        box->setPreferredSize(s);
    } else if (name == "text" || name == "placeholder") {
        if (!readString(value, text)) return badValue(reader, name, "a text");
        if (name == "text") box->setText(text);
        else box->setPlaceHolder(text);
    } else if (name == "fontName") {
        if (!readText(value, text)) return badValue(reader, name, "a font name");
        box->setFontName(text);
    } else if (name == "fontSize") {
        if (!readNumber(value, f) || f < 0) return badValue(reader, name, "a size in points");
        box->setFontSize(f);
    } else if (name == "fontColor" || name == "placeholderFontColor") {
        if (!readColor3(value, c)) return badValue(reader, name, "[r, g, b]");
        if (name == "fontColor") box->setFontColor(c);
        else box->setPlaceholderFontColor(c);
    } else if (name == "maxLength") {
        if (!readInt(value, i)) return badValue(reader, name, "a number of characters (0: no limit)");
        box->setMaxLength(i);
    } else if (name == "inputMode") {
        // A whole number from 0 to 8 is cast directly, so 7 and 8 pass although the table below
        // has no names for them. A number outside that range, such as 9, is not cast and goes on
        // to the name lookup.
        EditBoxInputMode mode = EditBoxInputMode::Any;
        // Older layouts give raw values (7, 8), kept as given.
        if (readInt(value, i) && i >= 0 && i <= 8) mode = static_cast<EditBoxInputMode>(i);
        else if (!readChoice(value,
                             {{"any", EditBoxInputMode::Any},
                              {"emailAddress", EditBoxInputMode::EmailAddress},
                              {"numeric", EditBoxInputMode::Numeric},
                              {"phoneNumber", EditBoxInputMode::PhoneNumber},
                              {"url", EditBoxInputMode::Url},
                              {"decimal", EditBoxInputMode::Decimal},
                              {"singleLine", EditBoxInputMode::SingleLine}},
                             mode))
            return badValue(reader, name, "an input mode name or 0 to 8");
        box->setInputMode(mode);
    } else if (name == "inputFlag") {
        // This first value never reaches the box by itself: a failed lookup returns before
        // setInputFlag, so an unknown name leaves the flag as it was. The return type below works
        // the same way.
        EditBoxInputFlag flag = EditBoxInputFlag::InitialCapsAllCharacters;
        if (!readChoice(value,
                        {{"password", EditBoxInputFlag::Password},
                         {"sensitive", EditBoxInputFlag::Sensitive},
                         {"initialCapsWord", EditBoxInputFlag::InitialCapsWord},
                         {"initialCapsSentence", EditBoxInputFlag::InitialCapsSentence},
                         {"initialCapsAllCharacters", EditBoxInputFlag::InitialCapsAllCharacters}},
                        flag))
            return badValue(reader, name, "an input flag name");
        box->setInputFlag(flag);
    } else if (name == "returnType") {
        KeyboardReturnType type = KeyboardReturnType::Default;
        if (!readChoice(value,
                        {{"default", KeyboardReturnType::Default},
                         {"done", KeyboardReturnType::Done},
                         {"send", KeyboardReturnType::Send},
                         {"search", KeyboardReturnType::Search},
                         {"go", KeyboardReturnType::Go}},
                        type))
            return badValue(reader, name, "\"default\", \"done\", \"send\", \"search\" or \"go\"");
        box->setReturnType(type);
    } else {
        return ControlButtonLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

// TextFieldTTF

Node* TextFieldTTFLoader::createNode(Node*, LayoutReader*) {
    // Gives the field a usable font and size from the start; the placeholder text is filled in
    // later by onHandleProp.
    return TextFieldTTF::textFieldWithPlaceHolder("", "Helvetica", 12);
}

// Adds only the two placeholder properties. Everything else, the text and font among them, is left
// to the label loader.
bool TextFieldTTFLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                      LayoutReader* reader) {
    auto* field = dynamic_cast<TextFieldTTF*>(node);
    if (!field) return LabelTTFLoader::onHandleProp(node, parent, name, value, reader);
    std::string text;
    Color3B c;
    if (name == "placeholder") {
        if (!readString(value, text)) return badValue(reader, name, "a text");
        field->setPlaceHolder(text);
    } else if (name == "placeholderColor") {
        if (!readColor3(value, c)) return badValue(reader, name, "[r, g, b]");
        field->setColorSpaceHolder(c);
    } else {
        return LabelTTFLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

}  // namespace engine
