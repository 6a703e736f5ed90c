// Fixture for the frame and box tests: the hub's fixture running a club scene (support/ClubScene.h), with
// hub scales of 1, and helpers to open layouts and make sprite frames.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "club/GameScene.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/Global.h"
#include "support/ClubScene.h"
#include "support/HubTest.h"
#include "support/Pictures.h"

class FrameTest : public HubTest {
protected:
    void TearDown() override {
        HubTest::TearDown();
        m_clubRecord.reset();
        Global::wScale = Global::hScale = Global::scale = 1.0f;
    }
    // The running scene is a club scene, made once the hub scales are 1 (it reads them).
    engine::Scene* makeScene() override {
        Global::wScale = Global::hScale = Global::scale = 1.0f;
        Global::addFriendHand = false;
        m_clubRecord.emplace();
        m_club = testsupport::ClubScene::make();
        return m_club;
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
        engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library));
        engine::Node* root = reader->readNodeGraphFromFile(file, parent);
        EXPECT_NE(root, nullptr) << file << ": " << reader->getLastError();
        if (root && parent) parent->addChild(root, z);
        return dynamic_cast<T*>(root);
    }

    // Frames of those names in the sprite-frame cache, each a picture of its own.
    void addFrames(const std::vector<std::string>& names) {
        engine::FileUtils* utils = engine::FileUtils::getInstance();
        for (const std::string& name : names) {
            std::string file = files.writable() + "frame_" + std::to_string(m_frameFiles++) + ".png";
            ASSERT_TRUE(utils->writeFileAtomically(file, testsupport::pngBytes(8, 8)));
            engine::SpriteFrame* frame = engine::SpriteFrame::create(file, engine::Rect(0, 0, 8, 8));
            ASSERT_NE(frame, nullptr);
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        }
    }
    static engine::SpriteFrame* frameNamed(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }

private:
    std::optional<testsupport::ClubScene> m_clubRecord;
    GameScene* m_club = nullptr;
    int m_frameFiles = 0;
};
