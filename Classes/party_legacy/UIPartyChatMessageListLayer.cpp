// The party overlay's chat history.
#include "party_legacy/UIPartyChatMessageListLayer.h"

#include <cmath>
#include <string>

#include "engine/core/Dictionary.h"
#include "engine/scene/LabelTTF.h"
#include "net/ReplyValues.h"
#include "party_legacy/SpeechBtn.h"
#include "shell/hub/RetinaTools.h"

// Keeps a scrolling history of text and voice entries, with the newest at the bottom. addChat and
// addSpeech each build a node of known height and give it to append, which drops the oldest
// entries over the limit, stacks the new one and scrolls to it. Entries hang downwards from one
// shared node that is raised as the stack grows, so adding a line does not mean moving the older
// ones. Only rebase repositions them, to restart the running sums.
UIPartyChatMessageListLayer* UIPartyChatMessageListLayer::createWithSize(const engine::Size& size) {
    auto* list = new UIPartyChatMessageListLayer();
    if (!list->initWithSize(size)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool UIPartyChatMessageListLayer::initWithSize(const engine::Size& size) {
    if (!engine::Layer::init()) return false;
    // The view takes 90 percent of the given size; setScrollViewPoisition adds the margin on the
    // left and below.
    m_size = engine::Size(size.width * 0.9f, size.height * 0.9f);
    engine::Layer* container = engine::Layer::create();
    container->setTag(kContainerTag);
    container->setContentSize(m_size);
    m_view = engine::ScrollView::create(m_size, container);
    m_view->setDirection(engine::ScrollViewDirection::Vertical);
    m_view->setAnchorPoint(engine::Point(0, 0));
    m_view->setPosition(engine::Point(0, 0));
    m_view->setDelegate(this);
    addChild(m_view.get());
    m_lines = engine::Node::create();
    m_lines->setAnchorPoint(engine::Point(0, 0));
    container->addChild(m_lines.get());
    m_entries = engine::Array::create();
    return true;
}

void UIPartyChatMessageListLayer::setScrollViewPoisition(const engine::Point& p) {
    m_view->setPosition(engine::Point(p.x + 0.05f * m_size.width, p.y + 0.05f * m_size.height));
}

int UIPartyChatMessageListLayer::lineCount(float textWidth, float listWidth) {
    // A text 450 wide in a list 200 wide needs 3 lines, as 2.25 is rounded up. A list with no
    // width gives 1, which also avoids dividing by zero.
    if (textWidth <= listWidth || listWidth <= 0) return 1;
    return static_cast<int>(std::ceil(textWidth / listWidth));
}

void UIPartyChatMessageListLayer::addChat(engine::Dictionary* line) {
    const std::string text = ReplyValues::text(line, "title") + ReplyValues::text(line, "message");
    engine::LabelTTF* label = engine::LabelTTF::create(text, "", RetinaTools::RetinaScaleForScale(18, 0.5f));
    label->setAnchorPoint(engine::Point(0, 0));
    label->setHorizontalAlignment(engine::TextHAlignment::Left);
    if (ReplyValues::text(line, "so") == "1") label->setColor(engine::Color3B(255, 77, 255));
    // Measured before any dimensions are set, while the text is still unwrapped; its width gives
    // the line count and its height that of one line.
    const engine::Size oneLine = label->getTextSize();
    const int lines = lineCount(oneLine.width, m_size.width);
    const engine::Size box(m_size.width, oneLine.height * lines + RetinaTools::RetinaScaleForScale(5, 0.5f));
    label->setDimensions(box);
    label->setPosition(engine::Point(0, 0));
    engine::Node* holder = engine::Node::create();
    holder->setAnchorPoint(engine::Point(0, 0));
    holder->setContentSize(box);
    holder->addChild(label);
    append(holder, box.height);
}

void UIPartyChatMessageListLayer::addSpeech(engine::Dictionary* voice) {
    SpeechBtn* button = SpeechBtn::createWithDict(voice);
    if (!button) return;
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    append(button, button->getContentSize().height);
}

void UIPartyChatMessageListLayer::append(engine::Node* entry, float height) {
    // Makes room before adding, so the history never exceeds kMaxEntries. The height is added to
    // m_dropped before the entry is removed.
    while (m_entries->count() >= kMaxEntries) {
        auto* oldest = static_cast<engine::Node*>(m_entries->objectAtIndex(0));
        m_dropped += oldest->getContentSize().height;
        m_lines->removeChild(oldest, true);
        m_entries->removeObjectAtIndex(0);
    }
    // Runs after the dropping and before the new height is added, so only surviving entries are
    // restacked.
    if (++m_sinceRebase > kMaxEntries) rebase();
    // Heights 20 and then 30 put the entries at -20 and -50 and the shared node at 50, so they
    // appear at 30 and 0. Once the first is dropped, the total is 50 - 20 = 30 and the second has
    // not moved.
    m_stacked += height;
    entry->setPosition(engine::Point(entry->getPosition().x, static_cast<float>(-m_stacked)));
    m_lines->addChild(entry);
    m_entries->addObject(entry);
    m_lines->setPosition(engine::Point(0, static_cast<float>(m_stacked)));

    const auto total = static_cast<float>(m_stacked - m_dropped);
    engine::Node* container = m_view->getContainer();
    if (total >= m_size.height) container->setContentSize(engine::Size(container->getContentSize().width, total));
    if (container->getContentSize().height < m_size.height)
        m_view->setContentOffset(m_view->minContainerOffset(), false);
    else m_view->setContentOffset(engine::Point(0, 0), false);
}

// Without this the sums would grow with each message, and large float positions lose precision.
// The shared node is not moved here; append does that straight afterwards, so the caller must go
// on to set it.
void UIPartyChatMessageListLayer::rebase() {
    m_stacked = 0;
    m_dropped = 0;
    // Starts at 1 to count the entry that append is about to add.
    m_sinceRebase = 1;
    for (unsigned i = 0; i < m_entries->count(); ++i) {
        auto* entry = static_cast<engine::Node*>(m_entries->objectAtIndex(i));
        m_stacked += entry->getContentSize().height;
        entry->setPosition(engine::Point(entry->getPosition().x, static_cast<float>(-m_stacked)));
    }
}
