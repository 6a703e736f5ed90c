// The recharge pickers against the test game server and the platform stand-in: each amount table by its
// buttons, the order road ("newBill", then "dreskpay"), the first-recharge offer and the typed-amount picker.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "platform/PlatformChannel.h"
#include "shop/RechargeWin.h"
#include "shop/UIFirstRechargeRootLayer.h"
#include "shop/UIFirstRechargeSelectLayer.h"
#include "shop/UIMallCZLayer.h"
#include "shop/UIMallPayLayer.h"
#include "shop/ViewRecharge.h"
#include "support/PlayerSession.h"

namespace {

using engine::kControlEventTouchUpInside;

// The channel and server numbers set here come back in expectOrdered as the request's "cID" and
// "sID", so a change in SetUp has to be matched there.
class RechargeTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on without a
        // player in the club.
        ASSERT_TRUE(loginAndEnterOwnClub());
        Global::instance()->channelId = 2;
        Global::instance()->serverId = 5;
        // Emptied last, so that nothing the login sent to the platform is counted as a payment.
        platform::clearSentMessages();
    }

    // Filtering by name keeps other platform messages out of the comparison. The texts stay in
    // sending order, so comparing with a one-element list also proves that no second payment went
    // out.
    static std::vector<std::string> pays() {
        std::vector<std::string> texts;
        for (const platform::PlatformMessage& m : platform::sentMessages())
            if (m.name == "dreskpay") texts.push_back(m.text);
        return texts;
    }
    // The control button of the tag among the node's descendants, or null.
    static engine::ControlButton* buttonTagged(engine::Node* node, int tag) {
        // The search goes depth first, and the first match wins. The starting node itself is not
        // looked at. A child with the right tag that is no control button is passed over, but its
        // descendants are still searched.
        for (engine::Node* child : node->getChildren()) {
            if (auto* button = dynamic_cast<engine::ControlButton*>(child); button && child->getTag() == tag)
                return button;
            if (engine::ControlButton* found = buttonTagged(child, tag)) return found;
        }
        return nullptr;
    }
    // Runs the handler the layout names on the window, as its button would.
    template <class W>
    static void press(W* window, const char* handler, engine::Ref* sender = nullptr) {
        // The lookup goes by the handler's name in the layout, so a renamed handler fails here
        // rather than being called through a null pointer. The assertion leaves this helper alone;
        // the calling test goes on to its own checks.
        engine::SEL_CCControlHandler selector = window->onResolveCCBCCControlSelector(window, handler);
        ASSERT_NE(selector, nullptr) << handler;
        (window->*selector)(sender, kControlEventTouchUpInside);
    }
    // One order of the amount: the request's fields and the payment text with the order's fields.
    void expectOrdered(const std::function<void()>& action, int amount) {
        // Both logs are emptied because the callers loop over many amounts, and the counts below
        // must cover this order alone.
        server.clearRequests();
        platform::clearSentMessages();
        // The reply holds no amount, so the middle part of the payment text has to come from the
        // picker. An order of 30 must give "B7/30/gold6", with the order's number and product id
        // taken from this reply.
        server.script("newBill", R"({"ret":"0","p":{"orderID":"B7","id":"gold6"}})");
        ASSERT_TRUE(exchange(action)) << amount;
        const auto sent = server.requestsNamed("newBill");
        ASSERT_EQ(sent.size(), 1u) << amount;
        // The numbers travel as strings, and an ordered_json comparison also looks at the order of
        // the keys: "num", "cID", "sID".
        EXPECT_EQ(sent[0].params(),
                  nlohmann::ordered_json({{"num", std::to_string(amount)}, {"cID", "2"}, {"sID", "5"}}));
        EXPECT_EQ(pays(), std::vector<std::string>{"B7/" + std::to_string(amount) + "/gold6"});
    }
};

// Both windows are open at once and are driven in turn with the same tags, so the test also shows
// that an order from one leaves the other in place.
TEST_F(RechargeTest, EachButtonOfBothWindowsOrdersItsAmountAndTheWindowStays) {
    Global::showRecharge();
    std::vector<ViewRecharge*> older = childrenOf<ViewRecharge>(Global::instance()->gameScene);
    ASSERT_EQ(older.size(), 1u);
    auto* mall =
        dynamic_cast<UIMallPayLayer*>(Global::openSubUI(UIMallPayLayer::kLayoutFile, UIMallPayLayer::kClassName,
                                                        UIMallPayLayerLoader::loader(), director()->getRunningScene()));
    ASSERT_NE(mall, nullptr);
    struct Case {
        int tag, older, mall;
    };
    // The two tables agree for tags 1 to 7 and part at 8, where the older window orders 2000 and
    // the mall layer 3000.
    const Case cases[] = {{1, 10, 10},   {2, 30, 30},   {3, 50, 50},     {4, 100, 100},
                          {5, 300, 300}, {6, 500, 500}, {7, 1000, 1000}, {8, 2000, 3000}};
    for (const Case& c : cases) {
        // One handler serves all eight buttons of a window, so the amount depends on the tag of
        // the sender. That is why the button from the window's own tree is passed rather than
        // null.
        engine::ControlButton* button = buttonTagged(older[0], c.tag);
        ASSERT_NE(button, nullptr) << c.tag;
        expectOrdered([&] { press(older[0], "on_btn_Recharge", button); }, c.older);
        engine::ControlButton* mallButton = buttonTagged(mall, c.tag);
        ASSERT_NE(mallButton, nullptr) << c.tag;
        expectOrdered([&] { press(mall, "onPayClicked", mallButton); }, c.mall);
        EXPECT_EQ(mall->getCharge(), c.mall);
    }
    EXPECT_EQ(childrenOf<ViewRecharge>(Global::instance()->gameScene).size(), 1u) << "the window stays after an order";
    // The older window hangs on the game scene and the mall layer on the running scene it was
    // opened with, so each is looked for in its own place.
    EXPECT_EQ(mall->getParent(), director()->getRunningScene());
    // A button of another tag orders nothing; the close button closes the older window.
    engine::RefPtr<engine::Node> stray(engine::Node::create());
    // Tag 9 is the first one past the table. The node has no parent, and the RefPtr holds it while
    // the two handlers read it.
    stray->setTag(9);
    EXPECT_EQ(sentBy([&] {
                  press(older[0], "on_btn_Recharge", stray.get());
                  press(mall, "onPayClicked", stray.get());
              }),
              0u);
    press(older[0], "on_btn_Close");
    EXPECT_TRUE(childrenOf<ViewRecharge>(Global::instance()->gameScene).empty());
}

// An order takes the whole offer off the scene, and the picker goes with it as its child. The loop
// therefore opens a new offer for each case instead of reusing one.
TEST_F(RechargeTest, TheFirstRechargePickerOrdersByItsTableAndClosesTheOfferWithIt) {
    struct Case {
        const char* handler;
        int amount;
    };
    // The handler names do not tell the amounts: on50BtnClicked orders 30 and on8888BtnClicked
    // orders 3000. Of the eight, on10BtnClicked alone orders the number it names.
    const Case cases[] = {{"on10BtnClicked", 10},     {"on50BtnClicked", 30},    {"on100BtnClicked", 50},
                          {"on500BtnClicked", 100},   {"on1000BtnClicked", 300}, {"on3000BtnClicked", 500},
                          {"on5000BtnClicked", 1000}, {"on8888BtnClicked", 3000}};
    engine::Node* scene = director()->getRunningScene();
    auto openOffer = [scene]() -> UIFirstRechargeRootLayer* {
        return dynamic_cast<UIFirstRechargeRootLayer*>(
            Global::openSubUI(UIFirstRechargeRootLayer::kLayoutFile, UIFirstRechargeRootLayer::kClassName,
                              UIFirstRechargeRootLayerLoader::loader(), scene));
    };
    for (const Case& c : cases) {
        UIFirstRechargeRootLayer* offer = openOffer();
        ASSERT_NE(offer, nullptr);
        // This adds the picker as a child of the offer, which is why it is searched for there and
        // not on the scene.
        press(offer, "onClicked");
        std::vector<UIFirstRechargeSelectLayer*> pickers = childrenOf<UIFirstRechargeSelectLayer>(offer);
        ASSERT_EQ(pickers.size(), 1u);
        // The offer leaves the scene during this press, so the offer and picker pointers are not
        // used afterwards; the next check asks the scene instead.
        expectOrdered([&] { press(pickers[0], c.handler); }, c.amount);
        EXPECT_TRUE(childrenOf<UIFirstRechargeRootLayer>(scene).empty()) << c.handler;
    }
    // The picker's close button closes the picker only; the offer's closes the offer.
    UIFirstRechargeRootLayer* offer = openOffer();
    ASSERT_NE(offer, nullptr);
    press(offer, "onClicked");
    // Without a picker, at(0) throws and gtest reports the exception as a failure, where an index
    // would read past the end of the vector.
    UIFirstRechargeSelectLayer* picker = childrenOf<UIFirstRechargeSelectLayer>(offer).at(0);
    EXPECT_EQ(sentBy([&] { press(picker, "onCloseBtnClicked"); }), 0u);
    EXPECT_TRUE(childrenOf<UIFirstRechargeSelectLayer>(offer).empty());
    EXPECT_EQ(offer->getParent(), scene);
    press(offer, "onCloseBtnClicked");
    EXPECT_TRUE(childrenOf<UIFirstRechargeRootLayer>(scene).empty());
}

TEST_F(RechargeTest, TheOlderPickerOrdersWhatItsHandlersOrderWhateverTheirNames) {
    // The RefPtr keeps the window alive after its close button has taken it off the scene, so its
    // parent can still be read at the end.
    engine::RefPtr<RechargeWin> window(RechargeWin::create());
    director()->getRunningScene()->addChild(window.get());
    struct Case {
        const char* handler;
        int amount;
    };
    // Name and amount agree up to 5000. The last two differ by a factor of ten: the handler ending
    // in 10000 orders 1000 and the one ending in 20000 orders 2000.
    const Case cases[] = {{"on_btn_Recharge_100", 100},    {"on_btn_Recharge_300", 300},
                          {"on_btn_Recharge_500", 500},    {"on_btn_Recharge_1000", 1000},
                          {"on_btn_Recharge_3000", 3000},  {"on_btn_Recharge_5000", 5000},
                          {"on_btn_Recharge_10000", 1000}, {"on_btn_Recharge_20000", 2000}};
    // No sender is passed, since here each amount has its own handler. One window serves all eight
    // orders, so it has to stay open after each of them.
    for (const Case& c : cases) expectOrdered([&] { press(window.get(), c.handler); }, c.amount);
    press(window.get(), "on_btn_Close");
    EXPECT_EQ(window->getParent(), nullptr);
}

// This picker's payment text is the bare amount, "30" instead of "B7/30/gold6". Its test therefore
// reads pays() directly and scripts no "newBill" reply.
class TypedAmountTest : public RechargeTest {
protected:
    // The picker with its four options and marker made here (nothing ships its layout); the fourth holds
    // the node tagged 5 that sizes and places the box.
    UIMallCZLayer* openPicker() {
        UIMallCZLayer* picker = UIMallCZLayer::create();
        const char* names[] = {"select1", "select2", "select3", "select4"};
        for (int i = 0; i < 4; ++i) {
            engine::Sprite* option = engine::Sprite::create();
            // The options stand at x 100, 250, 400 and 550 with y 200. The test recognises the
            // chosen option by the marker's position, so 100 and 550 there depend on this formula.
            option->setPosition(engine::Point(100.0f + 150 * i, 200));
            picker->addChild(option);
            // Binding by member name does what the layout reader would do. EXPECT is used because
            // gtest's fatal assertions cannot stand in a function that returns a value.
            EXPECT_TRUE(picker->onAssignCCBMemberVariable(picker, names[i], option));
            if (i == 3) {
                engine::Node* place = engine::Node::create();
                place->setContentSize(engine::Size(200, 40));
                place->setTag(5);
                option->addChild(place);
            }
        }
        engine::Sprite* marker = engine::Sprite::create();
        picker->addChild(marker);
        EXPECT_TRUE(picker->onAssignCCBMemberVariable(picker, "selectIcon", marker));
        m_marker = marker;
        // The picker joins the scene after its options and marker are bound, so they are in place
        // for whatever it does on entering.
        director()->getRunningScene()->addChild(picker);
        return picker;
    }
    // Not owned: the picker holds the marker as its child, so the pointer is good only as long as
    // the picker lives.
    engine::Sprite* m_marker = nullptr;
};

TEST_F(TypedAmountTest, AFixedOptionOrATypedWholeAmountIsPaidAndZeroPaysNothing) {
    UIMallCZLayer* picker = openPicker();
    engine::EditBox* box = picker->getEditBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTag(), 100);
    EXPECT_EQ(box->getMaxLength(), 5);
    EXPECT_EQ(box->getInputMode(), engine::EditBoxInputMode::Numeric);
    EXPECT_EQ(box->getPlaceHolder(), "请输入整数");
    EXPECT_EQ(box->getContentSize(), engine::Size(200, 40));
    // The first option is chosen without any press, and the marker already stands on it.
    EXPECT_EQ(picker->getSelected(), 1);
    EXPECT_EQ(m_marker->getPosition(), engine::Point(100, 200));

    struct Option {
        const char* handler;
        int amount;
    };
    // The option handler only makes the choice; the payment goes out with onChargeClicked. The log
    // is cleared before both, so a payment sent by the choice itself would show as a second text.
    for (const Option& o :
         {Option{"onCharge1Clicked", 10}, Option{"onCharge2Clicked", 30}, Option{"onCharge3Clicked", 100}}) {
        platform::clearSentMessages();
        press(picker, o.handler);
        press(picker, "onChargeClicked");
        EXPECT_EQ(pays(), std::vector<std::string>{std::to_string(o.amount)}) << o.handler;
    }
    // Typing selects the fourth option; the text is cut back to its leading whole number, at most five digits.
    struct Typed {
        const char* text;
        const char* shown;
        int amount;
    };
    // Traced: "12abc" keeps 12, "abc" has no leading number and becomes "0", and the seven digits
    // of "9999999" are cut to five, giving 99999.
    const Typed typed[] = {{"12abc", "12", 12}, {"abc", "0", 0}, {"9999999", "99999", 99999}, {"0", "0", 0}};
    for (const Typed& t : typed) {
        platform::clearSentMessages();
        box->setText("");
        // On the first pass this moves the choice from the third option, left by the loop above,
        // to the fourth. Beginning to edit is enough; no option handler is called.
        ASSERT_TRUE(box->beginEditing());
        EXPECT_EQ(picker->getSelected(), 4);
        EXPECT_EQ(m_marker->getPosition(), engine::Point(550, 200));
        box->insertText(t.text);
        box->endEditing();
        // The shown text is read after editing has ended, together with the amount, so the two
        // cannot drift apart unnoticed.
        EXPECT_EQ(box->getText(), t.shown) << t.text;
        EXPECT_EQ(picker->getTypedAmount(), t.amount) << t.text;
        press(picker, "onChargeClicked");
        EXPECT_EQ(pays(),
                  t.amount > 0 ? std::vector<std::string>{std::to_string(t.amount)} : std::vector<std::string>{})
            << t.text;
        // The charge follows the typed amount even when nothing is paid: after "abc" it is 0, not
        // the 12 of the case before.
        EXPECT_EQ(picker->getCharge(), t.amount);
    }
}

}  // namespace
