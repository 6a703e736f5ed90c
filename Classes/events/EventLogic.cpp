// The event title list and the event detail requests.
#include "events/EventLogic.h"

#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "data/ItemLogic.h"
#include "events/EventTitle.h"
#include "events/VipTakeTran.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/Global.h"

EventLogic* EventLogic::create() { return instance(); }

EventLogic::EventLogic() : m_titles(engine::Array::create()) {}

void EventLogic::cacheActivityTitle(engine::Array* entries) {
    engine::RefPtr<engine::Array> titles(engine::Array::create());
    if (entries) {
        for (engine::Ref* object : *entries) {
            // Entries that are not dictionaries carry no event.
            if (auto* entry = dynamic_cast<engine::Dictionary*>(object)) titles->addObject(EventTitle::create(entry));
        }
    }
    m_titles = titles;
}

void EventLogic::takeEventInfo(int number) {
    switch (number) {
        case 0:
            // The player logic opens the wait window; its handler posts the activity page.
            PlayerLogic::create()->getActive();
            return;
        case 1: {
            engine::RefPtr<EventTitle> page(EventTitle::create());
            page->countValue = 1;
            if (m_titles && m_titles->count() > 1)
                if (const auto* second = dynamic_cast<const EventTitle*>(m_titles->objectAtIndex(1))) {
                    page->period = second->period;
                    page->describe = second->describe;
                }
            engine::NotificationCenter::getInstance()->postNotification(kEventPage, page.get());
            return;
        }
        default:
            // 2 (the carnival, getEvent7) and 3 to 9 ("getActivityInfo" with "code", behind the wait
            // window) wait for their request classes.
            return;
    }
}

// ---- VIP packs ----

void EventLogic::vipTake(int level) {
    Global::openWaitWin();
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(std::to_string(level)), "num");
    Transaction::send<VipTakeTran>(params, level);
}

void EventLogic::vipTakeOver(engine::Dictionary* reply, int level) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret == 154) return Global::showMsgBox(kVipTooLowText);
    // Only a claim the server made is taken: any other code leaves the pack to be claimed again.
    if (ret != 0) return Transaction::showUnknownCode(ret);
    std::string& taken = Global::instance()->ownPlayer.event5;
    if (taken.empty()) taken = ",";
    taken += std::to_string(level) + ",";
    if (auto* pack = dynamic_cast<engine::Dictionary*>(reply->objectForKey("p")))
        if (engine::String* text = ItemLogic::create()->takeReward(pack, true)) text->release();
}
