// Test fixture for the hub's windows: a 1024 x 768 design with a running scene, the shipped layouts,
// fresh files, caches and singletons (the hub among them), and helpers to tap nodes and watch notifications.
#pragma once

#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/FreshCaches.h"
#include "support/FreshFiles.h"

class HubTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GLView* view = engine::GLView::shared();
        view->setFrameSize(1024, 768);
        view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ShowAll);
        director()->setOpenGLView(view);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(LUMIVANE_RESOURCES);
        files->addSearchPath("ccbi");
        engine::clearShownMessageBoxes();
        platform::clearSentMessages();
        Singletons::resetAll();
        m_scene = makeScene();
        director()->runWithScene(m_scene);
        step(1.0f / 60);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_watcher);
        // Scenes go first: the club scene's destructor reaches the hub.
        EngineTest::TearDown();
        engine::AutoreleasePool::getInstance()->clear();
        Singletons::resetAll();
        platform::clearSentMessages();
    }

public:
    engine::Scene* scene() const { return m_scene; }

    // Taps the centre of a node (design units).
    static void tapNode(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        engine::Point centre = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        engine::InputDriver::tap(centre.x, centre.y);
    }

    // Every post of the name from now on, with its object.
    struct Post {
        std::string name;
        engine::Ref* object;
    };
    void watch(const std::string& name) {
        engine::NotificationCenter::getInstance()->addObserver(&m_watcher, name, [this, name](engine::Ref* object) {
            m_posts.push_back({name, object});
        });
    }
    const std::vector<Post>& posts() const { return m_posts; }
    void forgetPosts() { m_posts.clear(); }

    // The first node of the tree (the node itself included) that is a label showing the text, or null.
    static engine::LabelTTF* findLabel(engine::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(node); label && label->getString() == text) return label;
        for (engine::Node* child : node->getChildren())
            if (engine::LabelTTF* found = findLabel(child, text)) return found;
        return nullptr;
    }

    // The first control button of the tree (the node itself included) whose normal title is the text, or null.
    static engine::ControlButton* findButton(engine::Node* node, const std::string& title) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(node);
            button && button->getTitleForState(engine::kControlStateNormal) == title)
            return button;
        for (engine::Node* child : node->getChildren())
            if (engine::ControlButton* found = findButton(child, title)) return found;
        return nullptr;
    }

    // The children of a node whose class is T.
    template <class T>
    static std::vector<T*> childrenOf(const engine::Node* node) {
        std::vector<T*> found;
        for (engine::Node* child : node->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
        return found;
    }

protected:
    // The scene the fixture runs; a plain one unless a fixture needs another kind.
    virtual engine::Scene* makeScene() { return engine::Scene::create(); }

    testsupport::FreshFiles files;
    testsupport::FreshCaches caches;

private:
    struct Watcher : engine::Ref {};
    Watcher m_watcher;
    std::vector<Post> m_posts;
    engine::Scene* m_scene = nullptr;
};
