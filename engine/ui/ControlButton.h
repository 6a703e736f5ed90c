// A push button: a nine-patch background and a TTF title, each chosen per control state.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/ui/Control.h"

namespace engine {

class LabelTTF;
class Scale9Sprite;
class SpriteFrame;

// Per-state settings (title, title colour, title font and size, background) fall back to the normal
// state's when a state has none of its own. The button shows the settings of getState() (Control).
//
// Size: with a preferred size (not zero), every background is stretched to it (a dimension of 0 or less
// takes the title's size); without one, the background hugs the title plus the margins. The content size
// is then the union of the title's and the background's boxes, both centred in it; it is recomputed on
// every state change, so set a preferred size rather than the content size.
//
// Touches: claimed only when the touch is inside, the button enabled, visible and all its ancestors
// visible. Down sends touch-down and highlights; moves send drag-inside/outside/enter/exit as the finger
// stays, leaves or comes back; the release sends touch-up-inside or touch-up-outside by where it ends;
// a cancel sends cancel. A button disabled while pushed ends the touch without events. With
// zoomOnTouchDown (on by default) the button is scaled by kZoomFactor from the scale it had while it
// is highlighted, enabled and not selected, and returns to that scale afterwards.
class ControlButton : public Control {
public:
    static constexpr float kZoomFactor = 1.1f;
    static constexpr float kDefaultMarginH = 8.0f;  // left and right, when the background hugs the title
    static constexpr float kDefaultMarginV = 2.0f;  // top and bottom

    // An empty title ("Helvetica" 12) over an empty nine-patch.
    static ControlButton* create();
    // A null label gets the default; a null background an empty nine-patch.
    static ControlButton* create(LabelTTF* label, Scale9Sprite* background);
    static ControlButton* create(std::string_view title, std::string_view fontName, float fontSize);
    static ControlButton* create(Scale9Sprite* background);

    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(LabelTTF* label, Scale9Sprite* background);
    bool initWithTitleAndFontNameAndFontSize(std::string_view title, std::string_view fontName, float fontSize);
    bool initWithBackgroundSprite(Scale9Sprite* background);

    void setTitleForState(std::string_view title, ControlState state);
    // The state's own title, else the normal state's, else "".
    std::string getTitleForState(ControlState state) const;
    void setTitleColorForState(const Color3B& color, ControlState state);
    // Default white.
    Color3B getTitleColorForState(ControlState state) const;
    void setTitleTTFForState(std::string_view fontName, ControlState state);
    std::string getTitleTTFForState(ControlState state) const;
    void setTitleTTFSizeForState(float size, ControlState state);
    float getTitleTTFSizeForState(ControlState state) const;
    // The one label showing the current title; its text, colour, font and size follow the state.
    LabelTTF* getTitleLabel() const { return m_titleLabel.get(); }
    // The title shown now (the current state's).
    std::string getCurrentTitle() const { return getTitleForState(getState()); }
    void setLabelAnchorPoint(const Point& anchor);
    const Point& getLabelAnchorPoint() const { return m_labelAnchorPoint; }

    // Replaces the background of one state (null is ignored and returns false).
    bool setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state);
    // A new nine-patch of the frame; a null frame (a frame name the cache did not know) leaves the old
    // background and returns false.
    bool setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state);
    // The state's own background, else the normal state's.
    Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;
    // The background shown now.
    Scale9Sprite* getBackgroundSprite() const { return m_currentBackground; }

    // Zero turns the preferred size off (the background then hugs the title).
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return m_adjustBackground; }
    void setMargins(float marginH, float marginV);
    float getHorizontalMargin() const { return m_marginH; }
    float getVerticalMargin() const { return m_marginV; }

    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
    bool isZoomOnTouchDown() const { return m_zoomOnTouchDown; }

    // True from a claimed touch-down until the touch ends or is cancelled (hold-to-repeat reads it with
    // isHighlighted, which is true while the finger is inside).
    bool isPushed() const { return m_pushed; }

    void setColor(const Color3B& color) override;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    // A button leaving the scene mid-touch is no longer pushed (its touch will not reach it).
    void onExit() override;

protected:
    void needsLayout() override;

private:
    template <class T>
    static const T* lookup(const std::map<ControlState, T>& table, ControlState state);
    void applyZoom();

    RefPtr<LabelTTF> m_titleLabel;
    Scale9Sprite* m_currentBackground = nullptr;  // one of m_backgrounds, a child
    std::map<ControlState, std::string> m_titles;
    std::map<ControlState, Color3B> m_titleColors;
    std::map<ControlState, std::string> m_titleFonts;
    std::map<ControlState, float> m_titleSizes;
    std::map<ControlState, RefPtr<Scale9Sprite>> m_backgrounds;
    Point m_labelAnchorPoint{0.5f, 0.5f};
    Size m_preferredSize;
    bool m_adjustBackground = true;
    float m_marginH = kDefaultMarginH;
    float m_marginV = kDefaultMarginV;
    bool m_zoomOnTouchDown = true;
    bool m_zoomed = false;
    float m_zoomBaseX = 1, m_zoomBaseY = 1;
    bool m_pushed = false;
    bool m_inited = false;
};

}  // namespace engine
