// Picture upload: one multipart POST per file on a detached worker, completed on the main thread.
#pragma once

#include <functional>
#include <string>

class FileUpload {
public:
    enum class Result {
        Uploaded,     // the server answered with a 2xx status
        Failed,       // no connection, a time-out, a transport error or another status
        FileMissing,  // the file could not be read
        Refused,      // the name is not a plain file name, or no http or https upload address is known
    };
    static const char* resultName(Result result);

    // Everything the worker needs, copied on the main thread before it starts.
    struct Job {
        std::string fileName;  // relative to the writable folder
        std::string path;      // writable folder + file name
        std::string url;       // the upload address
        long connectTimeoutMs;
        long totalTimeoutMs;
    };

    // What the starter does once the upload has ended and the wait window is closed, on the main thread
    // (the game: the task goal, the profile's uploading mark).
    using Completion = std::function<void(const std::string& fileName, Result result)>;

    // Starts the upload of a file of the writable folder and returns at once. The completion (done, then
    // the observer) always runs later on the main thread, also when the name is refused or no worker
    // could be started.
    static void startUpload(const std::string& fileName, Completion done = nullptr);
    // The worker's body: sends the form ("sendfile" = the file, "submit" = "send") and says how it went.
    static Result uploadFile(const Job& job);

    // Time-outs of later uploads: connection and the whole transfer (default 30 s and 60 s).
    static void setTimeouts(long connectTimeoutMs, long totalTimeoutMs);
    // An upload that moves less than 1 byte a second for this long fails (default 15 s).
    static constexpr long kLowSpeedSeconds = 15;
    // The address comes from a gate reply: only an http or https address is used (no file, ftp, smtp,
    // or any other protocol libcurl speaks).
    static bool isWebAddress(const std::string& url);

    // Told of every completion on the main thread, after the starter's own steps (tests and the host).
    using CompletionObserver = Completion;
    static void setCompletionObserver(CompletionObserver observer);

private:
    // Hands the completion to the main thread; callable from any thread.
    static void completeLater(std::string fileName, Result result, Completion done);
    static void onUploadFinished(const std::string& fileName, Result result, const Completion& done);
};
