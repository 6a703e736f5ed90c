// Control button: per-state look, layout of the title over the background, and the touch sequence.
#include "engine/ui/ControlButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"

namespace engine {
namespace {
// Turns per-state settings into one visible title and background, and turns touches into control
// events. The setters fill tables keyed by state and call needsLayout, the one place that picks
// the current entries, sizes the button and applies the zoom. Touch methods change the highlight
// through Control, which leads back to needsLayout, and then send the event. Layout does nothing
// until initialisation has put the label and the normal state's settings in place.
constexpr int kBackgroundZ = 0;
// Above the background's order, because backgrounds are added after the label and can be replaced
// later.
constexpr int kTitleZ = 1;
}  // namespace

ControlButton* ControlButton::create() { return createAutoreleased<ControlButton>(); }

ControlButton* ControlButton::create(LabelTTF* label, Scale9Sprite* background) {
    auto* b = new ControlButton();
    // Autoreleased only after initialisation succeeds, so a failed button can be deleted here
    // without the pool releasing it again.
    if (!b->initWithLabelAndBackgroundSprite(label, background)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

ControlButton* ControlButton::create(std::string_view title, std::string_view fontName, float fontSize) {
    auto* b = new ControlButton();
    if (!b->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

ControlButton* ControlButton::create(Scale9Sprite* background) {
    auto* b = new ControlButton();
    if (!b->initWithBackgroundSprite(background)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

// Every init form ends in initWithLabelAndBackgroundSprite, which is virtual, so a subclass
// overriding that one is reached from each of them.
bool ControlButton::init() { return initWithLabelAndBackgroundSprite(nullptr, nullptr); }

bool ControlButton::initWithTitleAndFontNameAndFontSize(std::string_view title, std::string_view fontName,
                                                        float fontSize) {
    return initWithLabelAndBackgroundSprite(LabelTTF::create(title, fontName, fontSize), nullptr);
}

bool ControlButton::initWithBackgroundSprite(Scale9Sprite* background) {
    return initWithLabelAndBackgroundSprite(nullptr, background);
}

bool ControlButton::initWithLabelAndBackgroundSprite(LabelTTF* label, Scale9Sprite* background) {
    if (!Control::init()) return false;
    if (!label) label = LabelTTF::create("", "Helvetica", 12);
    if (!background) background = Scale9Sprite::create();
    if (!label || !background) return false;
    ignoreAnchorPointForPosition(false);
    // With the anchor in the middle, the position names the button's centre, and a change of size
    // or zoom spreads evenly around it.
    setAnchorPoint(Point(0.5f, 0.5f));

    m_titleLabel = label;
    label->setAnchorPoint(m_labelAnchorPoint);
    addChild(label, kTitleZ);
    // The label's own look becomes the normal state's settings, the fallback for the other states.
    // Title settings made for the normal state before this point are overwritten.
    m_titles[kControlStateNormal] = label->getString();
    m_titleColors[kControlStateNormal] = label->getColor();
    m_titleFonts[kControlStateNormal] = label->getFontName();
    m_titleSizes[kControlStateNormal] = label->getFontSize();

    // Set only once the label exists, since needsLayout uses it without a null check. The
    // background call below already runs a layout.
    m_inited = true;
    setBackgroundSpriteForState(background, kControlStateNormal);
    needsLayout();
    return true;
}

// An entry that exists wins even if its value is empty: a highlighted title set to "" shows no
// text rather than the normal title. States are matched whole, so a combined value such as 3 finds
// no entry of its own and gets the normal one. Null is returned only when the normal state has
// none either.
template <class T>
const T* ControlButton::lookup(const std::map<ControlState, T>& table, ControlState state) {
    auto it = table.find(state);
    if (it == table.end()) it = table.find(kControlStateNormal);
    return it == table.end() ? nullptr : &it->second;
}

void ControlButton::setTitleForState(std::string_view title, ControlState state) {
    m_titles[state] = std::string(title);
    needsLayout();
}

std::string ControlButton::getTitleForState(ControlState state) const {
    const std::string* t = lookup(m_titles, state);
    return t ? *t : std::string();
}

void ControlButton::setTitleColorForState(const Color3B& color, ControlState state) {
    m_titleColors[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const {
    const Color3B* c = lookup(m_titleColors, state);
    return c ? *c : Color3B::white();
}

void ControlButton::setTitleTTFForState(std::string_view fontName, ControlState state) {
    m_titleFonts[state] = std::string(fontName);
    needsLayout();
}

std::string ControlButton::getTitleTTFForState(ControlState state) const {
    const std::string* f = lookup(m_titleFonts, state);
    return f ? *f : std::string();
}

void ControlButton::setTitleTTFSizeForState(float size, ControlState state) {
    m_titleSizes[state] = size;
    needsLayout();
}

float ControlButton::getTitleTTFSizeForState(ControlState state) const {
    const float* s = lookup(m_titleSizes, state);
    return s ? *s : 0.0f;
}

void ControlButton::setLabelAnchorPoint(const Point& anchor) {
    m_labelAnchorPoint = anchor;
    needsLayout();
}

bool ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state) {
    if (!sprite) return false;
    // Holds the sprite through the move below, as its old parent may own the last reference.
    RefPtr<Scale9Sprite> keep(sprite);
    auto it = m_backgrounds.find(state);
    if (it != m_backgrounds.end() && it->second.get() != sprite) {
        Scale9Sprite* old = it->second.get();
        // One sprite may serve several states, so the old one leaves the button only when no other
        // state uses it. The table still owns it here, which keeps the pointer valid until the new
        // sprite is stored.
        bool shared = std::any_of(m_backgrounds.begin(), m_backgrounds.end(),
                                  [&](const auto& e) { return e.first != state && e.second.get() == old; });
        if (!shared) {
            // m_currentBackground owns nothing, so it is cleared before its sprite goes;
            // needsLayout chooses again.
            if (m_currentBackground == old) m_currentBackground = nullptr;
            old->removeFromParentAndCleanup(true);
        }
    }
    // A sprite already serving another state is a child of this button and must not be added
    // twice.
    if (sprite->getParent() != this) {
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
        addChild(sprite, kBackgroundZ);
    }
    m_backgrounds[state] = keep;
    // Hidden until needsLayout finds that it belongs to the current state; otherwise two
    // backgrounds could show at once.
    sprite->setVisible(false);
    sprite->setAnchorPoint(Point(0.5f, 0.5f));
    if (m_preferredSize.width != 0 || m_preferredSize.height != 0) sprite->setPreferredSize(m_preferredSize);
    needsLayout();
    return true;
}

bool ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state) {
    if (!frame) {
        log(LogLevel::Warn, "ControlButton: no sprite frame for the background of state %u", state);
        return false;
    }
    return setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrame(frame), state);
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    const RefPtr<Scale9Sprite>* s = lookup(m_backgrounds, state);
    return s ? s->get() : nullptr;
}

void ControlButton::setPreferredSize(const Size& size) {
    m_preferredSize = size;
    // This overwrites the adjust flag, so a call to setAdjustBackgroundImage counts only if it
    // comes after this one.
    m_adjustBackground = size.width == 0 && size.height == 0;
    if (!m_adjustBackground)
        for (auto& [state, sprite] : m_backgrounds) sprite->setPreferredSize(size);
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    m_adjustBackground = adjust;
    needsLayout();
}

void ControlButton::setMargins(float marginH, float marginV) {
    m_marginH = marginH;
    m_marginV = marginV;
    needsLayout();
}

// Tints the backgrounds but not the title, whose colour comes from the per-state table at each
// layout.
void ControlButton::setColor(const Color3B& color) {
    Control::setColor(color);
    for (auto& [state, sprite] : m_backgrounds) sprite->setColor(color);
}

// The order matters: the title must have its text and font before it is measured, the background
// may be sized from the title, and both must be known before the content size and the centre.
void ControlButton::needsLayout() {
    if (!m_inited) return;
    ControlState state = getState();

    LabelTTF* label = m_titleLabel.get();
    label->setString(getTitleForState(state));
    label->setColor(getTitleColorForState(state));
    label->setFontName(getTitleTTFForState(state));
    label->setFontSize(getTitleTTFSizeForState(state));
    label->setAnchorPoint(m_labelAnchorPoint);
    Size titleSize = label->boundingBox().size;

    for (auto& [key, sprite] : m_backgrounds) sprite->setVisible(false);
    m_currentBackground = getBackgroundSpriteForState(state);
    Size backgroundSize;
    if (Scale9Sprite* bg = m_currentBackground) {
        if (m_adjustBackground) {
            // With the default margins of 8 and 2, a title of 60 x 20 gets a background of 76 x
            // 24.
            bg->setContentSize(Size(titleSize.width + m_marginH * 2, titleSize.height + m_marginV * 2));
        } else {
            Size preferred = bg->getPreferredSize();
            // Each dimension falls back on its own: a preferred 120 x 0 over a title of 60 x 20
            // becomes 120 x 20.
            if (preferred.width <= 0) preferred.width = titleSize.width;
            if (preferred.height <= 0) preferred.height = titleSize.height;
            bg->setContentSize(preferred);
        }
        backgroundSize = bg->boundingBox().size;
    }

    // Both are centred, so the union of their boxes is as wide and tall as the larger of each.
    Size content(std::max(titleSize.width, backgroundSize.width), std::max(titleSize.height, backgroundSize.height));
    // A title of 60 x 20 over a background of 40 x 30 makes the button 60 x 30.
    setContentSize(content);
    Point centre(content.width / 2, content.height / 2);
    label->setPosition(centre);
    label->setVisible(true);
    if (Scale9Sprite* bg = m_currentBackground) {
        bg->setPosition(centre);
        bg->setVisible(true);
    }
    applyZoom();
}

// Runs at the end of each layout, so it may be called many times in one press. m_zoomed makes it
// act only on a change: without it a second layout would take the enlarged scale as the base and
// reach 1.21 instead of 1.1. From a scale of 0.8 the button goes to 0.88 and then back to the
// stored 0.8.
void ControlButton::applyZoom() {
    bool want = m_zoomOnTouchDown && isHighlighted() && isEnabled() && !isSelected();
    if (want && !m_zoomed) {
        m_zoomBaseX = getScaleX();
        m_zoomBaseY = getScaleY();
        m_zoomed = true;
        setScaleX(m_zoomBaseX * kZoomFactor);
        setScaleY(m_zoomBaseY * kZoomFactor);
    } else if (!want && m_zoomed) {
        m_zoomed = false;
        setScaleX(m_zoomBaseX);
        setScaleY(m_zoomBaseY);
    }
}

bool ControlButton::ccTouchBegan(Touch* touch, Event* /*event*/) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    // Pushed and highlighted are set before the event, so a touch-down handler sees the button as
    // pressed. In all the touch methods the send comes last, with no member used after it, because
    // a handler may release the button.
    m_pushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

void ControlButton::ccTouchMoved(Touch* touch, Event* /*event*/) {
    // A button disabled or selected during the press loses its highlight here without a drag
    // event.
    if (!isEnabled() || !m_pushed || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    // The highlight doubles as the memory of whether the finger was inside at the last move.
    // Leaving sends one drag-exit, then drag-outside for each further move; coming back sends one
    // drag-enter, then drag-inside.
    bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(kControlEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(kControlEventTouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(kControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(kControlEventTouchDragOutside);
    }
}

void ControlButton::ccTouchEnded(Touch* touch, Event* /*event*/) {
    bool wasPushed = m_pushed;
    m_pushed = false;
    // Undoes the zoom before the release is tested, so the unzoomed box decides. On a button 100
    // wide at scale 1, a release 52 from the centre is outside, although the zoomed box reached
    // 55.
    setHighlighted(false);
    if (!wasPushed || !isEnabled()) return;
    sendActionsForControlEvents(isTouchInside(touch) ? kControlEventTouchUpInside : kControlEventTouchUpOutside);
}

void ControlButton::ccTouchCancelled(Touch* /*touch*/, Event* /*event*/) {
    // Remembered before it is cleared, so a cancel is sent only for a press this button had
    // claimed, and its handler already sees the button released.
    bool wasPushed = m_pushed;
    m_pushed = false;
    setHighlighted(false);
    if (wasPushed && isEnabled()) sendActionsForControlEvents(kControlEventTouchCancel);
}

void ControlButton::onExit() {
    if (m_pushed || isHighlighted()) {
        m_pushed = false;
        // Dropping the highlight also restores the scale, so the button is not still enlarged when
        // it enters a scene again. No event is sent.
        setHighlighted(false);
    }
    Control::onExit();
}

}  // namespace engine
