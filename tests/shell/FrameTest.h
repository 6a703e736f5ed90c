// Fixture for the frame and box tests: a 1024 x 768 club scene that is running (support/ClubScene.h), the
// shipped layouts, fresh files, caches, hub and secretary, and helpers to open layouts, tap nodes and watch notifications.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "club/GameScene.h"
#include "engine/scene/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/InputDriver.h"
#include "engine/layout/LayoutReader.h"
#include "engine/io/MessageBox.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/input/TouchDispatcher.h"
#include "mail/SecretaryLogic.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "support/ClubScene.h"
#include "support/EngineTest.h"
#include "support/FreshCaches.h"
#include "support/FreshFiles.h"
#include "support/Pictures.h"

class FrameTest : public EngineTest {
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
        Global::destroyInstance();
        SecretaryLogic::destroyInstance();
        Global::wScale = Global::hScale = Global::scale = 1.0f;
        Global::addFriendHand = false;
        m_clubRecord.emplace();
        m_club = testsupport::ClubScene::make();
        director()->runWithScene(m_club);
        step(1.0f / 60);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_watcher);
        EngineTest::TearDown();  // scenes first: the club scene's destructor reaches the hub
        engine::AutoreleasePool::getInstance()->clear();
        m_clubRecord.reset();
        Global::destroyInstance();
        SecretaryLogic::destroyInstance();
        platform::clearSentMessages();
        Global::wScale = Global::hScale = Global::scale = 1.0f;
    }

    GameScene* club() const { return m_club; }
    // The children of the club scene before a window opens over it.
    static constexpr unsigned int kClubChildren = testsupport::ClubScene::kOwnChildren;
    static engine::TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }

    // Reads a layout with the loader under the class name, adds the root to the parent at z (when there
    // is a parent) and returns it as T; null when the file cannot be read or is not a T.
    template <class T, class Loader>
    static T* open(const char* file, const char* className, engine::Node* parent, int z = 0) {
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        library->registerNodeLoader(className, Loader::loader());
        engine::RefPtr<engine::LayoutReader> reader(new engine::LayoutReader(library));
        reader->release();
        engine::Node* root = reader->readNodeGraphFromFile(file, parent);
        EXPECT_NE(root, nullptr) << file << ": " << reader->getLastError();
        if (root && parent) parent->addChild(root, z);
        return dynamic_cast<T*>(root);
    }

    // Taps the centre of a node.
    static void tapNode(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        engine::Point centre = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        engine::InputDriver::tap(centre.x, centre.y);
    }

    // Frames of those names in the sprite-frame cache, each a picture of its own.
    void addFrames(const std::vector<std::string>& names) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        for (const std::string& name : names) {
            std::string file = m_files.writable() + "frame_" + std::to_string(m_frameFiles++) + ".png";
            ASSERT_TRUE(files->writeFileAtomically(file, testsupport::pngBytes(8, 8)));
            engine::SpriteFrame* frame = engine::SpriteFrame::create(file, engine::Rect(0, 0, 8, 8));
            ASSERT_NE(frame, nullptr);
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        }
    }
    static engine::SpriteFrame* frameNamed(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }

    // Every post of the name from now on.
    void watch(const std::string& name) {
        engine::NotificationCenter::getInstance()->addObserver(&m_watcher, name, [this, name](engine::Ref* object) {
            m_posts.push_back({name, object});
        });
    }
    struct Post {
        std::string name;
        engine::Ref* object;
    };
    std::vector<Post> m_posts;

    testsupport::FreshFiles m_files;
    testsupport::FreshCaches m_caches;

private:
    struct Watcher : engine::Ref {};
    Watcher m_watcher;
    std::optional<testsupport::ClubScene> m_clubRecord;
    GameScene* m_club = nullptr;
    int m_frameFiles = 0;
};
