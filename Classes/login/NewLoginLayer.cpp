// The older account form: a login mode and a registration mode that slide in and out.
#include "login/NewLoginLayer.h"

#include <string_view>

#include "data/LoginTran.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/actions/Actions.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "login/CreateRoleSexLayer.h"
#include "login/LoginNotifications.h"
#include "net/Transaction.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RetinaTools.h"
#include "shell/sound/SoundEffects.h"

namespace {

// Runs an account form whose typed values rest in labels between edits. When the layout is loaded,
// onNodeLoaded fills the form from the saved credentials and lays an edit box over each field; the
// editing callbacks then move each value from label to box and back. The password is the
// exception: its label holds masks and m_password the real text. Login and registration send these
// values and keep a copy, which loginComplete saves once the server has accepted. The login and
// registration modes share one set of nodes and differ in what is shown and enabled.
constexpr const char* kSheets[] = {"wineicon.plist",  "sceneui.plist",    "PersonHeadImage.plist",
                                   "xvgk2_2.plist",   "xvgk3_2.plist",    "xvgk4_2.plist",
                                   "xvgk5_2.plist",   "xvgk4.plist",      "xvgk5.plist",
                                   "nx5x.plist",      "nx4x.plist",       "nx3x.plist",
                                   "nx2x.plist",      "nx1x.plist",       "nx5s.plist",
                                   "nx4s.plist",      "nx3s.plist",       "nx2s.plist",
                                   "nx1s.plist",      "js.plist",         "PersonClothing.plist",
                                   "jiupuicon.plist", "wujianicon.plist", "11.plist",
                                   "14.plist",        "15.plist",         "bt.plist",
                                   "zhuangxiu.plist", "loading.plist"};

// One mask per character of the text.
std::string masked(std::string_view text) {
    std::string out;
    // Bytes of the form 10xxxxxx only continue a UTF-8 character, so they add no mask: "a密" is the
    // four bytes 61 E5 AF 86 and gives "**".
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) out += '*';
    return out;
}

// Accepts null because the nodes come from the layout by name, and a name the layout lacks leaves
// its member empty.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void enable(engine::ControlButton* button, bool on) {
    if (button) button->setEnabled(on);
}

}  // namespace

NewLoginLayer::NewLoginLayer() = default;

// Undoes the two registrations made in init, so that a later post does not reach a destroyed
// layer.
NewLoginLayer::~NewLoginLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

NewLoginLayer* NewLoginLayer::create() { return engine::createAutoreleased<NewLoginLayer>(); }

// The picture is centred in a plain layer first, and the form is then opened with that same layer.
// If the picture can't be created, the form is opened without it.
engine::Scene* NewLoginLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* back = engine::Sprite::create("barMain.jpg")) {
        back->setPosition(engine::Point(size.width / 2, size.height / 2));
        layer->addChild(back);
    }
    Global::openSubUI(kLayoutFile, kClassName, NewLoginLayerLoader::loader(), layer);
    return scene;
}

bool NewLoginLayer::init() {
    if (!engine::Layer::init()) return false;
    // Only a starting value: onNodeLoaded decides it again from the saved credentials.
    m_remember = false;
    m_agreement = false;
    auto* center = engine::NotificationCenter::getInstance();
    // Both notifications answer a request sent earlier: this one leads on to role creation, the
    // next one settles whether the sent credentials are saved.
    center->addObserver(this, callfuncO_selector(NewLoginLayer::notSetInfo), LoginNotifications::kNotSetInfo, nullptr);
    center->addObserver(this, callfuncO_selector(NewLoginLayer::loginComplete),
                        LoginNotifications::kStcLoginLoginComplete, nullptr);
    // On the main thread, where the frame cache lives.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The cache is shared, so these frames are not tied to this form and other layers can use them
    // by name.
    for (const char* sheet : kSheets) frames->addSpriteFramesWithFile(sheet);
    SoundEffects::create()->loadResoure();
    return true;
}

// buildInput adds each label to the parent of its field sprite, not to this layer, so both parents
// are searched. The result is null until the sprites are bound and buildInput has run, and every
// caller has to allow for that.
engine::LabelTTF* NewLoginLayer::labelAt(int tag) const {
    for (engine::Sprite* field : {m_zhSprite.get(), m_mmSprite.get()})
        if (field && field->getParent())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(field->getParent()->getChildByTag(tag))) return label;
    return nullptr;
}

// The label is the only store of the account. editBoxEditingDidBegin empties it, so the value is
// complete only while the account box is not being edited.
std::string NewLoginLayer::accountValue() const {
    engine::LabelTTF* label = labelAt(kAccountLabel);
    return label ? label->getString() : std::string();
}

// m_password is what gets sent, and the label is only its picture: "abc" is kept as typed and
// shown as "***". Without a label the password is still kept.
void NewLoginLayer::setPasswordValue(const std::string& password) {
    m_password = password;
    if (engine::LabelTTF* label = labelAt(kPasswordLabel)) label->setString(masked(password));
}

// The order matters: loginMode shows the tick from m_remember, so that is set first, and the
// labels exist only after buildInput, so the saved values are written last.
void NewLoginLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    const std::string account = SaveUserInfo::loadUser();
    const std::string password = SaveUserInfo::loadPassword();
    // Both parts are needed for the tick. With an account but no password saved, the account is
    // still filled in below, but the tick stays off.
    m_remember = !account.empty() && !password.empty();
    loginMode();
    buildInput();
    if (engine::LabelTTF* label = labelAt(kAccountLabel)) label->setString(account);
    setPasswordValue(password);
}

// Expects m_remember to be set already. It changes only visibility and enabling, so it can be
// called again at any time, as toLogin does when the form is off screen.
void NewLoginLayer::loginMode() {
    // The button of the current mode is disabled and the other one enabled, so the form can't be
    // switched to the mode it is already in.
    enable(m_toLoginButton.get(), false);
    enable(m_toRegisterButton.get(), true);
    for (engine::ControlButton* button : {m_loginButton.get(), m_autoLoginButton.get()}) {
        show(button, true);
        enable(button, true);
    }
    show(m_autoLoginSprite.get(), true);
    for (engine::ControlButton* button : {m_registerButton.get(), m_gsAreeButton.get(), m_areeButton.get()}) {
        show(button, false);
        enable(button, false);
    }
    show(m_autoLoginGG.get(), m_remember);
    // Only the tick is hidden. m_agreement keeps its value, and moveToRegister shows the tick
    // again from it.
    show(m_gsGG.get(), false);
}

void NewLoginLayer::moveToRegister() {
    for (engine::ControlButton* button : {m_loginButton.get(), m_autoLoginButton.get()}) {
        show(button, false);
        enable(button, false);
    }
    show(m_autoLoginSprite.get(), false);
    for (engine::ControlButton* button : {m_registerButton.get(), m_gsAreeButton.get(), m_areeButton.get()}) {
        show(button, true);
        enable(button, true);
    }
    show(m_gsGG.get(), m_agreement);
    show(m_autoLoginGG.get(), false);
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    // The nodes were switched above, so the form comes in already in its new mode. On a 960 wide
    // screen it jumps to (960, 0) and slides to (0, 0) in half a second.
    setPosition(engine::Point(size.width, 0));
    runAction(engine::MoveTo::create(0.5f, engine::Point(0, 0)));
}

// Needs all three sprites and otherwise builds nothing, which leaves labelAt returning null. Boxes
// and labels are looked up by tag before they are made, so a second call adds no duplicates.
void NewLoginLayer::buildInput() {
    if (!m_zhSprite || !m_mmSprite || !m_bgSprite) return;
    // Puts the field sprites below the labels, which are added to the same parents with z 499 and
    // 999.
    for (engine::Sprite* field : {m_zhSprite.get(), m_mmSprite.get()}) field->setZOrder(0);
    // The boxes become children of this layer while the fields are placed relative to the
    // background, so the background's origin is added to each field's position.
    const engine::Rect back = m_bgSprite->boundingBox();
    const float accountHalfHeight = m_zhSprite->getContentSize().height / 2;
    struct Field {
        engine::Sprite* sprite;
        int boxTag;
        int labelTag;
        int labelZ;
    };
    for (const Field& f : {Field{m_zhSprite.get(), kAccountBox, kAccountLabel, 499},
                           Field{m_mmSprite.get(), kPasswordBox, kPasswordLabel, 999}}) {
        if (!getChildByTag(f.boxTag)) {
            // The second picture is a fallback for the first. If neither loads, the field gets no
            // box, but its label is still made and can show the saved value.
            engine::Scale9Sprite* frame = engine::Scale9Sprite::create("select1.png");
            if (!frame) frame = engine::Scale9Sprite::create("empty.png");
            if (engine::EditBox* box = frame ? engine::EditBox::create(f.sprite->getContentSize(), frame) : nullptr) {
                const engine::Rect field = f.sprite->boundingBox();
                // The position is the centre of the field. With the background at (100, 50), a
                // field at (40, 200) that is 300 wide and an account field 60 high, it is (100 +
                // 40 + 150, 50 + 200 + 30) = (290, 280). The account's half height serves both
                // fields.
                box->setPosition(engine::Point(back.origin.x + field.origin.x + field.size.width / 2,
                                               back.origin.y + field.origin.y + accountHalfHeight));
                box->setTag(f.boxTag);
                box->setFontColor(engine::Color3B(200, 200, 200));
                box->setMaxLength(18);
                box->setReturnType(engine::KeyboardReturnType::Done);
                if (f.boxTag == kPasswordBox) box->setInputFlag(engine::EditBoxInputFlag::Password);
                box->setDelegate(this);
                addChild(box, 0);
            }
        }
        engine::Node* holder = f.sprite->getParent();
        // The two tags differ, so both labels can live under one common parent without being taken
        // for each other.
        if (!holder || holder->getChildByTag(f.labelTag)) continue;
        engine::LabelTTF* label = engine::LabelTTF::create("", "Helvetica", RetinaTools::RetinaScale(28));
        // Anchored at the middle of its left edge, so longer text grows to the right and the start
        // stays in place.
        label->setAnchorPoint(engine::Point(0, 0.5f));
        // 0.48 instead of half the width leaves a small margin: for a centred sprite 300 wide at x
        // 200, the left edge is 50 and the text starts at 200 - 144 = 56.
        label->setPosition(engine::Point(f.sprite->getPositionX() - f.sprite->getContentSize().width * 0.48f,
                                         f.sprite->getPositionY()));
        label->setTag(f.labelTag);
        holder->addChild(label, f.labelZ);
    }
}

// Moves the value from the label into the box. The label is emptied so that its text does not show
// behind what is being typed.
void NewLoginLayer::editBoxEditingDidBegin(engine::EditBox* box) {
    if (!box) return;
    if (box->getTag() == kAccountBox) {
        if (engine::LabelTTF* label = labelAt(kAccountLabel)) {
            box->setText(label->getString());
            label->setString("");
        }
    } else if (box->getTag() == kPasswordBox) {
        // Taken from m_password because the label has only masks; copying the label would turn the
        // password into asterisks when the edit ends.
        box->setText(m_password);
        if (engine::LabelTTF* label = labelAt(kPasswordLabel)) label->setString("");
    }
}

// The reverse of editBoxEditingDidBegin: the value goes back to the label, and a password goes
// through setPasswordValue so that the clear text and the masks change together.
void NewLoginLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    if (!box) return;
    if (box->getTag() == kAccountBox) {
        if (engine::LabelTTF* label = labelAt(kAccountLabel)) label->setString(box->getText());
    } else if (box->getTag() == kPasswordBox) {
        setPasswordValue(box->getText());
    } else {
        return;
    }
    // Emptied because the label shows the value again, and the box text would otherwise lie over
    // it.
    box->setText("");
}

void NewLoginLayer::onLogin(engine::Ref*, engine::ControlEvent) {
    const std::string account = accountValue();
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(account), "code");
    params->setObject(engine::String::create(m_password), "password");
    // The login reply's handler keeps these for a new account; they are the ones sent.
    Global* hub = Global::instance();
    hub->accountName = account;
    hub->accountPassword = m_password;
    Transaction::send<LoginTran>(params, account, m_password);
    // With the tick on, nothing is saved yet. Copies are kept for loginComplete, since the fields
    // may be edited before the reply comes. With the tick off, the stored credentials are wiped at
    // once, whatever the server answers.
    if (m_remember) {
        m_rememberOnAccept = true;
        m_sentAccount = account;
        m_sentPassword = m_password;
    } else {
        m_rememberOnAccept = false;
        SaveUserInfo::saveUserAndPassword("", "");
    }
}

void NewLoginLayer::onRegister(engine::Ref*, engine::ControlEvent) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(accountValue()), "code");
    params->setObject(engine::String::create(m_password), "password");
    // Set without looking at m_remember: an accepted registration is saved even when the tick is
    // off.
    m_rememberOnAccept = true;
    m_sentAccount = accountValue();
    m_sentPassword = m_password;
    PlayerLogic::create()->registerUser(params);
}

void NewLoginLayer::loginComplete(engine::Ref* object) {
    // Without an object the server refused: nothing is remembered.
    if (object && m_rememberOnAccept) SaveUserInfo::saveUserAndPassword(m_sentAccount, m_sentPassword);
    // Cleared on acceptance and refusal alike, so one request saves at most once and a later
    // notification finds nothing waiting.
    m_rememberOnAccept = false;
    m_sentPassword.clear();
}

// Slides the form out to the right, switches it off screen and brings it in from the left, half a
// second each way. The mode buttons are changed before the slide, so a second tap can't start
// another one.
void NewLoginLayer::toLogin(engine::Ref*, engine::ControlEvent) {
    enable(m_toLoginButton.get(), false);
    enable(m_toRegisterButton.get(), true);
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    engine::RefPtr<NewLoginLayer> self(this);
    runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, engine::Point(size.width, 0)),
                                       engine::CallFunc::create([this, size] {
                                           // Runs between the two moves, when the form is one
                                           // screen width to the right, so neither the change of
                                           // buttons nor the jump to the left side is seen.
                                           loginMode();
                                           setPosition(engine::Point(-size.width, 0));
                                       }),
                                       engine::MoveTo::create(0.5f, engine::Point(0, 0))));
}

// Answers with a box saying that registration is not open yet. The form stays in login mode.
void NewLoginLayer::toRegister(engine::Ref*, engine::ControlEvent) {
    Global::showMessageBox(CommonMessage::createWithMessage("游戏封测中，暂不开放注册，敬请期待。", "", ""));
}

// Changes only the flag and its tick. Saved credentials are not touched until onLogin reads the
// flag.
void NewLoginLayer::onAutoLogin(engine::Ref*, engine::ControlEvent) {
    m_remember = !m_remember;
    show(m_autoLoginGG.get(), m_remember);
}

void NewLoginLayer::onAgreement(engine::Ref*, engine::ControlEvent) {
    m_agreement = !m_agreement;
    show(m_gsGG.get(), m_agreement);
}

void NewLoginLayer::readAreement(engine::Ref*, engine::ControlEvent) {}

// Leaves the form on screen for another 1.5 s before the role creation scene replaces it. That
// scene is created only when the delay is over.
void NewLoginLayer::notSetInfo(engine::Ref*) {
    runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(1.5f),
        engine::CallFunc::create([] { engine::Director::getInstance()->replaceScene(CreateRoleSexLayer::scene()); })));
}

// The strings must match the handler names in the layout letter for letter, odd spellings
// included. A new button needs an entry here to reach its method.
engine::SEL_CCControlHandler NewLoginLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onRegister", cccontrol_selector(NewLoginLayer::onRegister)},
                       {"onLogin", cccontrol_selector(NewLoginLayer::onLogin)},
                       {"toRegister", cccontrol_selector(NewLoginLayer::toRegister)},
                       {"toLogin", cccontrol_selector(NewLoginLayer::toLogin)},
                       {"onAgreement", cccontrol_selector(NewLoginLayer::onAgreement)},
                       {"onAutoLogin", cccontrol_selector(NewLoginLayer::onAutoLogin)},
                       {"readAreement", cccontrol_selector(NewLoginLayer::readAreement)}});
}

bool NewLoginLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Variables meant for another owner are refused, so a node of the same name elsewhere can't
    // replace a member here.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("autoLoginGG", m_autoLoginGG)
                            .add("gsGG", m_gsGG)
                            .add("autoLoginSprite", m_autoLoginSprite)
                            .add("zhSprite", m_zhSprite)
                            .add("mmSprite", m_mmSprite)
                            .add("bgSprite", m_bgSprite)
                            .add("loginButton", m_loginButton)
                            .add("registerButton", m_registerButton)
                            .add("areeButton", m_areeButton)
                            .add("autoLoginButton", m_autoLoginButton)
                            .add("gsAreeButton", m_gsAreeButton)
                            .add("toLoginButton", m_toLoginButton)
                            .add("toRegisterButton", m_toRegisterButton),
                        memberName, node);
}
