// Answer to "replace_icon": starts the upload of the replaced picture a moment later, without blocking.
#include "shell/bridge/MangerCropperIconAndroid.h"

#include "data/TaskProgress.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "net/FileUpload.h"
#include "net/FileUtil.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/Screens.h"

int MangerCropperIconAndroid::s_iAndroidType = MangerCropperIconAndroid::kHeadPicture;

namespace {

std::string& pending() {
    static std::string name;
    return name;
}

// The scheduler keys timers by target; this one only carries the delayed uploads.
class UploadTimers : public engine::Ref {
public:
    static UploadTimers* shared() {
        static UploadTimers* const timers = new UploadTimers();
        return timers;
    }
};

// The game's end of an upload (after the upload closed the wait window), whether or not the server took
// the picture.
void uploadFinished(const std::string& /*fileName*/, FileUpload::Result result) {
    // Only a picture the server took counts for the task of changing it.
    if (result == FileUpload::Result::Uploaded) TaskProgress::report(44, nullptr, 1);
    Screens::get().pictureUploading(false);
}

void uploadLater(const std::string& fileName) {
    static unsigned int sequence = 0;
    // A key of its own per upload, so a second answer within the delay does not replace the first.
    const std::string key = "upload" + std::to_string(++sequence);
    engine::Director::getInstance()->getScheduler()->schedule(
        [fileName](float) { FileUpload::startUpload(fileName, uploadFinished); }, UploadTimers::shared(), key, 0.0f, 0,
        MangerCropperIconAndroid::kUploadDelay, false);
}

}  // namespace

bool MangerCropperIconAndroid::replacePicture(int type, const std::string& fileName) {
    if ((type != kHeadPicture && type != kAlbumPhoto) || !FileUtil::isSafeFileName(fileName)) return false;
    s_iAndroidType = type;
    pending() = fileName;
    sendPlatformMessage("replace_icon", "/" + fileName);
    return true;
}

const std::string& MangerCropperIconAndroid::pendingPicture() { return pending(); }

void MangerCropperIconAndroid::refreshPicture(bool ok) {
    GlobalPlayers* hub = GlobalPlayers::get();
    std::string picture = pending();
    pending().clear();
    if (picture.empty() && s_iAndroidType == kHeadPicture) picture = hub->ownPlayer.icon;
    // Album photos stay on the device: only a head picture goes to the server.
    if (ok && s_iAndroidType == kHeadPicture) {
        Screens::get().pictureUploading(true);  // the uploading mark
        uploadLater(picture);
    }
    if (s_iAndroidType == kHeadPicture) Screens::get().headPictureAnswered(ok);
    else Screens::get().albumPhotoAnswered(ok);
}
