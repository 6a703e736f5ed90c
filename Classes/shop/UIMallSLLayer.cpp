// The mall's gift picker.
#include "shop/UIMallSLLayer.h"

#include <algorithm>
#include <string>

#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/Lang.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/Neighbor.h"
#include "social/UIFriendCellLayer.h"

namespace {

// Lets the player choose one friend for one goods row, then sends the gift or the request and
// removes itself. Opening puts the picker into the running scene, where entering it builds the
// text box and turns both buttons off; only then is it filled with the goods and the friend rows.
// A pressed row reports its tag by notification, which is kept as the choice and turns on the
// button of the current mode. Giving passes through a confirm box that answers with a second
// notification, while asking sends at once. Both check the choice and the goods again before
// sending, then close.
constexpr const char* kGiveFormat = "是否赠送好友《%s》";
constexpr const char* kLeaveMessageText = "留言";
// The test is "greater than", so a neighbor with id 100 is left out and 101 is the first one
// listed.
constexpr int kLastSystemId = 100;

// The code and the icon of a goods row of the kind: 1 item, 2 decoration, 3 outfit.
bool codeAndIcon(const ConfigRecord* row, int kind, std::string& code, std::string& icon) {
    // Row class and kind must agree: a BuildConfig passed with kind 1 matches no branch, so the
    // result is false and both strings stay as they were. A null row fails every cast and ends the
    // same way.
    if (const auto* item = dynamic_cast<const ItemConfig*>(row); item && kind == 1) {
        code = item->code;
        icon = item->icon;
    } else if (const auto* build = dynamic_cast<const BuildConfig*>(row); build && kind == 2) {
        code = build->code;
        icon = build->icon;
    } else if (const auto* outfit = dynamic_cast<const FashionConfig*>(row); outfit && kind == 3) {
        code = outfit->code;
        icon = outfit->icon;
    } else {
        return false;
    }
    return true;
}

}  // namespace

UIMallSLLayer::UIMallSLLayer() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(UIMallSLLayer::selectFriend), UIFriendCellLayer::kSelectNotification,
                        nullptr);
    centre->addObserver(this, callfuncO_selector(UIMallSLLayer::giveGift), kGiveNotification, nullptr);
}

// Without this the centre would go on calling selectFriend and giveGift on a destroyed picker.
UIMallSLLayer::~UIMallSLLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

UIMallSLLayer* UIMallSLLayer::create() { return engine::createAutoreleased<UIMallSLLayer>(); }

UIMallSLLayer* UIMallSLLayer::open(ConfigRecord* goods, int kind, int mode) {
    if (!goods) return nullptr;
    // The running scene is the main game layer: the club scene while the club is shown.
    auto* picker = dynamic_cast<UIMallSLLayer*>(GlobalWindows::openSubUI(
        kLayoutFile, kClassName, UIMallSLLayerLoader::loader(), engine::Director::getInstance()->getRunningScene()));
    // Has to follow openSubUI: onEnter turns both buttons off first, then init hides the one the
    // mode does not use. If the layout gave no picker, the cast is null and so is the result.
    if (picker) picker->init(goods, kind, mode);
    return picker;
}

bool UIMallSLLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIMallSLLayer::onEnter() {
    engine::Layer::onEnter();
    // The box is a child of the picker and survives leaving the scene, so a second entry finds it
    // by tag and builds no other.
    if (!getMessageBox()) messageEdit();
    if (m_give) m_give->setEnabled(false);
    if (m_ask) m_ask->setEnabled(false);
}

void UIMallSLLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Returning true claims the touch; together with the swallow flag given at registration this keeps
// it from the targeted handlers asked later.
bool UIMallSLLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

ItemConfig* UIMallSLLayer::getItem() const { return dynamic_cast<ItemConfig*>(m_goods.get()); }

// Searches the picker's direct children only. The friend rows are tagged from 0 inside the scroll
// container, so a row tagged 100 cannot be mistaken for the box.
engine::EditBox* UIMallSLLayer::getMessageBox() const {
    return dynamic_cast<engine::EditBox*>(getChildByTag(kMessageBoxTag));
}

// Puts an edit box of the same size over the layout's "message" button and hides the button. If
// the background frame or the box cannot be made, the button stays visible and getMessageBox gives
// null.
void UIMallSLLayer::messageEdit() {
    if (!m_message) return;
    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName("sc_0068.png");
    engine::EditBox* box = background ? engine::EditBox::create(m_message->getContentSize(), background) : nullptr;
    if (!box) return;
    box->setFontColor(engine::Color3B(200, 200, 200));
    box->setMaxLength(25);
    box->setReturnType(engine::KeyboardReturnType::Done);
    box->setText("");
    box->setTag(kMessageBoxTag);
    engine::Node* parent = m_message->getParent();
    // The button's position is in its parent's space but the box becomes a child of the picker, so
    // it goes through world space. The two agree while the picker itself lies unscaled at the
    // world origin.
    box->setPosition(parent ? parent->convertToWorldSpace(m_message->getPosition()) : m_message->getPosition());
    addChild(box, 0, kMessageBoxTag);
    m_message->setVisible(false);
}

void UIMallSLLayer::init(ConfigRecord* goods, int kind, int mode) {
    // Any mode other than 1 counts as giving. selectFriend splits the modes the same way, so the
    // button it turns on is the one left visible here.
    if (mode == 1) {
        if (m_give) {
            m_give->setEnabled(false);
            m_give->setVisible(false);
        }
    } else if (m_ask) {
        m_ask->setEnabled(false);
        m_ask->setVisible(false);
    }
    // Must be stored before addNeighbors runs, which reads the kind to choose the order of the
    // friends.
    m_kind = kind;
    m_mode = mode;
    m_goods = goods;
    std::string code, icon;
    // When row and kind disagree the plate keeps what the layout shows and m_goodsName stays
    // empty, but the friends are still listed.
    if (codeAndIcon(goods, kind, code, icon)) {
        auto* picture = dynamic_cast<engine::Sprite*>(m_gift ? m_gift->getChildByTag(kPictureTag) : nullptr);
        auto* name = dynamic_cast<engine::LabelTTF*>(m_gift ? m_gift->getChildByTag(kNameTag) : nullptr);
        GlobalDrawing::changeSpriteWithPlist(icon + ".png", picture);
        // Kept beyond this call because the confirm box of onGiftButtonClicked names the goods
        // again.
        m_goodsName = ConfigLogic::create()->getLangByCode(code)->name;
        if (name) name->setString(m_goodsName);
        // Only an outfit being asked for is shrunk and gets the message caption; an outfit being
        // given keeps the layout's scale.
        if (kind == 3 && mode == 1) {
            if (name) name->setScale(0.8f);
            if (picture) picture->setScale(0.8f);
            if (m_leaveMsg) m_leaveMsg->setString(kLeaveMessageText);
        }
    }
    addNeighbors();
}

void UIMallSLLayer::addNeighbors() {
    if (!m_scrollView) return;
    m_container = m_scrollView->getContainer();
    if (!m_container) return;
    const engine::Size view = m_scrollView->getViewSize();
    // Two rows fill the view's height. The casts drop the fraction, so cells sit on whole units: a
    // view 415 high gives cells of 207.
    const float cellHeight = static_cast<float>(static_cast<int>(view.height / 2));
    const float cellWidth = static_cast<float>(static_cast<int>(view.width / kColumns));
    std::vector<Neighbor*> friends;
    engine::RefPtr<engine::Array> all(PlayerLogic::create()->getNeighbors());
    if (all)
        for (engine::Ref* entry : *all)
            if (auto* neighbor = dynamic_cast<Neighbor*>(entry); neighbor && neighbor->id > kLastSystemId)
                friends.push_back(neighbor);
    // An outfit lists the friends from the last to the first.
    if (m_kind == 3) std::reverse(friends.begin(), friends.end());
    const int count = static_cast<int>(friends.size());
    // Rounds up to full rows: 8 friends need 2, 9 need 2 + 1 = 3. At least two are kept, so even
    // an empty list has content about as tall as the view.
    const int rows = std::max(2, count / kColumns + (count % kColumns ? 1 : 0));
    m_scrollView->setContentSize(engine::Size(800, static_cast<float>(rows) * cellHeight));
    // Y grows upward and offset 0 would show the bottom rows, so the content is moved down until
    // its top meets the view's top. With a view of 400 and three rows of 200 the offset is 400 -
    // 600 = -200.
    m_scrollView->setContentOffset(engine::Point(0, view.height - static_cast<float>(rows) * cellHeight));
    for (int j = 0; j < count; ++j) {
        auto* row = dynamic_cast<UIFriendCellLayer*>(
            GlobalWindows::openSubUI(UIFriendCellLayer::kLayoutFile, UIFriendCellLayer::kClassName,
                                     UIFriendCellLayerLoader::loader(), m_container.get()));
        if (!row) continue;
        // The tag is the friend's index in the list as ordered above, and it is the number
        // selectFriend and rowTagged work with.
        row->setTag(j);
        row->init(friends[static_cast<std::size_t>(j)], 0);
        // Fills from the top left. With three rows and cells of 200 by 200, friend 5 is in column
        // 1 of row 1: x = 205, y = (3 - 1 - 1) * 200 = 200.
        row->setPosition(engine::Point(static_cast<float>(j % kColumns) * cellWidth + 5,
                                       static_cast<float>(rows - j / kColumns - 1) * cellHeight));
    }
}

UIFriendCellLayer* UIMallSLLayer::rowTagged(int tag) const {
    return m_container ? dynamic_cast<UIFriendCellLayer*>(m_container->getChildByTag(tag)) : nullptr;
}

std::vector<UIFriendCellLayer*> UIMallSLLayer::friendRows() const {
    std::vector<UIFriendCellLayer*> rows;
    // Stops at the first tag without a row, which is the number of friends when every row could be
    // read.
    for (int tag = 0; UIFriendCellLayer* row = rowTagged(tag); ++tag) rows.push_back(row);
    return rows;
}

// 0 is a valid type (outfit), so callers must compare with 0 and not test for truth; a negative
// result means the goods cannot be sent.
int UIMallSLLayer::letterType() const {
    if (m_kind == 1) return 1;
    if (m_kind == 3) return 0;
    return -1;
}

void UIMallSLLayer::selectFriend(engine::Ref* object) {
    auto* tag = dynamic_cast<engine::Integer*>(object);
    // An object that is no Integer leaves the earlier choice and the buttons as they are.
    if (!tag) return;
    m_selected = tag->getValue();
    // A decoration cannot go in a letter: its buttons stay off whoever is chosen.
    if (letterType() >= 0) {
        if (m_mode == 1) {
            if (m_ask) m_ask->setEnabled(true);
        } else if (m_give) {
            m_give->setEnabled(true);
        }
    }
    // Keeps the choice single by clearing every other row; the chosen row itself is not touched.
    for (int t = 0; UIFriendCellLayer* row = rowTagged(t); ++t)
        if (t != m_selected) row->deSelect();
}

void UIMallSLLayer::onGiftButtonClicked(engine::Ref*, engine::ControlEvent) {
    engine::RefPtr<engine::String> text(engine::String::createWithFormat(kGiveFormat, m_goodsName.c_str()));
    // Nothing is sent yet. The box is handed the notification name that giveGift observes, so only
    // a confirmation leads to sending.
    GlobalWindows::showMessageBox(CommonMessage::createWithMessage(text->getString(), kGiveNotification, ""));
}

void UIMallSLLayer::giveGift(engine::Ref*) {
    // The observers last until destruction, so a notification can still arrive after close if
    // something holds the picker.
    if (m_closed) return;
    UIFriendCellLayer* row = rowTagged(m_selected);
    Neighbor* neighbor = row ? row->getNeighbor() : nullptr;
    std::string code, icon;
    // The friend is read from the row chosen at this moment, not from the moment the give button
    // was pressed.
    if (!neighbor || letterType() < 0 || !codeAndIcon(m_goods.get(), m_kind, code, icon)) return;
    engine::RefPtr<engine::String> text(engine::String::create(code));
    PlayerLogic::create()->sendNeighborRequset(neighbor->id, text.get(), letterType());
    close();
}

// Makes the same checks as giveGift but has no confirm step: the request goes out on the press
// itself.
void UIMallSLLayer::onAskForButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (m_closed) return;
    UIFriendCellLayer* row = rowTagged(m_selected);
    Neighbor* neighbor = row ? row->getNeighbor() : nullptr;
    std::string code, icon;
    if (!neighbor || letterType() < 0 || !codeAndIcon(m_goods.get(), m_kind, code, icon)) return;
    engine::RefPtr<engine::String> text(engine::String::create(code));
    PlayerLogic::create()->blagNeighborRequset(neighbor->id, text.get(), letterType());
    close();
}

void UIMallSLLayer::onCloseButtonClicked(engine::Ref*, engine::ControlEvent) { close(); }

void UIMallSLLayer::onMessageClicked(engine::Ref*, engine::ControlEvent) {
    // The message box above the button takes the text; the button itself does nothing.
}

void UIMallSLLayer::close() {
    if (m_closed) return;
    // Set before the removal, so a further press or notification finds the picker closed and sends
    // nothing twice.
    m_closed = true;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

engine::SEL_CCControlHandler UIMallSLLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    if (target != this) return nullptr;
    // The strings must match the names in the layout file, and two of them, "onGiftButton" and
    // "onCCCloseButton", differ from their methods' names.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onGiftButton", cccontrol_selector(UIMallSLLayer::onGiftButtonClicked)},
                       {"onCCCloseButton", cccontrol_selector(UIMallSLLayer::onCloseButtonClicked)},
                       {"onMessageClicked", cccontrol_selector(UIMallSLLayer::onMessageClicked)},
                       {"onAskForButtonClicked", cccontrol_selector(UIMallSLLayer::onAskForButtonClicked)}});
}

bool UIMallSLLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // A name the layout does not assign leaves its member null, hence the null tests before these
    // members are used.
    return BIND_MEMBERS(MemberBindings()
                            .add("scrollView", m_scrollView)
                            .add("gift", m_gift)
                            .add("message", m_message)
                            .add("giveButton", m_give)
                            .add("leaveMsg", m_leaveMsg)
                            .add("askButton", m_ask),
                        memberName, node);
}
