// A replaced picture tells the windows that show it: the main screen and profile for a head picture,
// the album for a photo.
#include "club/ViewMain.h"
#include "engine/core/Ref.h"
#include "shell/hub/Global.h"
#include "shell/bridge/MangerCropperIconAndroid.h"
#include "shell/hub/Singleton.h"
#include "social/ViewPhoto.h"
#include "support/EngineTest.h"

using namespace engine;

class PictureReplacedTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        Singletons::resetAll();
    }
};

TEST_F(PictureReplacedTest, HeadPictureFlagsTheMainScreenAndAlbumPhotoFreesTheAlbum) {
    RefPtr<ViewMain> main(ViewMain::create());
    RefPtr<ViewPhoto> album(ViewPhoto::create());
    ASSERT_EQ(Global::instance()->viewMain, main.get());
    ASSERT_EQ(Global::instance()->viewPhoto, album.get());

    MangerCropperIconAndroid::s_iAndroidType = MangerCropperIconAndroid::kHeadPicture;
    MangerCropperIconAndroid::refreshPicture(false);
    EXPECT_FALSE(main->headPictureReplaced);
    MangerCropperIconAndroid::refreshPicture(true);
    EXPECT_TRUE(main->headPictureReplaced);
    EXPECT_FALSE(album->refreshPending);

    album->setBusy(true);
    MangerCropperIconAndroid::s_iAndroidType = MangerCropperIconAndroid::kAlbumPhoto;
    MangerCropperIconAndroid::refreshPicture(true);
    EXPECT_TRUE(album->refreshPending);
    EXPECT_FALSE(album->isBusy());
}
