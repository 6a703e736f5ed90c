// Subscribes the features to the ports the other features report through.
#include "shell/nav/FeaturePorts.h"

#include "club/Bar.h"
#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/CreateSuperCustomer.h"
#include "club/DefendMessage.h"
#include "club/MapLogic.h"
#include "club/Music.h"
#include "club/PlayerResoureChange.h"
#include "data/ConfigLogic.h"
#include "data/ConfigParts.h"
#include "data/ConfigRecord.h"
#include "data/ConfigRow.h"
#include "data/DrinkServices.h"
#include "data/FeatureListeners.h"
#include "data/FeatureStores.h"
#include "data/ItemLogic.h"
#include "data/Lang.h"
#include "data/PingLogic.h"
#include "data/PlayerLoad.h"
#include "data/SocialServices.h"
#include "data/StaffRecords.h"
#include "data/TaskProgress.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "events/Active.h"
#include "events/ActivityLogic.h"
#include "events/EventLogic.h"
#include "events/EventTitle.h"
#include "events/OnlineRewardLogic.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "login/ServerInfo.h"
#include "login/ServiceSDK.h"
#include "mail/Email_letters_accept.h"
#include "mail/SecretaryLogic.h"
#include "net/ReplyValues.h"
#include "party/PartyConfig.h"
#include "party/PartyDrink.h"
#include "shell/hub/GlobalWindows.h"
#include "shop/RefreshAttire.h"
#include "shop/RefreshItem.h"
#include "social/Neighbor.h"
#include "social/PhotoDown.h"
#include "social/ScrollLabelCommand.h"
#include "social/SocialLogic.h"
#include "social/SystemNocie.h"
#include "staff/ShowItem.h"
#include "staff/StaffPost.h"
#include "staff/StarCardLogic.h"

// Fills the ports with lambdas that forward to the concrete feature classes, so code that knows a
// port alone can reach them. The lambdas capture nothing and look their logic object up when they
// are called, so the wiring itself fetches none. Entries in an install list are matched by
// position, so their order must follow the port's declaration. The last part registers handlers by
// part name on PlayerLoad, where the session's moments start or stop the ping, clear loaded flags
// and pass reply data to the logic that caches it.
void FeaturePorts::install() {
    TaskProgress::subscribe({
        [](int kind, const engine::String* object, int count) { TaskLogic::create()->checkTask(kind, object, count); },
        [] { TaskLogic::create()->addTask(); },
        [](const engine::Dictionary* reply) { TaskLogic::create()->loadDailyTasksOk(reply); },
        [] { return TaskLogic::create()->getRuningTask(); },
        [] { return TaskLogic::create()->getDailyTasks(); },
        [] {
            // Answers whether a task is still open: the running list is scanned first, then the
            // daily one, stopping at the first Task not completed. A null list is skipped and an
            // entry of another type is ignored, so two absent or empty lists give false.
            TaskLogic* tasks = TaskLogic::create();
            for (engine::Array* list : {tasks->getRuningTask(), tasks->getDailyTasks()}) {
                if (!list) continue;
                for (engine::Ref* item : *list)
                    if (const auto* task = dynamic_cast<const Task*>(item); task && !task->completed) return true;
            }
            return false;
        },
    });

    FeatureStores::install({
        [](int id, const std::string& code) {
            // The adopted pointer gives up its reference when the lambda returns, so the building
            // outlives the call just as long as putBuild's side keeps it. It must therefore be
            // filled in and handed over before the end of this block.
            engine::RefPtr<Building> building = engine::adopt(new Building());
            building->id = id;
            building->code = code;
            building->pack = 1;
            building->oldPack = 1;
            BuildLogic::create()->putBuild(building.get());
        },
        [](const engine::Dictionary* p) {
            engine::RefPtr<EventTitle> page(EventTitle::create());
            page->countValue = 0;
            page->info = Active::create(p);
            // Period and description are borrowed from the first title in the list. With no list,
            // an empty one or a first entry of another type, the page keeps what create() gave
            // those fields. The count is checked first because begin() of an empty array must not
            // be dereferenced.
            if (engine::Array* titles = EventLogic::create()->getEventTitles(); titles && titles->count() > 0)
                if (const auto* first = dynamic_cast<const EventTitle*>(*titles->begin())) {
                    page->period = first->period;
                    page->describe = first->describe;
                }
            // The second member is the page's own info, handed out beside it so that the caller
            // need not know EventTitle to reach it.
            return FeatureStores::ActivityPage{page, page->info};
        },
        [](engine::String* code, int hireState, std::int64_t restEnd) {
            StarCardLogic::create()->updateStarStatus(code, hireState, restEnd);
        },
        [](engine::Dictionary* reward, bool show) { return ItemLogic::create()->takeReward(reward, show); },
        [](const engine::Array* entries) { return ItemLogic::create()->changeItemByArray(entries); },
        [](int need, bool force) { return ItemLogic::create()->checkHp(need, force); },
        [] {
            // Clears the flags alone; building and drink records already held are not touched
            // here.
            BuildLogic::create()->loaded = false;
            DrinkLogic::create()->loaded = false;
        },
        [](const engine::Dictionary* res) {
            auto* bar = new Bar();
            // The size is read with the current bar at hand, so this must come before setMyBar
            // puts the new bar in its place. The answer is the guest figure for the new bar's
            // columns and rows.
            bar->readSize(res, MapLogic::create()->getMyBar());
            MapLogic::create()->setMyBar(bar);  // takes over the new record's reference
            return Bar::guestsOf(bar->col, bar->row);
        },
        [](const std::string& name, int id) -> engine::Ref* {
            ServerInfo* server = ServerInfo::create();
            server->name = name;
            server->id = id;
            return server;
        },
        [](const std::string& orderId, int amount, const std::string& productId) {
            ServiceSDK::ServicePay(orderId, amount, productId);
        },
        [](const engine::Dictionary* p, bool& won) -> engine::Ref* {
            // The outcome is handed out twice, in the record and through won, because the caller
            // gets the record as a plain Ref and cannot read the field from that.
            DefendMessage* result = DefendMessage::create(p);
            won = result->won;
            return result;
        },
        [] {
            // A fixed result rather than one read from a reply: 2000 coins, 10 experience, won.
            // The lambda fills the record and shows it; it does not itself credit the amounts to
            // the player.
            DefendMessage* result = DefendMessage::create();
            result->coins = 2000;
            result->experience = 10;
            result->won = true;
            GlobalWindows::showMsgBoxWithDefend(result);
        },
        [](const std::string& code, int rank) { StarCardLogic::create()->addCard(code, rank); },
        [](std::int64_t serverTime) { StarCardLogic::create()->checkRecovery(serverTime); },
        [](const FeatureStores::ShownItem& item) -> engine::Ref* {
            // Copies a ShownItem field by field into the record the staff feature shows. The kind
            // is the item kind and the level 0 whatever the caller passes.
            ShowItem* record = ShowItem::create();
            record->kind = ShowItem::kKindItem;
            record->code = item.code;
            record->name = item.name;
            record->level = 0;
            record->count = item.count;
            record->picture = item.picture;
            record->secondPicture = item.secondPicture;
            record->description = item.description;
            return record;
        },
    });

    // Each entry makes one call on the listener it is handed, with no null check, so the port must
    // pass a listener that is still alive.
    FeatureListeners::install({
        [](PlayerResoureChange* listener) { listener->playerResoureChangeCallBack(); },
        [](CreateSuperCustomer* listener, engine::String* code, int level) { listener->createSuper(code, level); },
        [](RefreshItem* listener) { listener->replaceItemCallBack(); },
        [](RefreshAttire* listener) { listener->replaceAttireSucessCallBack(); },
        [](Email_letters_accept* listener) { listener->email_start(); },
        [](Email_letters_accept* listener, NeighborRequest* letter) { listener->email_letters_accept(letter); },
    });

    // The first entry answers null for a stored object that is not a Neighbor. The two after it
    // dereference the record unchecked, so a caller must test that answer before asking for or
    // setting the hire.
    StaffRecords::install({
        [](engine::Ref* stored) { return dynamic_cast<Neighbor*>(stored); },
        [](const Neighbor* friendRecord) {
            return StaffRecords::Hire{friendRecord->employerID, friendRecord->hiredTime};
        },
        [](Neighbor* friendRecord, StaffRecords::Hire hire) {
            // Writes the same two fields the entry above reads, so a Hire taken from one record
            // can be put into another unchanged. Employer and time travel together so that neither
            // is updated alone.
            friendRecord->employerID = hire.employerId;
            friendRecord->hiredTime = hire.hiredTime;
        },
        [](int id) { return StaffPost::assistantCard(id); },
        [](const engine::Dictionary* post) { return StaffPost::isEmpty(post); },
    });

    DrinkServices::install({
        [](const std::string& code, std::int64_t upgradeTime) {
            DrinkLogic::create()->setUpgradeTime(code, upgradeTime);
        },
        [] { DrinkLogic::create()->fillOpenDrinks(); },
        [](const engine::Dictionary* p) { DrinkLogic::create()->learnRecipe(p); },
        [](const engine::Array* entries) { DrinkLogic::create()->openVipDrinks(entries); },
        [] { DrinkLogic::create()->checkTankageUp(); },
    });

    // The first entry drops what create() returns: the call is made to bring the social logic into
    // being. The two partyInviteOpen entries read and write one field, so a value set through the
    // port is what the next query sees.
    SocialServices::install({
        [] { SocialLogic::create(); },
        [](int ownerId) { return SocialLogic::create()->holdsGarbageOf(ownerId); },
        [](int ownerId) { SocialLogic::create()->loadGarage(ownerId); },
        [](const std::string& text, int type, const std::string& extra, bool plain) {
            SocialLogic::create()->sendBroad(text, type, extra, plain);
        },
        [] { SocialLogic::create()->getRandApple(); },
        [] { return SocialLogic::create()->partyInviteOpen; },
        [](bool open) { SocialLogic::create()->partyInviteOpen = open; },
        [](const std::string& text, int type, const std::string& extra, bool own) {
            ScrollLabelCommand::create()->addLabel(text, type, extra, own);
        },
        [] { ScrollLabelCommand::create()->reset(); },
        [] { PhotoDown::startDown(); },
        [](const engine::Dictionary* entry) -> NoticeRecord* { return SystemNocie::create(entry); },
    });

    ConfigParts::install({
        [](const ConfigRow& row, engine::Dictionary* songs) {
            Music* record = Music::createMusicDict(row);  // autoreleased: the table takes its own reference
            songs->setObject(record, record->code);
        },
        [](const ConfigRow& row, engine::Dictionary* parties, engine::Dictionary* drinks) {
            // Here create() hands its reference over, unlike the music record's, so it is adopted
            // and given up at the end while the tables hold their own. A row of type 4 goes into
            // both tables: with param "7" and code "12" it is found under "7" in drinks and "12"
            // in parties. Other types go into parties alone.
            engine::RefPtr<PartyConfig> record = engine::adopt(PartyConfig::create(row));
            if (record->type == 4) drinks->setObject(record.get(), record->param);
            parties->setObject(record.get(), record->code);
        },
        [](engine::Ref* stored) { return dynamic_cast<Music*>(stored); },
        [](const engine::Ref* stored) -> engine::Ref* {
            // Null, or a stored object that is not a PartyConfig, answers null.
            const auto* row = dynamic_cast<const PartyConfig*>(stored);
            if (!row) return nullptr;
            auto* drink = new PartyDrink();
            // The pool now owns the new reference, so a caller that keeps the drink beyond the
            // current frame must retain it.
            drink->autorelease();
            drink->id = engine::String(row->code).intValue();
            drink->icon = row->icon;
            engine::RefPtr<engine::Array> pay = ConfigRecord::parseList(row->pay);
            // The first entry of the pay list alone sets code and price: a first entry with "num"
            // 50 gives a price of 50, whatever follows it. If that entry is not a dictionary, both
            // fields keep their initial values.
            if (const auto* first = dynamic_cast<const engine::Dictionary*>(pay->objectAtIndex(0))) {
                drink->code = ConfigRecord::textOf(first, "code");
                drink->price = ConfigRecord::intOf(first, "num");
            }
            // Looked up by the code just read from the pay list, not by the row's own code, so it
            // must stay after that block.
            drink->name = ConfigLogic::create()->getLangByCode(drink->code)->name;
            return drink;
        },
        [](engine::Ref* made) { return dynamic_cast<PartyDrink*>(made); },
        [](const engine::Ref* stored) {
            // Gives the price without making a drink. It reads the same entry and key as the maker
            // above, so the two must change together. A wrong type and an unusable first entry
            // both answer 0, which a caller cannot tell from a price of 0.
            const auto* row = dynamic_cast<const PartyConfig*>(stored);
            if (!row) return 0;
            engine::RefPtr<engine::Array> pay = ConfigRecord::parseList(row->pay);
            const auto* first = dynamic_cast<const engine::Dictionary*>(pay->objectAtIndex(0));
            return first ? ConfigRecord::intOf(first, "num") : 0;
        },
    });

    // The login, in the order the player logic hands its moments.
    PlayerLoad::onPart("loginStarted", [](const engine::Dictionary*) { BuildLogic::create()->loaded = false; });
    // Clears no loaded flag: "loginStarted" clears the one for buildings, and the one for drinks
    // is left as it stands on this path.
    PlayerLoad::onPart("login", [](const engine::Dictionary* session) {
        PingLogic::create()->startUpdate();
        SecretaryLogic* secretary = SecretaryLogic::create();
        secretary->cacheSecretaryInfo();
        secretary->cacheSecWorkInfo();
        OnlineRewardLogic::create()->updateOnlineReward(ReplyValues::integer(session, "ot"),
                                                        ReplyValues::integer(session, "os"));
        StarCardLogic::create()->cacheStarCardInfo();
    });
    // Starts the ping as a login does, but marks both buildings and drinks as not loaded and skips
    // the secretary, online reward and star card steps.
    PlayerLoad::onPart("newAccount", [](const engine::Dictionary*) {
        PingLogic::create()->startUpdate();
        BuildLogic::create()->loaded = false;
        DrinkLogic::create()->loaded = false;
    });
    // Stops the ping that "login" or "newAccount" started, and clears both flags so that data from
    // the lost session does not count as loaded in the next one.
    PlayerLoad::onPart("sessionLost", [](const engine::Dictionary*) {
        PingLogic::create()->overUpdate();
        BuildLogic::create()->loaded = false;
        DrinkLogic::create()->loaded = false;
    });

    // The heartbeat's secretary part.
    PlayerLoad::onPart("heartbeatSecretary", [](const engine::Dictionary* secretary) {
        // The work-end check runs before the cache is updated from the same part; swapped, it
        // would meet a cache that already holds the new beat's state.
        SecretaryLogic* logic = SecretaryLogic::create();
        logic->workEndBackCall(secretary);
        logic->updateSecretaryCache(secretary);
    });

    // The own player's load, in the order the player logic hands it.
    PlayerLoad::onPart("drinks", [](const engine::Dictionary* part) { DrinkLogic::create()->loadDrinksOk(part); });
    PlayerLoad::onPart("tasks", [](const engine::Dictionary* part) { TaskLogic::create()->loadTasksOk(part); });
    // Ends in the same loader as the third TaskProgress entry, so a change to that loader affects
    // both routes.
    PlayerLoad::onPart("dailyTasks",
                       [](const engine::Dictionary* part) { TaskLogic::create()->loadDailyTasksOk(part); });
    // Needs two fields of the reply, "marker" and "constValueMap". If either is missing nothing is
    // cached, and the earlier activity info stays.
    PlayerLoad::onPart("marker", [](const engine::Dictionary* p) {
        const engine::Dictionary* constants = ReplyValues::dictAt(p, "constValueMap");
        if (const engine::Dictionary* marker = ReplyValues::dictAt(p, "marker"); marker && constants)
            ActivityLogic::create()->cacheActivityInfo(marker, constants);
    });
    // A reply without the "activityInfos" array leaves the cached titles alone, while an empty
    // array is still passed on.
    PlayerLoad::onPart("activityInfos", [](const engine::Dictionary* p) {
        if (engine::Array* titles = ReplyValues::arrayAt(p, "activityInfos"))
            EventLogic::create()->cacheActivityTitle(titles);
    });
}
