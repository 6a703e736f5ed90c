// The party chat history window: rows newest first, their colours, the chat target and sending.
#include "party/PartyMsgHistoryWin.h"

#include <algorithm>
#include <vector>

#include "data/Player.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/AudioEngine.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "party/PartyChatTargetButton.h"
#include "party/PartyMsgHistoryVoiceCell.h"
#include "party/PartyNotifications.h"
#include "party/PartyPlayerObject.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Lists the party chat records in a scroll view and sends what is typed in an edit box. show()
// opens the layout, hands over the room's calls and builds the list; setChatHistory() then
// discards all rows and lays them out again. A chosen target arrives as a notification,
// on_btn_Target() flips between that person and everyone, and on_btn_Send() passes the result on
// through m_calls. The edit box is made when the opening timeline ends, and the window removes
// itself when the quit timeline ends.
constexpr const char* kEveryone = "所有人";
constexpr const char* kPrompt = "输入信息";

// The anchor is the top-left corner, so setChatHistory() can place a piece by its left edge and
// top edge without knowing its size.
engine::LabelTTF* rowLabel(const std::string& text) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Helvetica", 20 * GlobalDrawing::hScale);
    label->setAnchorPoint(engine::Point(0, 1));
    label->setColor(engine::Color3B(255, 255, 255));
    return label;
}

std::string field(engine::Dictionary* record, const char* key) { return record->valueForKey(key)->getString(); }

}  // namespace

PartyMsgHistoryWin::PartyMsgHistoryWin() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(PartyMsgHistoryWin::selectChatTargetCallback),
        PartyNotifications::kPartySelectChatTarget, nullptr);
}

// The centre and the animation manager hold this window by plain pointer, so both are detached
// before it goes; either could otherwise call into a destroyed object.
PartyMsgHistoryWin::~PartyMsgHistoryWin() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    setAnimationManager(nullptr);
}

PartyMsgHistoryWin* PartyMsgHistoryWin::create() { return engine::createAutoreleased<PartyMsgHistoryWin>(); }

PartyMsgHistoryWin* PartyMsgHistoryWin::show(engine::Node* hud, engine::Array* history, PartyRoomCalls calls) {
    // The cast gives null both when the layout can't be opened and when its root is another class;
    // nothing has been changed by then.
    auto* win = dynamic_cast<PartyMsgHistoryWin*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, PartyMsgHistoryWinLoader::loader(), hud));
    if (!win) return nullptr;
    win->setTag(kTag);
    // The calls go in before the history, since building the rows asks m_calls.members for the
    // colours of the names.
    win->setCalls(std::move(calls));
    win->setAnimationManager(dynamic_cast<engine::AnimationManager*>(win->getUserObject()));
    win->setChatHistory(history);
    return win;
}

// The old manager loses its delegate only while that is still this window, so one taken over by
// another object is left alone. Null detaches without attaching anything new.
void PartyMsgHistoryWin::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

engine::SEL_MenuHandler PartyMsgHistoryWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_MenuHandler>(selectorName, {});
}

engine::SEL_CCControlHandler PartyMsgHistoryWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_MoveBack", cccontrol_selector(PartyMsgHistoryWin::on_btn_MoveBack)},
                       {"on_btn_Target", cccontrol_selector(PartyMsgHistoryWin::on_btn_Target)},
                       {"on_btn_Send", cccontrol_selector(PartyMsgHistoryWin::on_btn_Send)}});
}

bool PartyMsgHistoryWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("scr_PartyMsgList", m_list)
                            .add("lab_HistoryMessageText", m_placeholder)
                            .add("btn_HistoryTarget", m_targetButton)
                            .add("btn_HistorySend", m_sendButton),
                        memberName, node);
}

void PartyMsgHistoryWin::onEnter() {
    TemplateWin::onEnter();
    // The label is never shown as such: it marks the place, size and anchor that createEditBox()
    // copies.
    if (m_placeholder) m_placeholder->setVisible(false);
}

void PartyMsgHistoryWin::onExit() {
    // Detached on leaving the scene, so a timeline that ends later makes no call to a window that
    // is no longer shown.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    TemplateWin::onExit();
}

void PartyMsgHistoryWin::completedAnimationSequenceNamed(const char* name) {
    // A null name becomes empty text and matches neither timeline.
    const std::string timeline = name ? name : "";
    if (timeline == "Default Timeline") {
        createEditBox();
    } else if (timeline == "Quit Timeline") {
        // The callbacks or the removal may drop the last reference, so the window holds itself
        // until this branch ends.
        engine::RefPtr<PartyMsgHistoryWin> keep(this);
        // Full volume again, the counterpart of the mute in createEditBox().
        engine::AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
        if (m_calls.chatRead) m_calls.chatRead();
        if (m_calls.closed) m_calls.closed();
        removeFromParentAndCleanup(true);
    }
}

void PartyMsgHistoryWin::createEditBox() {
    // One box per window: a second end of the opening timeline finds m_box set and changes
    // nothing.
    if (m_box || !m_placeholder) return;
    m_placeholder->setFontSize(20 * GlobalDrawing::hScale);
    // Height 0 keeps the width and lets the label grow to fit its text. Font size, width and
    // prompt must all be set before getContentSize() is read below, as that becomes the size of
    // the box.
    m_placeholder->setDimensions(engine::Size(m_placeholder->getContentSize().width, 0));
    m_placeholder->setString(kPrompt);
    m_placeholder->setVisible(false);
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("empty.png");
    // Without the picture an empty sprite serves as background, so the box can still be made.
    if (!background) background = engine::Scale9Sprite::create();
    m_box = background ? engine::EditBox::create(m_placeholder->getContentSize(), background) : nullptr;
    if (!m_box) return;
    engine::Node* parent = m_placeholder->getParent();
    m_box->setAnchorPoint(m_placeholder->getAnchorPoint());
    // The box becomes a child of the window while the label may sit deeper in the layout, so its
    // position is converted out of its parent's space.
    m_box->setPosition(parent ? parent->convertToWorldSpace(m_placeholder->getPosition())
                              : m_placeholder->getPosition());
    m_box->setText("");
    m_box->setMaxLength(kMaxLength);
    m_box->setInputMode(engine::EditBoxInputMode::Any);
    m_box->setReturnType(engine::KeyboardReturnType::Done);
    m_box->setDelegate(this);
    m_box->setPlaceHolder(kPrompt);
    addChild(m_box.get());
    // Reached only once the box exists; when creation fails the music plays on.
    engine::AudioEngine::getInstance()->setBackgroundMusicVolume(0);
}

void PartyMsgHistoryWin::on_btn_MoveBack(engine::Ref*, engine::ControlEvent) {
    // The window closes when the timeline reports its end. With no manager nobody would report it,
    // so the end is called directly.
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
    else completedAnimationSequenceNamed("Quit Timeline");
}

void PartyMsgHistoryWin::selectChatTargetCallback(engine::Ref* target) {
    // A notification without a dictionary gives null here and leaves the current target as it was.
    auto* chosen = dynamic_cast<engine::Dictionary*>(target);
    if (!chosen) return;
    m_target = chosen;
    m_targetId = chosen->valueForKey("id")->intValue();
    // Id -1 stands for everyone; any other id switches to private messages at once.
    m_toEveryone = m_targetId == -1;
    setTargetName();
}

void PartyMsgHistoryWin::on_btn_Target(engine::Ref*, engine::ControlEvent) {
    // The chosen id is kept, so the button works both ways: with target 42, one press sends to -1
    // and the next to 42 again.
    m_toEveryone = !m_toEveryone;
    setTargetName();
}

void PartyMsgHistoryWin::setTargetName() {
    // Until a target has been picked the buttons keep the look the layout gave them.
    if (!m_target || !m_targetButton) return;
    // A target of -1 is shown as everyone even when the flag was flipped to private, which agrees
    // with the id that on_btn_Send() passes.
    const bool everyone = m_toEveryone || m_targetId == -1;
    const std::string title = everyone ? kEveryone : field(m_target.get(), "name");
    GlobalDrawing::changeButtonWithPlist(everyone ? "img_MsgTarget_1.png" : "img_MsgPrivaterTarget_1.png",
                                         m_targetButton.get(), engine::kControlStateNormal);
    GlobalDrawing::changeButtonWithPlist(everyone ? "img_MsgTarget_2.png" : "img_MsgPrivaterTarget_2.png",
                                         m_targetButton.get(), engine::kControlStateHighlighted);
    if (m_sendButton) {
        GlobalDrawing::changeButtonWithPlist(
            everyone ? "btn_Send_Chat_Message_1.png" : "btn_Send_Private_Chat_Message_1.png", m_sendButton.get(),
            engine::kControlStateNormal);
        GlobalDrawing::changeButtonWithPlist(
            everyone ? "btn_Send_Chat_Message_2.png" : "btn_Send_Private_Chat_Message_2.png", m_sendButton.get(),
            engine::kControlStateHighlighted);
    }
    for (engine::ControlState state :
         {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
        m_targetButton->setTitleForState(title, state);
}

void PartyMsgHistoryWin::on_btn_Send(engine::Ref*, engine::ControlEvent) {
    // Empty text is never sent, and before the opening timeline has ended there is no box to read.
    if (!m_box || m_box->getText().empty()) return;
    if (m_calls.sendChat) m_calls.sendChat(m_toEveryone ? -1 : m_targetId, m_box->getText());
    m_box->setText("");
}

// Picks the colour by who takes part. With own id 7, 7 to 9 and 9 to 7 are private, 7 to -1 goes
// by the own VIP level, and 9 to -1 goes by the level of guest 9 in the member list. The flag
// tells the caller whether the returned colour may be used at all.
engine::Color3B PartyMsgHistoryWin::nameColour(int fromId, int toId, bool& coloured) const {
    const Player& own = GlobalPlayers::get()->ownPlayer;
    coloured = true;
    if (fromId == own.id || toId == own.id) {
        if (toId != -1) return kPrivateColour;
        return own.vip > 0 ? kVipColour : kGuestColour;
    }
    if (engine::Array* members = m_calls.members ? m_calls.members() : nullptr)
        for (unsigned int k = 0; k < members->count(); ++k)
            if (auto* member = dynamic_cast<PartyPlayerObject*>(members->objectAtIndex(k));
                member && member->uid == fromId)
                return member->vip > 0 ? kVipColour : kGuestColour;
    coloured = false;  // a sender who has left keeps the default colours
    return {};
}

// Works in two passes: the first creates the nodes and adds up the heights, the second places
// them. Positions count from the bottom of the container, so the first row can't be placed before
// the total is known.
void PartyMsgHistoryWin::setChatHistory(engine::Array* records) {
    if (!m_list) return;
    engine::Node* container = m_list->getContainer();
    container->removeAllChildrenWithCleanup(true);
    const engine::Size view = m_list->getViewSize();
    const float s = 18 * GlobalDrawing::hScale, m = 18 * GlobalDrawing::wScale;
    // One gap to begin with, then each row adds its body and another gap: bodies of 20 and 40 with
    // a gap of 18 give 18 + 38 + 58 = 114.
    float total = s;
    const int own = GlobalPlayers::get()->ownPlayer.id;
    // Every name button has the same frame: looked up once a rebuild, and a missing one told once a window,
    // since the list is rebuilt for every new line.
    engine::SpriteFrame* nameFrame =
        engine::SpriteFrameCache::getInstance()->spriteFrameByName(PartyChatTargetButton::kBackground);
    if (!nameFrame && !m_toldNoNameFrame) {
        m_toldNoNameFrame = true;
        engine::log(engine::LogLevel::Error, "sprite frame not found: %s", PartyChatTargetButton::kBackground);
    }

    struct Row {
        std::vector<engine::Node*> pieces;  // time, sender, " 对 ", receiver, " : "
        engine::Node* body = nullptr;       // the text label or the voice cell
        bool voice = false;
    };
    std::vector<Row> rows;
    const int count = records ? static_cast<int>(records->count()) : 0;
    for (int i = 0; i < count; ++i) {
        // Records come oldest first and are read from the end: three records are taken as 2, 1, 0.
        auto* record =
            dynamic_cast<engine::Dictionary*>(records->objectAtIndex(static_cast<unsigned int>(count - 1 - i)));
        if (!record) continue;
        const int fromId = record->valueForKey("fromID")->intValue();
        const int toId = record->valueForKey("toID")->intValue();
        const std::string type = field(record, "type");
        // Text is "1" and voice is "2"; any other type is dropped before a node is made for it.
        if (type != "1" && type != "2") continue;
        Row row;
        engine::LabelTTF* time = rowLabel("【" + field(record, "time") + "】 ");
        PartyChatTargetButton* sender = PartyChatTargetButton::create();
        sender->setSelectInfo(fromId, field(record, "from"), true, nameFrame);
        engine::LabelTTF* to = rowLabel(" 对 ");
        PartyChatTargetButton* receiver = PartyChatTargetButton::create();
        receiver->setSelectInfo(toId, field(record, "to"), true, nameFrame);
        engine::LabelTTF* colon = rowLabel(" : ");
        row.pieces = {time, sender, to, receiver, colon};
        // Counts the rows kept, not the records read, so a record skipped for its type leaves no
        // hole in the tags.
        const int rowIndex = static_cast<int>(rows.size());
        // Row 3 gets 10003 for its time, 20003 for its sender and so on; the ranges stay apart as
        // long as there are fewer than 10000 rows.
        for (int k = 0; k < 5; ++k)
            container->addChild(row.pieces[static_cast<std::size_t>(k)], 0, (k + 1) * 10000 + rowIndex);

        bool coloured = false;
        const engine::Color3B colour = nameColour(fromId, toId, coloured);
        if (type == "1") {
            // The colon is not counted in the used width; the three margins below have to cover it
            // together with the left margin.
            const float used = time->getContentSize().width + sender->getContentSize().width +
                               to->getContentSize().width + receiver->getContentSize().width;
            engine::LabelTTF* text = rowLabel(field(record, "msg"));
            // With a view 600 wide, margins of 18 and 250 used, the text wraps at 296. Height 0
            // lets it grow downwards, and max() stops long names from giving a negative width.
            text->setDimensions(engine::Size(std::max(0.0f, view.width - 3 * m - used), 0));
            // Otherwise the text stays white, as rowLabel() made it.
            if (coloured) text->setColor(colour);
            row.body = text;
        } else {
            PartyMsgHistoryVoiceCell* cell = PartyMsgHistoryVoiceCell::open();
            if (!cell) continue;
            // Same test as the private case in nameColour(), so the cell and the names agree.
            const bool isPrivate = (fromId == own || toId == own) && toId != -1;
            cell->setVoice(field(record, "msg"), record->valueForKey("voiceTimes")->floatValue(), isPrivate);
            row.body = cell;
            row.voice = true;
        }
        if (coloured) {
            sender->setColor(colour);
            receiver->setColor(colour);
        }
        container->addChild(row.body, 0, 60000 + rowIndex);
        // The height is read only after the wrap width and text are set, or the row would be
        // measured too low.
        total += row.body->getContentSize().height + s;
        rows.push_back(std::move(row));
    }

    m_list->setContentSize(engine::Size(view.width, total));
    // Lines the top of the content up with the top of the view, so the newest row shows: a view of
    // 400 and a total of 1000 give -600, and a short list of 114 gives 286.
    m_list->setContentOffset(engine::Point(0, view.height - total));
    // A list shorter than the view can't be dragged.
    m_list->setTouchEnabled(view.height <= total);

    float y = total;
    for (Row& row : rows) {
        const float bodyHeight = row.body->getContentSize().height;
        // For a text row this is the top edge; for a voice row it is the cell's middle. With y
        // 114, gap 18 and a cell 40 high it is 114 - 20 - 9 = 85.
        const float e = row.voice ? y - bodyHeight / 2 - s / 2 : y - s / 2;
        float x = m;
        for (engine::Node* piece : row.pieces) {
            // Centres a top-anchored piece on that middle: a label 20 high gets its top at 95 and
            // spans 95 to 75.
            const float lift = row.voice ? piece->getContentSize().height / 2 : 0;
            piece->setPosition(engine::Point(x, e + lift));
            x += piece->getContentSize().width;
        }
        if (row.voice) row.body->setPosition(engine::Point(x, y - s / 2 - bodyHeight));  // its top-left corner
        else row.body->setPosition(engine::Point(x, e));
        // The same step that the first pass added to the total, so the last row ends one gap above
        // the bottom.
        y -= bodyHeight + s;
    }
}
