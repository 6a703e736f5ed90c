// The older role creation scene: sex, one of sixteen heads on a grid and a nickname, sent as "setInfo".
#include "login/CreateRoleSexLayer.h"

#include <cstdio>

#include "club/BuildLogic.h"
#include "data/PlayerLogic.h"
#include "drinks/DrinkLogic.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/Navigator.h"
#include "shell/hub/RetinaTools.h"
#include "shell/util/EngineUtility.h"

namespace {
// Lets the player pick a sex, a head and a nickname and sends them to PlayerLogic. The chosen head
// is not kept in a field: it is the tag of the marker sprite, which loadingHeadIcon creates,
// onSelectIcon changes and onSend reads back. Choosing a sex rebuilds the grid and so puts the
// choice back to that sex's first head. The nickname rests in a label and moves into an edit box
// only while it is being typed.
constexpr const char* kMarkerFile = "cjrw_012.png";
// Sixteen heads in eight columns make exactly two rows. The halved grid height and the row choice
// in loadingHeadIcon rely on that, so changing either number means changing them too.
constexpr int kHeadsPerSex = 16;
constexpr int kColumns = 8;
}  // namespace

CreateRoleSexLayer* CreateRoleSexLayer::create() { return engine::createAutoreleased<CreateRoleSexLayer>(); }

// Opens the layer through its layout loader under a holder layer, so its members are bound and
// onNodeLoaded runs.
engine::Scene* CreateRoleSexLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* holder = engine::Layer::create();
    scene->addChild(holder);
    GlobalWindows::openSubUI(kLayoutFile, kClassName, CreateRoleSexLayerLoader::loader(), holder);
    return scene;
}

bool CreateRoleSexLayer::init() {
    if (!engine::Layer::init()) return false;
    // The head pictures are looked up by frame name later, so their sheet has to be in the cache
    // before onNodeLoaded builds the grid.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PersonHeadImage.plist");
    return true;
}

// Starts the form as male with heads from 101, matching m_sex, the disabled button and the grid to
// one another. Without a name label the nickname box and the hint are left out, but the grid still
// works.
void CreateRoleSexLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_nameLabel) m_nameLabel->setString("");
    m_sex = 1;
    if (m_nanBtn) m_nanBtn->setEnabled(false);
    loadingHeadIcon(false);
    if (!m_nameLabel) return;

    const engine::Size size = m_nameLabel->getDimensions();
    if (engine::EditBox* box = engine::EditBox::create(size, engine::Scale9Sprite::create("select1.png"))) {
        engine::Point at = m_nameLabel->getPosition();
        // The box is added to this layer while the label's position is relative to its parent, so
        // the name sprite's lower left corner is added: a label at (30, 20) with the sprite's
        // corner at (100, 400) puts the box at (130, 420).
        if (m_nameSprite) at = at + m_nameSprite->boundingBox().origin;
        box->setPosition(at);
        box->setFontColor(engine::Color3B(200, 200, 200));
        box->setMaxLength(12);
        box->setReturnType(engine::KeyboardReturnType::Done);
        box->setDelegate(this);
        addChild(box, 0, kEditBoxTag);
    }
    engine::LabelTTF* hint = engine::LabelTTF::create("请输入游戏昵称,6~12个字符，可使用中文、字母、数字", "Helvetica",
                                                      RetinaTools::RetinaScaleForScale(18, 0.5f));
    hint->setColor(engine::Color3B(166, 166, 166));
    // The hint goes under the label's own parent, so the label's position can be used as it is,
    // without the shift the box needed.
    hint->setPosition(m_nameLabel->getPosition());
    if (engine::Node* parent = m_nameLabel->getParent()) parent->addChild(hint, 0, kHintTag);
}

// Rebuilds the grid for one sex and selects its first head. The male heads are numbered 101 to 116
// and the female ones 201 to 216; each number serves as picture name and as button tag.
void CreateRoleSexLayer::loadingHeadIcon(bool female) {
    // The old marker goes first and the pointer is cleared, so if the grid is missing no selection
    // from the other sex remains.
    if (m_marker) m_marker->removeFromParentAndCleanup(true);
    m_marker = nullptr;
    if (!m_selectBG) return;
    m_selectBG->removeAllChildrenWithCleanup(true);
    const int base = female ? 201 : 101;
    const engine::Size grid = m_selectBG->getContentSize();
    // Whole points; a grid of no size puts every head on its corner.
    const int cellWidth = static_cast<int>(grid.width / kColumns);
    const int cellHeight = static_cast<int>(grid.height / 2);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    char name[32];
    for (int j = 0; j < kHeadsPerSex; ++j) {
        std::snprintf(name, sizeof name, "head%d.png", base + j);
        engine::SpriteFrame* frame = frames->spriteFrameByName(name);
        // A missing picture still gets an empty button, so the heads after it keep their places
        // and numbers.
        engine::Scale9Sprite* background =
            frame ? engine::Scale9Sprite::createWithSpriteFrame(frame) : engine::Scale9Sprite::create();
        engine::ControlButton* button = engine::ControlButton::create(background);
        if (!button) continue;
        if (frame) {
            if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrame(frame))
                button->setPreferredSize(picture->getContentSize());
        }
        // The tag is the only link from a button to its head; onSelectIcon takes the number from
        // here.
        button->setTag(base + j);
        const int column = j % kColumns;
        // The y axis points up, so row 1 is the upper one and holds the first eight heads. With
        // cells of 80 by 90, j = 9 is column 1, row 0, and its centre lies at x = 40 + 80 = 120, y
        // = 45.
        const int row = j < kColumns ? 1 : 0;
        button->setPosition(static_cast<float>(cellWidth) / 2 + static_cast<float>(cellWidth * column),
                            static_cast<float>(cellHeight) / 2 + static_cast<float>(cellHeight * row));
        button->addTargetWithActionForControlEvents(this, cccontrol_selector(CreateRoleSexLayer::onSelectIcon),
                                                    engine::kControlEventTouchUpInside);
        m_selectBG->addChild(button);
    }
    m_marker = engine::Sprite::create(kMarkerFile);
    if (!m_marker) return;
    // The selection is stored as the head number plus a fixed offset, which onSend takes off
    // again.
    m_marker->setTag(base + kMarkerTagOffset);
    if (engine::Node* first = m_selectBG->getChildByTag(base)) m_marker->setPosition(first->getPosition());
    // Added after the buttons at the same depth, so the marker is drawn over the heads.
    m_selectBG->addChild(m_marker.get());
}

void CreateRoleSexLayer::onSelectIcon(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !m_marker) return;
    // Stops a move still under way, so that two quick taps do not leave two actions pulling the
    // marker to different heads.
    m_marker->stopActionByTag(kMarkerMoveTag);
    // The tag changes at once and the movement only shows it, so sending while the marker is still
    // travelling already sends the new head.
    m_marker->setTag(button->getTag() + kMarkerTagOffset);
    const float duration = EngineUtility::MoveSpeedForStartPoint(m_marker->getPosition(), button->getPosition(), 0.5f);
    engine::Action* move = engine::MoveTo::create(duration, button->getPosition());
    move->setTag(kMarkerMoveTag);
    m_marker->runAction(move);
}

// The button of the current sex is disabled, which shows the choice and keeps a repeated tap from
// resetting the selected head. Rebuilding the grid moves the selection to head 101.
void CreateRoleSexLayer::onSelectBoy(engine::Ref*, engine::ControlEvent) {
    if (m_nvBtn) m_nvBtn->setEnabled(true);
    if (m_nanBtn) m_nanBtn->setEnabled(false);
    loadingHeadIcon(false);
    m_sex = 1;
}

// The counterpart of onSelectBoy: gender 0, and the selection moves to head 201.
void CreateRoleSexLayer::onSelectGril(engine::Ref*, engine::ControlEvent) {
    m_sex = 0;
    if (m_nvBtn) m_nvBtn->setEnabled(false);
    if (m_nanBtn) m_nanBtn->setEnabled(true);
    loadingHeadIcon(true);
}

// Hides the hint and moves the nickname from the label into the box, so that neither shows through
// behind the text being typed.
void CreateRoleSexLayer::editBoxEditingDidBegin(engine::EditBox* box) {
    if (!box || box->getTag() != kEditBoxTag || !m_nameLabel) return;
    if (engine::Node* parent = m_nameLabel->getParent())
        if (engine::Node* hint = parent->getChildByTag(kHintTag)) hint->setVisible(false);
    box->setText(m_nameLabel->getString());
    m_nameLabel->setString("");
}

void CreateRoleSexLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    if (!box || box->getTag() != kEditBoxTag || !m_nameLabel) return;
    const std::string text = box->getText();
    m_nameLabel->setString(text);
    // The hint comes back only when the nickname was left empty.
    if (engine::Node* parent = m_nameLabel->getParent())
        if (engine::Node* hint = parent->getChildByTag(kHintTag)) hint->setVisible(text.empty());
    box->setText("");
}

void CreateRoleSexLayer::onSend(engine::Ref*, engine::ControlEvent) {
    // Without a marker the first male head is sent. Otherwise the offset is removed from the tag,
    // so a selection of 203 becomes "head203.png".
    const int head = m_marker ? m_marker->getTag() - kMarkerTagOffset : 101;
    char headText[32];
    std::snprintf(headText, sizeof headText, "head%d.png", head);
    const std::string nickname = m_nameLabel ? m_nameLabel->getString() : std::string();
    // An empty nickname ends here with a message, before any parameters are built. While the name
    // is being edited the label is blank, so sending then ends here as well.
    if (nickname.empty()) {
        engine::messageBox("资料填写错误", "系统提示");
        return;
    }
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(headText), "head");
    params->setObject(engine::String::create(nickname), "nickname");
    params->setObject(engine::String::create(std::to_string(m_sex)), "gender");
    PlayerLogic::create()->setInfo(params);
}

// The flags are reset before the scene changes, so the login loading scene does not start with the
// values of the previous login.
void CreateRoleSexLayer::onBack(engine::Ref*, engine::ControlEvent) {
    // A new login may be sent from the login screen.
    BuildLogic::create()->loaded = false;
    DrinkLogic::create()->loaded = false;
    PlayerLogic::create()->loginPending = false;
    Navigator::get().toLoginLoading();
}

void CreateRoleSexLayer::onAccountCenterClicked(engine::Ref*, engine::ControlEvent) {
    GlobalWindows::gotoAccountCenter();
}

engine::SEL_CCControlHandler CreateRoleSexLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    // The names on the left come from the layout file and differ from the methods for the two
    // sexes: "onSexNan" leads to onSelectBoy and "onSexNv" to onSelectGril.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onSexNan", cccontrol_selector(CreateRoleSexLayer::onSelectBoy)},
                       {"onSexNv", cccontrol_selector(CreateRoleSexLayer::onSelectGril)},
                       {"onBack", cccontrol_selector(CreateRoleSexLayer::onBack)},
                       {"onSend", cccontrol_selector(CreateRoleSexLayer::onSend)},
                       {"onAccountCenterClicked", cccontrol_selector(CreateRoleSexLayer::onAccountCenterClicked)}});
}

bool CreateRoleSexLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // The grid background is taken as a plain node of whatever kind the layout uses, since only
    // its size and children matter here. The string_view makes this a comparison of text and not
    // of pointers.
    if (std::string_view(memberName) == "selectBGSprite") {
        m_selectBG = node;
        return true;
    }
    const bool known = BIND_MEMBERS(MemberBindings()
                                        .add("nanBtn", m_nanBtn)
                                        .add("nvBtn", m_nvBtn)
                                        .add("accountCenter", m_accountCenter)
                                        .add("nameLabel", m_nameLabel)
                                        .add("nameSprite", m_nameSprite),
                                    memberName, node);
    // Names the layer does not know are accepted and left alone.
    (void)known;
    return true;
}
