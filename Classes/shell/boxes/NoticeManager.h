// Paces the server's news over every scene: one system notice band and one text notice at a time, each queued.
#pragma once

#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Node;
}

class NoticeManager : public engine::Ref, public Singleton<NoticeManager> {
public:
    static constexpr int kNoticeZOrder = 999999999;
    static constexpr float kTickInterval = 0.1f;

    // The one manager; the first call builds it and starts its two 0.1 s ticks.
    static NoticeManager* shareManager() { return instance(); }
    // Drops the manager and its ticks (tests and an orderly shutdown; the game keeps it for the whole run).
    static void purgeManager() { destroyInstance(); }

    bool init();
    void onInstanceReady() { init(); }
    // Queues each entry that is a system notice record; other entries are skipped.
    void loadWaitNotice(engine::Array* notices);
    // Queues a band for a system notice record whose end time has not passed.
    void toShowLayerWait(engine::Ref* object);
    // Puts the first waiting band and the first waiting text notice on the running scene when their kind
    // has nothing on screen.
    void checkWaitList(float dt);
    // Queues again the first shown notice whose pause after its showing is over.
    void checkNoticeList(float dt);
    // A band left the scene: it leaves the queue and its slot is free.
    void removeNoticeListLast(engine::Node* band);
    // Queues a text notice; nothing when none can be made (no club scene).
    void addTextNotice(std::string_view text);
    // A text notice is gone or leaving: it leaves the queue and its slot is free.
    void removeTextNotice(engine::Ref* notice);

    bool isSystemNoticeShowing() const { return m_systemNoticeShowing; }
    bool isTextNoticeShowing() const { return m_textNoticeShowing; }
    engine::Array* getWaitList() const { return m_waitList.get(); }
    engine::Array* getRepeatList() const { return m_repeatList.get(); }
    engine::Array* getTextList() const { return m_textList.get(); }

private:
    friend class Singleton<NoticeManager>;
    NoticeManager() = default;
    ~NoticeManager() override = default;

    bool m_systemNoticeShowing = false;
    bool m_textNoticeShowing = false;
    engine::RefPtr<engine::Array> m_waitList;    // bands; the first is on screen while a system notice shows
    engine::RefPtr<engine::Array> m_repeatList;  // one record per showing: "time", "obj", "dt"
    engine::RefPtr<engine::Array> m_textList;    // text notices; the first is on screen while one shows
};
