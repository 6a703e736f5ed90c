// The oldest registration form, built in code: account, password twice and phone number.
#include "login/RegisterLayer.h"

#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/HttpClient.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "net/JsonDictCodec.h"
#include "net/Transaction.h"

// Builds a form of four edit boxes and a button, and posts what was typed. init gives each box its
// Box value as child tag, box finds it again by that tag, and registerAction reads the texts,
// compares the passwords and sends the request. The reply ends in onHttpRequestCompleted, which
// changes nothing on the form.
RegisterLayer* RegisterLayer::create() { return engine::createAutoreleased<RegisterLayer>(); }

bool RegisterLayer::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    struct Row {
        Box tag;
        const char* placeholder;
        float y;
    };
    // Each height is a fraction of the window's, from the top row down: in a window 640 high the
    // rows stand at 512, 416, 320 and 224.
    for (const Row& row : {Row{kAccount, "zh", 0.8f}, Row{kPassword, "mm", 0.65f}, Row{kPasswordAgain, "mm", 0.5f},
                           Row{kPhone, "sj", 0.35f}}) {
        engine::Scale9Sprite* back = engine::Scale9Sprite::create("select2.png", engine::Rect(0, 0, 30, 30));
        // A second picture stands in when the first cannot be loaded. With neither, the row is
        // left out and the rest of the form is still built.
        if (!back) back = engine::Scale9Sprite::create("empty.png");
        engine::EditBox* field =
            back ? engine::EditBox::create(engine::Size(size.width * 0.4f, size.height * 0.1f), back) : nullptr;
        if (!field) continue;
        field->setPosition(engine::Point(size.width * 0.5f, size.height * row.y));
        field->setFontColor(engine::Color3B(0, 0, 0));
        field->setPlaceHolder(row.placeholder);
        field->setMaxLength(18);
        field->setReturnType(engine::KeyboardReturnType::Done);
        // Both password rows hide their input. The account row keeps the edit box's default mode.
        if (row.tag == kPassword || row.tag == kPasswordAgain) {
            field->setInputMode(engine::EditBoxInputMode::SingleLine);
            field->setInputFlag(engine::EditBoxInputFlag::Password);
        } else if (row.tag == kPhone) {
            field->setInputMode(engine::EditBoxInputMode::PhoneNumber);
        }
        field->setDelegate(this);
        // The tag is what box looks for, so it has to stay the row's Box value.
        addChild(field, 0, row.tag);
    }
    engine::LabelTTF* text = engine::LabelTTF::create("zc", "Helvetica", 24);
    // The result of registerAction is dropped here, so a press that sends nothing looks like one
    // that does.
    engine::MenuItemLabel* item = engine::MenuItemLabel::create(text, [this](engine::Ref*) { registerAction(); });
    item->setPosition(engine::Point(size.width * 0.5f, size.height * 0.2f));
    engine::Menu* menu = engine::Menu::create(item);
    // With the menu at the origin, the item's position counts from the layer's own corner.
    menu->setPosition(engine::Point(0, 0));
    addChild(menu);
    return true;
}

// Null when the row was left out, or when the child with that tag is no edit box.
engine::EditBox* RegisterLayer::box(Box tag) const { return dynamic_cast<engine::EditBox*>(getChildByTag(tag)); }

bool RegisterLayer::registerAction() {
    // A row that was left out reads as an empty text, so the code below needs no null checks.
    auto text = [this](Box tag) {
        engine::EditBox* field = box(tag);
        return field ? field->getText() : std::string();
    };
    // Compared before the setting is read: differing passwords end the call without a log line, a
    // missing address with one.
    if (text(kPassword) != text(kPasswordAgain)) return false;
    const std::string server = engine::UserDefault::getInstance()->getStringForKey(kServerSetting);
    if (server.empty()) {
        engine::log(engine::LogLevel::Warn, "registration: no \"registerServer\" setting, nothing sent");
        return false;
    }
    engine::RefPtr<engine::Dictionary> params(engine::Dictionary::create());
    params->setObject(engine::String::create(text(kAccount)), "n");
    params->setObject(engine::String::create(text(kPhone)), "p");
    params->setObject(engine::String::create(text(kPassword)), "pw");
    // A typed "&" or "=" would break up the form body, so the JSON is kept apart here and encoded
    // when it is joined on after "json=".
    const std::string json = JsonDictCodec::serializeDictionary(params.get());
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setRequestType(engine::HttpRequest::Type::Post);
    request->setUrl(server + kPath);
    // The JSON text is form-encoded, as every game request's is.
    request->setRequestData("fn=registed&json=" + Transaction::formEncode(json));
    request->setTag("Register");
    request->setResponseCallback(this, [this](engine::HttpResponse* response) {
        onHttpRequestCompleted(engine::HttpClient::getInstance(), response);
    });
    engine::HttpClient::getInstance()->send(request);
    // True means the request was handed to the client; whether the server took the registration is
    // not known yet.
    return true;
}

void RegisterLayer::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response) return;
    // Read and not used: the form shows nothing.
    (void)response->getResponseCode();
    (void)response->getHttpRequest();
    (void)response->getResponseData();
}
