// Every logic that sends requests installs their reply handlers here, so a request never includes its logic.
#include "shell/nav/ReplyRoutes.h"

#include "club/BuildLogic.h"
#include "club/MapLogic.h"
#include "data/ConfigLogic.h"
#include "data/ItemLogic.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "drinks/DrinkLogic.h"
#include "events/ActivityLogic.h"
#include "events/EventLogic.h"
#include "events/OnlineRewardLogic.h"
#include "guide/NewGuideLogic.h"
#include "guide/TaskLogic.h"
#include "guide/TutorialLogic.h"
#include "login/GateLogic.h"
#include "mail/SecretaryLogic.h"
#include "party/PartyLogic.h"
#include "social/SocialLogic.h"
#include "staff/StarCardLogic.h"

// Runs the static installReplies of one logic after another and hands nothing from one call to the
// next. A logic's replies are installed by this run only if it has both its header above and its
// line here, so a new logic that sends requests needs the two together. The calls stand in
// alphabetical order, and no result comes back, so a caller cannot learn from here whether one of
// them failed.
void ReplyRoutes::install() {
    ActivityLogic::installReplies();
    BuildLogic::installReplies();
    ConfigLogic::installReplies();
    DrinkLogic::installReplies();
    EventLogic::installReplies();
    GateLogic::installReplies();
    ItemLogic::installReplies();
    MapLogic::installReplies();
    NewGuideLogic::installReplies();
    OnlineRewardLogic::installReplies();
    PartyLogic::installReplies();
    PingLogic::installReplies();
    PlayerLogic::installReplies();
    SecretaryLogic::installReplies();
    SocialLogic::installReplies();
    StarCardLogic::installReplies();
    TaskLogic::installReplies();
    TutorialLogic::installReplies();
}
