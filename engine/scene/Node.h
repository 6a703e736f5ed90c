// Scene-graph node: tree, geometry, life cycle, and the node's timers and actions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"

namespace engine {

class Action;
class Touch;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    Node();
    ~Node() override;
    static Node* create();
    virtual bool init() { return true; }

    // Children, kept in (z order, arrival) order; sorted lazily before a walk.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const;
    unsigned int getChildrenCount() const { return static_cast<unsigned int>(m_children.size()); }
    Node* getParent() const { return m_parent; }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    // May release this node; nothing of it is touched after.
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void reorderChild(Node* child, int zOrder);
    void sortAllChildren() const;
    bool isAncestorOf(const Node* node) const;

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    virtual void setZOrder(int z);
    int getZOrder() const { return m_zOrder; }

    virtual void setPosition(const Point& p) { m_position = p; }
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    virtual void setAnchorPoint(const Point& p) { m_anchorPoint = p; }
    const Point& getAnchorPoint() const { return m_anchorPoint; }
    Point getAnchorPointInPoints() const {
        return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
    }
    // When set, the position names the node's bottom-left corner instead of its anchor.
    void ignoreAnchorPointForPosition(bool ignore) { m_ignoreAnchor = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    virtual void setContentSize(const Size& s) { m_contentSize = s; }
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float s) { m_scaleX = m_scaleY = s; }
    virtual void setScaleX(float s) { m_scaleX = s; }
    virtual void setScaleY(float s) { m_scaleY = s; }
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }
    virtual void setVisible(bool v) { m_visible = v; }
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(unsigned char o) { m_opacity = o; }
    unsigned char getOpacity() const { return m_opacity; }
    virtual void setColor(const Color3B& c) { m_color = c; }
    const Color3B& getColor() const { return m_color; }

    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    // Retained.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return m_userObject; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().invert(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().invert(); }
    Point convertToNodeSpace(const Point& world) const { return worldToNodeTransform().apply(world); }
    Point convertToWorldSpace(const Point& local) const { return nodeToWorldTransform().apply(local); }
    // Relative to the anchor point instead of the bottom-left corner.
    Point convertToNodeSpaceAR(const Point& world) const {
        return convertToNodeSpace(world) - getAnchorPointInPoints();
    }
    Point convertToWorldSpaceAR(const Point& local) const {
        return convertToWorldSpace(local + getAnchorPointInPoints());
    }
    // A touch's design location in this node's space.
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle in the parent's space.
    Rect boundingBox() const;

    // Life cycle: enter when the node joins a running scene, exit when it leaves; cleanup stops its
    // actions and timers (and its children's).
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return m_running; }
    // Told of every node joining a running scene (before its children) and leaving it (after them);
    // the host traces windows with it. One observer; null removes it. Main thread only.
    using StageObserver = std::function<void(Node* node, bool onStage)>;
    static void setStageObserver(StageObserver observer);

    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f, kRepeatForeverValue, 0.0f); }
    void schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, kRepeatForeverValue, 0.0f); }
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.0f, 0, delay); }
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned int numberOfRunningActions() const;

    // Headless walk over the visible tree in draw order; draw() has nothing to draw.
    virtual void visit();
    virtual void draw() {}

    // The class name, for traces.
    std::string getDescription() const;

private:
    static constexpr unsigned int kRepeatForeverValue = 0xfffffffe;
    void insertChild(Node* child, int z);
    void detachChild(Node* child, std::size_t index, bool cleanup);

    Node* m_parent = nullptr;
    mutable std::vector<Node*> m_children;
    mutable bool m_childrenDirty = false;
    unsigned long m_orderOfArrival = 0;
    int m_tag = kInvalidTag;
    int m_zOrder = 0;
    Point m_position;
    Point m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    bool m_visible = true;
    bool m_ignoreAnchor = false;
    bool m_running = false;
    bool m_updateScheduled = false;
    unsigned char m_opacity = 255;
    Color3B m_color;
    void* m_userData = nullptr;
    Ref* m_userObject = nullptr;
};

}  // namespace engine
