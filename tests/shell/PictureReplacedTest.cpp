// A replaced picture tells the windows that show it (main screen, profile, album), and its upload has an end.
#include "club/ViewMain.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/io/FileUtils.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "net/FileUpload.h"
#include "shell/bridge/MangerCropperIconAndroid.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "social/SelfInformationLayer.h"
#include "social/ViewPhoto.h"
#include "support/EngineTest.h"
#include "support/Pump.h"
#include "support/ReplyDict.h"
#include "support/SessionTest.h"

using namespace engine;

class PictureReplacedTest : public EngineTest {
protected:
    // Singletons are reset after the base teardown has run, so static state set up by one test is
    // not what the next one starts from.
    void TearDown() override {
        EngineTest::TearDown();
        Singletons::resetAll();
    }
};

TEST_F(PictureReplacedTest, HeadPictureFlagsTheMainScreenAndAlbumPhotoFreesTheAlbum) {
    RefPtr<ViewMain> main(ViewMain::create());
    RefPtr<ViewPhoto> album(ViewPhoto::create());
    // refreshPicture is handed no window, so the test first checks that create() alone has entered
    // both windows in the hub.
    ASSERT_EQ(Global::instance()->viewMain, main.get());
    ASSERT_EQ(Global::instance()->viewPhoto, album.get());

    // The kind is static state that refreshPicture goes by, so it has to be set before the call.
    // False leaves the main screen's flag alone and true sets it.
    MangerCropperIconAndroid::s_iAndroidType = MangerCropperIconAndroid::kHeadPicture;
    MangerCropperIconAndroid::refreshPicture(false);
    EXPECT_FALSE(main->headPictureReplaced);
    MangerCropperIconAndroid::refreshPicture(true);
    EXPECT_TRUE(main->headPictureReplaced);
    EXPECT_FALSE(album->refreshPending);

    // Busy is set beforehand so that its clearing can be seen; otherwise the last check would hold
    // even if refreshPicture did nothing to it.
    album->setBusy(true);
    MangerCropperIconAndroid::s_iAndroidType = MangerCropperIconAndroid::kAlbumPhoto;
    MangerCropperIconAndroid::refreshPicture(true);
    EXPECT_TRUE(album->refreshPending);
    EXPECT_FALSE(album->isBusy());
}

namespace {

// A goalnum of 1 lets a single counted picture complete the task. The code t44 has to match the
// one in the task list that the test loads below.
constexpr const char* kPictureTask = R"JSON({
  "task": [{"code": "t44", "type": "44", "unlock": "1", "parent": "0", "goalnum": "1"}]
})JSON";

class PictureUploadEndTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        ASSERT_TRUE(loadConfig(kPictureTask));
        Global* hub = Global::instance();
        hub->uploadUrl = server.baseUrl() + "/upload";
        hub->ownPlayer.res.level = 1;
        hub->ownPlayer.tasks = ",0,";
        // Counts every upload that ends, whatever its result. The lambda captures the fixture, so
        // TearDown has to take the observer away again.
        FileUpload::setCompletionObserver([this](const std::string&, FileUpload::Result) { ++completions; });
    }
    // The observer goes first because it points into this fixture. The pending picture and
    // s_bReplaceIcon are static, so they are put back too and do not reach later tests.
    void TearDown() override {
        FileUpload::setCompletionObserver(nullptr);
        MangerCropperIconAndroid::refreshPicture(false);
        SelfInformationLayer::s_bReplaceIcon = false;
        SessionTest::TearDown();
    }

    // Grows across the cases of one test and is not reset between them, so a case compares it with
    // the value it noted at its start.
    int completions = 0;
};

}  // namespace

// The end of a head picture's upload: the profile's uploading mark goes whatever the outcome, and only a
// picture the server took counts for the task of changing it.
TEST_F(PictureUploadEndTest, MarkGoesAndOnlyATakenPictureCountsForTheTask) {
    struct Case {
        const char* name;
        bool fileThere;
        int status;
        bool counts;
    };
    const Case cases[] = {
        {"taken", true, 200, true},
        {"refused by the server", true, 500, false},
        {"file gone", false, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh TaskLogic puts progress back to 0 of 1. Without it, the task completed by the
        // "taken" case would still be completed in the two failing ones.
        TaskLogic::destroyInstance();
        auto* tasks = Dictionary::create();
        auto* list = Array::create();
        list->addObject(replyDict({{"code", "t44"}, {"num", "0"}}));
        tasks->setObject(list, "p");
        TaskLogic::create()->loadTasksOk(tasks);
        ASSERT_EQ(TaskLogic::create()->getRuningTask()->count(), 1u);
        const auto* task = dynamic_cast<Task*>(TaskLogic::create()->getRuningTask()->objectAtIndex(0));

        RefPtr<SelfInformationLayer> profile(SelfInformationLayer::create());
        Node* mark = Node::create();
        // The mark is bound by hand under its layout name. It is hidden first, so that seeing it
        // later proves the upload turned it on.
        ASSERT_TRUE(profile->onAssignCCBMemberVariable(profile.get(), "lay_Upload", mark));
        mark->setVisible(false);
        const std::string picture = "head_5_1.png";
        // All cases use the same file name, so the last case must delete what the earlier ones
        // wrote.
        if (c.fileThere) ASSERT_TRUE(FileUtils::getInstance()->writeFileAtomically(files.writable() + picture, "PNG"));
        else FileUtils::getInstance()->removeFile(files.writable() + picture);
        if (c.status != 200) server.scriptPath("/upload", Reply::raw(c.status, "busy", "text/plain"));

        // Noted before the upload can start, so even a completion reported inside the calls below
        // is counted.
        const int before = completions;
        ASSERT_TRUE(MangerCropperIconAndroid::replacePicture(MangerCropperIconAndroid::kHeadPicture, picture));
        MangerCropperIconAndroid::refreshPicture(true);
        EXPECT_TRUE(mark->isVisible());
        // Waits for the completion count and not for the mark, so a mark that stays on fails its
        // own check instead of looking like a timeout.
        ASSERT_TRUE(pumpUntil([&] { return completions > before; }));
        EXPECT_FALSE(mark->isVisible());
        EXPECT_EQ(task->completed, c.counts);
    }
}
