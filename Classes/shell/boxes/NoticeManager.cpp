// The notice queue and its two ticks.
#include "shell/boxes/NoticeManager.h"

#include "engine/core/Dictionary.h"
#include "engine/core/Scheduler.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/ReplyValues.h"
#include "shell/boxes/TextNoticeLayer.h"
#include "shell/hub/Global.h"
#include "shell/hub/NoticeBands.h"
#include "shell/hub/NoticeRecord.h"

namespace {
// Shows queued notices one at a time and brings system notices back after a pause. A record
// becomes a band in the wait list; checkWaitList puts the first band on the scene and notes the
// showing in the repeat list, and checkNoticeList later sends that note's record through the wait
// list again. Text notices have their own list and flag and are not repeated. A shown node stays
// first in its list until its remove method is called, which also frees the slot.
long long longOf(const engine::Dictionary* record, const char* key) {
    const engine::String* value = record->valueForKey(key);
    return value ? value->longValue() : 0;
}
}  // namespace

bool NoticeManager::init() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->scheduleSelector(schedule_selector(NoticeManager::checkWaitList), this, kTickInterval, false);
    scheduler->scheduleSelector(schedule_selector(NoticeManager::checkNoticeList), this, kTickInterval, false);
    m_repeatList = engine::RefPtr<engine::Array>(engine::Array::create());
    m_waitList = engine::RefPtr<engine::Array>(engine::Array::create());
    m_textList = engine::RefPtr<engine::Array>(engine::Array::create());
    return true;
}

void NoticeManager::loadWaitNotice(engine::Array* notices) {
    if (!notices) return;
    for (engine::Ref* entry : *notices)
        if (dynamic_cast<NoticeRecord*>(entry)) toShowLayerWait(entry);
}

void NoticeManager::toShowLayerWait(engine::Ref* object) {
    auto* notice = dynamic_cast<NoticeRecord*>(object);
    if (!notice || notice->time < Global::instance()->serverTime) return;
    if (engine::Node* band = NoticeBands::make(notice)) m_waitList->addObject(band);
}

void NoticeManager::checkWaitList(float) {
    engine::RefPtr<NoticeManager> self(this);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!m_systemNoticeShowing && !m_waitList->empty() && scene) {
        // Held: a band that ends at once leaves the wait list (and maybe the last reference) on its way out.
        engine::RefPtr<engine::Node> band(static_cast<engine::Node*>(m_waitList->objectAtIndex(0)));
        auto* shown = dynamic_cast<NoticeBand*>(band.get());
        scene->addChild(band.get(), kNoticeZOrder);
        // Set before the band starts, so that a band leaving at once frees the slot it took.
        m_systemNoticeShowing = true;
        // A band that is no NoticeBand gets no "obj" and a run time of 0, so its record is due at
        // once and checkNoticeList drops it without queuing anything.
        int runTime = shown ? shown->getCycleTime() : 0;
        engine::Dictionary* record = engine::Dictionary::create();
        const long now = Global::instance()->serverTime;
        record->setObject(engine::String::createWithFormat("%ld", now), "time");
        if (shown && shown->shownRecord()) record->setObject(shown->shownRecord()->copyRecord(), "obj");
        record->setObject(engine::String::createWithFormat("%d", runTime), "dt");
        m_repeatList->addObject(record);
    }
    if (!m_textList->empty() && !m_textNoticeShowing && scene) {
        auto* notice = static_cast<engine::Node*>(m_textList->objectAtIndex(0));
        // Set before addChild: a notice that left while entering would free the slot first, and a
        // flag set afterwards would stay set.
        m_textNoticeShowing = true;
        scene->addChild(notice, kNoticeZOrder);
    }
}

void NoticeManager::checkNoticeList(float) {
    const long long now = Global::instance()->serverTime;
    for (unsigned int i = 0; i < m_repeatList->count(); ++i) {
        auto* record = dynamic_cast<engine::Dictionary*>(m_repeatList->objectAtIndex(i));
        if (!record) continue;
        auto* copy = dynamic_cast<NoticeRecord*>(record->objectForKey("obj"));
        long long diff = copy ? copy->diff : 0;
        // Shown at 1000 with a run time of 12 and a diff of 30, a notice is due at 1042: at 1041
        // it is passed over, at 1042 it is handed on.
        const std::int64_t due =
            ReplyValues::sum64(ReplyValues::sum64(longOf(record, "time"), longOf(record, "dt")), diff);
        if (due > now) continue;
        engine::RefPtr<engine::Dictionary> held(record);
        toShowLayerWait(copy);
        // The record goes even when toShowLayerWait refuses an expired notice, which ends its
        // repeats; a notice queued again gets a new record when it is next shown.
        m_repeatList->removeObjectAtIndex(i);
        // Removal shifts the later indexes, so the loop stops here and another due record waits
        // for the next tick.
        return;
    }
}

void NoticeManager::removeNoticeListLast(engine::Node* band) {
    // A repeated call for the same band stops here, so it cannot free the slot that the next band
    // has taken since.
    if (!m_waitList->containsObject(band)) return;
    m_waitList->removeObject(band);
    m_systemNoticeShowing = false;
}

void NoticeManager::addTextNotice(std::string_view text) {
    if (TextNoticeLayer* notice = TextNoticeLayer::createWithText(text)) m_textList->addObject(notice);
}

void NoticeManager::removeTextNotice(engine::Ref* notice) {
    if (!m_textList->containsObject(notice)) return;
    m_textList->removeObject(notice);
    m_textNoticeShowing = false;
}
