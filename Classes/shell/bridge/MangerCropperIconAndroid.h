// A picture replaced by the Java side (profile head or album photo): its upload and the windows' flags.
#pragma once

#include <string>

class MangerCropperIconAndroid {
public:
    static constexpr int kHeadPicture = 0;
    static constexpr int kAlbumPhoto = 1;
    // What is being replaced: kHeadPicture or kAlbumPhoto.
    static int s_iAndroidType;
    // Seconds between the Java side's answer and the start of the upload; the frame loop goes on meanwhile.
    static constexpr float kUploadDelay = 1.0f;

    // Remembers the kind and the file name of the picture to replace and sends "replace_icon" with
    // "/<name>". A name that is not a plain file name is not asked for (false).
    static bool replacePicture(int type, const std::string& fileName);
    // The picture asked for last; empty once its answer has been handled.
    static const std::string& pendingPicture();

    // The Java side's answer, on the main thread. A replaced head picture is uploaded (the one asked for,
    // else the own player's); album photos are never uploaded. Either way the replacement is over, so the
    // player may start another.
    static void refreshPicture(bool ok);
};
