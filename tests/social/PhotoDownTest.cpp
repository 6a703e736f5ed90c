// Head-picture downloads from the test game server: the queue, the files, their names in the settings store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameServer.h"
#include "data/SaveUserInfo.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "social/PhotoDown.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/Pump.h"

namespace {

const std::string kPicture = std::string("\x89PNG\r\n\x1a\n\0\0", 10) + std::string(2000, '\x5A');

class PhotoDownTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Singletons::resetAll();
        ASSERT_GT(server.start(), 0);
        Global* hub = Global::instance();
        hub->writablePath = files.writable();
        hub->photoUrl = server.baseUrl() + "/photo/";
    }
    void TearDown() override {
        // No worker may outlive the test's folder and server.
        pumpUntil([] { return !PhotoDown::isDownloading(); });
        server.stop();
        Singletons::resetAll();
        EngineTest::TearDown();
    }
    // Waits for the worker, then lets the main thread record what it downloaded.
    void finished() {
        EXPECT_TRUE(pumpUntil([] { return !PhotoDown::isDownloading(); }));
        step(1 / 60.f);
    }
    std::string local(const std::string& name) const { return files.writable() + name; }

    testsupport::FreshFiles files;
    GameServer server;
};

}  // namespace

TEST_F(PhotoDownTest, QueuesANameOnceAndStartsNothingWhenEmpty) {
    EXPECT_TRUE(PhotoDown::queuedNames().empty());
    PhotoDown::startDown();
    EXPECT_FALSE(PhotoDown::isDownloading());
    PhotoDown::addFile("head_12_3.png");
    PhotoDown::addFile("head_12_3.png");
    PhotoDown::addFile("head_13_1.png");
    EXPECT_EQ(PhotoDown::queuedNames(), (std::vector<std::string>{"head_12_3.png", "head_13_1.png"}));
    server.putFile("/photo/12/head_12_3.png", kPicture);
    server.putFile("/photo/13/head_13_1.png", kPicture);
    PhotoDown::startDown();
    EXPECT_TRUE(PhotoDown::queuedNames().empty());  // the worker took the batch
    finished();
    EXPECT_EQ(engine::FileUtils::getInstance()->getFileData(local("head_12_3.png")), kPicture);
    EXPECT_EQ(SaveUserInfo::loadHeadName(12), "head_12_3.png");
    EXPECT_EQ(SaveUserInfo::loadHeadName(13), "head_13_1.png");
}

TEST_F(PhotoDownTest, APictureOnDiskIsRecordedWithoutATransfer) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(local("head_7_2.png"), "mine"));
    PhotoDown::addFile("head_7_2.png");
    PhotoDown::startDown();
    finished();
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(SaveUserInfo::loadHeadName(7), "head_7_2.png");
    EXPECT_EQ(engine::FileUtils::getInstance()->getFileData(local("head_7_2.png")), "mine");
}

TEST_F(PhotoDownTest, APictureTheServerLacksLeavesNoFileAndNoName) {
    PhotoDown::addFile("head_8_1.png");
    PhotoDown::startDown();
    finished();
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(local("head_8_1.png")));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(local("head_8_1.png.part")));
    EXPECT_EQ(SaveUserInfo::loadHeadName(8), "");
}

// The address carries the id piece as the name spells it; the record goes under its integer value.
TEST_F(PhotoDownTest, TheAddressSpellsTheIdPieceOfTheName) {
    server.putFile("/photo/012/head_012_3.png", kPicture);
    PhotoDown::addFile("head_012_3.png");
    PhotoDown::startDown();
    finished();
    EXPECT_EQ(engine::FileUtils::getInstance()->getFileData(local("head_012_3.png")), kPicture);
    EXPECT_EQ(SaveUserInfo::loadHeadName(12), "head_012_3.png");
}

TEST_F(PhotoDownTest, NamesFromOutsideAreCheckedBeforeTheyTouchTheDisk) {
    for (const char* name : {"../head_9_1.png", "head_x_1.png", "nounderscore.png", "head_9999999999_1.png"})
        PhotoDown::addFile(name);
    PhotoDown::startDown();
    finished();
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(PhotoDownTest, NamesAddedWhileAWorkerRunsWaitForTheNextOne) {
    server.putFile("/photo/12/head_12_3.png", kPicture);
    // The size probe is held a moment, so the first worker still runs when the second start comes.
    server.scriptPath("/photo/12/head_12_3.png",
                      Reply::raw(200, kPicture, "image/png").after(std::chrono::milliseconds(300)));
    PhotoDown::addFile("head_12_3.png");
    PhotoDown::startDown();
    PhotoDown::addFile("head_14_1.png");
    PhotoDown::startDown();  // one worker at a time
    finished();
    EXPECT_EQ(PhotoDown::queuedNames(), (std::vector<std::string>{"head_14_1.png"}));
    server.putFile("/photo/14/head_14_1.png", kPicture);
    PhotoDown::startDown();
    finished();
    EXPECT_EQ(SaveUserInfo::loadHeadName(14), "head_14_1.png");
}

TEST_F(PhotoDownTest, AHeadPictureNotHereYetIsQueuedOnceAndThePlaceholderStandsIn) {
    engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("PersonHeadImage.plist"));
    ASSERT_TRUE(SaveUserInfo::saveHeadName(42, "head_42_3.png"));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(local("head_42_3.png"), kPicture));
    engine::RefPtr<engine::Sprite> head(engine::Sprite::createWithSpriteFrameName("head102.png"));
    ASSERT_TRUE(head);

    // A newer picture of player 42: the older file goes, the new name waits once, and the sprite shows the
    // placeholder head rather than the one it showed.
    Global::setHead(head.get(), "head_42_7.png", 0.5f);
    Global::setHead(head.get(), "head_42_7.png", 0.5f);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(local("head_42_3.png")));
    EXPECT_EQ(PhotoDown::queuedNames(), std::vector<std::string>{"head_42_7.png"});
    EXPECT_TRUE(head->isFrameDisplayed(frames->spriteFrameByName("head101.png")));
    EXPECT_FLOAT_EQ(head->getScale(), 0.5f);

    // The stored name, or a picture that is no uploaded head, asks for nothing.
    ASSERT_TRUE(SaveUserInfo::saveHeadName(43, "head_43_1.png"));
    Global::setHead(head.get(), "head_43_1.png", -1);
    Global::setHead(head.get(), "missing_head.png", -1);
    EXPECT_EQ(PhotoDown::queuedNames(), std::vector<std::string>{"head_42_7.png"});

    // Downloaded, the picture shows by its name and nothing is queued again.
    server.putFile("/photo/42/head_42_7.png", kPicture);
    PhotoDown::startDown();
    finished();
    EXPECT_EQ(SaveUserInfo::loadHeadName(42), "head_42_7.png");
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(local("head_42_7.png")));
    Global::setHead(head.get(), "head_42_7.png", 0.5f);
    EXPECT_TRUE(PhotoDown::queuedNames().empty());
}
