// Picker wheel: rows with wrap rows at both ends, the jump that makes it endless, and the snap on release.
#include "shell/widgets/PickerWheel.h"

#include <cmath>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/RetinaTools.h"

namespace {
// Turns a vertical scroll view into an endless wheel of texts. reloadData lays the items out with
// copies at both ends, adjustScrollView jumps between matching stretches as it scrolls, and a
// finished touch snaps to a row. If the middle row's text then differs from m_currentText,
// updateCurrStr stores it and posts a notification. Row numbers count m_rowItems, copies included,
// from the bottom up, not m_items.
constexpr float kSnapSeconds = 0.1f;
constexpr float kPostDelay = 0.1f;
constexpr float kLabelX = 0.1f;  // of the wheel's width
}  // namespace

PickerWheel::PickerWheel(int visibleRows, const char* fontName) : m_visibleRows(visibleRows), m_fontName(fontName) {}

PickerWheel::~PickerWheel() {
    // The scroll view may outlive the wheel for a frame (a running timer holds it).
    if (m_scrollView) m_scrollView->setDelegate(nullptr);
}

float PickerWheel::defaultFontSize() { return RetinaTools::RetinaScaleForScale(22, 0.6f); }

bool PickerWheel::initWithData(engine::Array* items, float width, float rowHeight) {
    return initWithDataAndFontPoint(items, width, rowHeight, defaultFontSize());
}

bool PickerWheel::initWithDataAndFontPoint(engine::Array* items, float width, float rowHeight, float fontSize) {
    if (!engine::Layer::init()) return false;
    m_width = width;
    m_rowHeight = rowHeight;
    m_fontSize = fontSize;
    // The list is shared, not copied, so changes to it show up at the next reloadData.
    m_items = engine::RefPtr<engine::Array>(items ? items : engine::Array::create());
    m_rowItems = engine::RefPtr<engine::Array>(engine::Array::create());
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(1);
    // Touches are not swallowed, so the scroll view can still get the ones this layer follows to
    // learn when a drag ends.
    setTouchSwallow(false);
    setTouchEnabled(true);
    m_scrollView =
        engine::RefPtr<engine::ScrollView>(engine::ScrollView::create(engine::Size(width, m_visibleRows * rowHeight)));
    if (!m_scrollView) return false;
    m_scrollView->setDelegate(this);
    m_scrollView->setPosition(engine::Point(0, 0));
    m_scrollView->setDirection(engine::ScrollViewDirection::Vertical);
    reloadData();
    // Needs the rows and the offset that reloadData has just set.
    m_currentText = engine::RefPtr<engine::String>(engine::String::create(loadRow()));
    addChild(m_scrollView.get());
    return true;
}

// An entry that is not a string counts as empty text.
std::string PickerWheel::textOf(engine::Ref* item) {
    auto* text = dynamic_cast<engine::String*>(item);
    return text ? text->getString() : std::string();
}

void PickerWheel::reloadData() {
    if (!m_scrollView) return;
    m_rowItems->removeAllObjects();
    engine::Layer* container = engine::Layer::create();
    const int n = static_cast<int>(m_items->count());
    const int rows = n > 0 ? n + 2 * m_visibleRows : 0;
    for (int k = 0; k < rows; ++k) {
        // P rows of the items that precede the first one in the cycle, every item, then P rows from the first.
        int index = ((k - m_visibleRows) % n + n) % n;
        engine::Ref* item = m_items->objectAtIndex(static_cast<unsigned int>(index));
        // Stored before the label is made, so a failed label leaves a blank row but does not shift
        // the row numbers.
        m_rowItems->addObject(item);
        engine::LabelTTF* label = engine::LabelTTF::create(textOf(item), m_fontName, m_fontSize);
        if (!label) continue;
        label->setColor(engine::Color3B(255, 255, 255));
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(engine::Point(m_width * kLabelX, k * m_rowHeight));
        container->addChild(label);
    }
    m_scrollView->setContainer(container);
    m_scrollView->setContentSize(engine::Size(m_width, (n + 2 * m_visibleRows) * m_rowHeight));
    m_scrollView->setContentOffset(engine::Point(0, -3 * m_rowHeight), false);
}

// Gives the middle visible row, or the lower of the two middle ones for an even count. With 3
// visible rows of height 40, an offset of -120 gives 3 + 1 = 4. Without a view or a positive row
// height it gives -1, which loadRow turns into empty text.
long PickerWheel::selectedIndex() const {
    if (!m_scrollView || m_rowHeight <= 0) return -1;
    double rows = std::fabs(std::round(static_cast<double>(m_scrollView->getContentOffset().y) / m_rowHeight));
    return static_cast<long>(rows) + (m_visibleRows - 1) / 2;
}

std::string PickerWheel::loadRow() const {
    long index = selectedIndex();
    if (index < 0 || index >= static_cast<long>(m_rowItems->count())) return std::string();
    return textOf(m_rowItems->objectAtIndex(static_cast<unsigned int>(index)));
}

void PickerWheel::setRow(const std::string& text) {
    // The search starts at row 3 and takes the first match; a text that is not found selects row 3
    // as well.
    unsigned int index = 3;
    for (unsigned int k = 3; k < m_rowItems->count(); ++k) {
        if (textOf(m_rowItems->objectAtIndex(k)) == text) {
            index = k;
            break;
        }
    }
    // Moves the found row to the middle: with 3 visible rows, row 5 needs an offset of 4 rows, and
    // selectedIndex then gives 5 again.
    float rows = static_cast<float>(index) - static_cast<float>((m_visibleRows - 1) / 2);
    if (m_scrollView) m_scrollView->setContentOffset(engine::Point(0, -rows * m_rowHeight), false);
    m_currentText = engine::RefPtr<engine::String>(engine::String::create(loadRow()));
}

// m_currentText is not touched, so it keeps the old list's text until setRow or updateCurrStr
// runs.
void PickerWheel::setScrollData(engine::Array* items) {
    m_rowItems->removeAllObjects();
    m_items = engine::RefPtr<engine::Array>(items ? items : engine::Array::create());
    reloadData();
}

void PickerWheel::setScrollViewPosition(const engine::Point& point) {
    if (m_scrollView) m_scrollView->setPosition(point);
}

const std::string& PickerWheel::getCurrentText() const {
    static const std::string kNone;
    return m_currentText ? m_currentText->getString() : kNone;
}

void PickerWheel::scrollViewDidScroll(engine::ScrollView* /*view*/) { adjustScrollView(); }

void PickerWheel::adjustScrollView() {
    const int n = static_cast<int>(m_items ? m_items->count() : 0);
    if (!m_scrollView || n == 0) return;  // nothing to wrap, and a jump would land where it started
    const int contentHeight = static_cast<int>(m_scrollView->getContentSize().height);
    if (contentHeight <= 0) return;
    const int y = static_cast<int>(m_scrollView->getContentOffset().y);
    const int b = y % contentHeight;  // the remainder keeps the sign of y
    // Both jumps land on rows showing the same texts, so the wheel turns without end.
    if (b < m_visibleRows * m_rowHeight - contentHeight)
        m_scrollView->setContentOffset(engine::Point(0, -m_visibleRows * m_rowHeight), false);
    else if (b >= 0) m_scrollView->setContentOffset(engine::Point(0, -n * m_rowHeight), false);
}

void PickerWheel::scrollViewMoveEnd() {
    if (!m_scrollView || m_rowHeight <= 0) return;
    m_scrollView->unscheduleAllSelectors();  // no coasting: the wheel settles on a row
    // An offset of -130 with height 40 rounds to -3 rows, so the target is -120.
    float rows = std::round(m_scrollView->getContentOffset().y / m_rowHeight);
    float target = std::trunc(rows * m_rowHeight);
    m_scrollView->setContentOffsetInDuration(engine::Point(0, target), kSnapSeconds);
    // loadRow rounds the same offset, so it can name the chosen row before the snap is over.
    // Clearing m_touchEnded limits this to one post for each finished touch.
    if (loadRow() != getCurrentText() && m_touchEnded) {
        m_touchEnded = false;
        runAction(
            engine::Sequence::create(engine::DelayTime::create(kPostDelay),
                                     engine::CallFunc::create(this, callfunc_selector(PickerWheel::updateCurrStr))));
    }
}

// Reads the row again after the delay and stores it before posting, so observers get the new text
// from getCurrentText.
void PickerWheel::updateCurrStr() {
    m_currentText = engine::RefPtr<engine::String>(engine::String::create(loadRow()));
    engine::NotificationCenter::getInstance()->postNotification(kMoveEndNotification, this);
}

// Claims every touch, since a refused one would bring no ended or cancelled call.
bool PickerWheel::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) { return true; }

void PickerWheel::ccTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    m_touchEnded = true;
    scrollViewMoveEnd();
}

// A touch taken away mid-drag still leaves the wheel on a row, and a changed selection is still told.
void PickerWheel::ccTouchCancelled(engine::Touch* touch, engine::Event* event) { ccTouchEnded(touch, event); }
