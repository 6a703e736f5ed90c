// The older guide's report of a finished step.
#include "guide/TutorialLogic.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "guide/SetTutorialTran.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"

// Sends a finished step's number as a request and, when the reply's code is 0, posts a
// notification that carries no object. The handler that installReplies registers joins the two
// halves; it looks up the shared instance when a reply comes instead of holding on to it.
TutorialLogic* TutorialLogic::create() { return instance(); }

void TutorialLogic::installReplies() {
    SetTutorialTran::onReply(
        [](engine::Dictionary* reply, const SetTutorialTran&) { TutorialLogic::create()->setTutorialOver(reply); });
}

void TutorialLogic::setTutorial(int step) {
    auto* params = engine::Dictionary::create();
    // The number travels as decimal text, so step 12 goes out as "12".
    params->setObject(engine::String::create(std::to_string(step)), "tutorial");
    Transaction::send<SetTutorialTran>(params);
}

void TutorialLogic::setTutorialOver(const engine::Dictionary* reply) {
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret != 0) {
        engine::log(engine::LogLevel::Warn, "setTutorial: 系统错误(错误码%d)", ret);
        return;
    }
    engine::NotificationCenter::getInstance()->postNotification(kNextStep, nullptr);
}
