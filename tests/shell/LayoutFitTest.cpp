// Every shipped layout fits the screens the game designs for: each button with a handler lies on screen and
// is the first touch target at its centre, in the frame its window opens in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/io/HttpClient.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "party/PartyGuideWin.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/hub/Global.h"
#include "shell/hub/RootWin.h"
#include "support/HubTest.h"
#include "support/LayoutRegistry.h"
#include "support/LogCapture.h"
#include "support/Pump.h"

namespace {

constexpr int kProbeTouch = 77;

bool shownInTree(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool hasHandler(engine::Node* node) {
    if (auto* control = dynamic_cast<engine::Control*>(node))
        return control->getTargetCount(engine::kControlEventTouchUpInside) > 0 ||
               control->getTargetCount(engine::kControlEventTouchDown) > 0;
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) return item->getSelector() != nullptr;
    return false;
}

bool isEnabled(engine::Node* node) {
    if (auto* control = dynamic_cast<engine::Control*>(node)) return control->isEnabled();
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) {
        auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
        return item->isEnabled() && menu && menu->isEnabled();
    }
    return false;
}

// True when the point lies outside a scroll view the node is in: the button is scrolled out of sight.
bool scrolledAway(const engine::Node* node, const engine::Point& at) {
    for (const engine::Node* n = node->getParent(); n; n = n->getParent()) {
        auto* view = dynamic_cast<const engine::ScrollView*>(n);
        if (!view) continue;
        const engine::Size size = view->getViewSize();
        const engine::Point low = view->convertToWorldSpace(engine::Point(0, 0));
        const engine::Point high = view->convertToWorldSpace(engine::Point(size.width, size.height));
        if (at.x < std::min(low.x, high.x) || at.x > std::max(low.x, high.x) || at.y < std::min(low.y, high.y) ||
            at.y > std::max(low.y, high.y))
            return true;
    }
    return false;
}

// Every shown button with a handler under the node, in tree order.
void collectButtons(engine::Node* node, std::vector<engine::Node*>& out) {
    if (!node->isVisible()) return;
    if (hasHandler(node)) out.push_back(node);
    for (engine::Node* child : node->getChildren()) collectButtons(child, out);
}

std::string nameOf(engine::Node* node) {
    std::string name = node->getDescription() + " tagged " + std::to_string(node->getTag());
    if (auto* button = dynamic_cast<engine::ControlButton*>(node))
        name += " \"" + button->getTitleForState(engine::kControlStateNormal) + "\"";
    return name;
}

// The nodes under the root that claimed the touch, named for a failure.
std::string claimers(engine::Node* node, const engine::Touch* touch) {
    std::string out;
    if (auto* delegate = dynamic_cast<engine::TouchDelegate*>(node);
        delegate && engine::Director::getInstance()->getTouchDispatcher()->claims(delegate, touch))
        out += " " + nameOf(node);
    for (engine::Node* child : node->getChildren()) out += claimers(child, touch);
    return out;
}

// A touch put down at the point and taken back: empty when the button is the one that gets it, else who did.
std::string touchAt(engine::Node* button, const engine::Point& at) {
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    engine::InputDriver::touchBegan(kProbeTouch, at.x, at.y);
    engine::Touch* touch = dispatcher->findTouch(kProbeTouch);
    bool taken = false;
    std::string others = "nothing";
    if (touch) {
        if (auto* control = dynamic_cast<engine::Control*>(button)) {
            taken = dispatcher->claims(control, touch);
        } else if (auto* item = dynamic_cast<engine::MenuItem*>(button)) {
            auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
            taken = menu && dispatcher->claims(menu, touch) && item->isSelected();
        }
        if (!taken) {
            engine::Node* root = button;
            while (root->getParent()) root = root->getParent();
            const std::string found = claimers(root, touch);
            if (!found.empty()) others = found;
        }
    }
    engine::InputDriver::touchCancelled(kProbeTouch, at.x, at.y);
    return taken ? std::string() : others;
}

struct Screen {
    float width, height;
};

class LayoutFitTest : public HubTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        HubTest::SetUp();
        const Screen s = GetParam();
        engine::GLView* view = engine::GLView::shared();
        view->setFrameSize(s.width, s.height);
        view->setDesignResolutionSize(s.width, s.height, engine::ResolutionPolicy::NoBorder);
        director()->setOpenGLView(view);
        scene()->setContentSize(engine::Size(s.width, s.height));
    }

    // A window that asks the server on entry gets the failure box: no server answers here.
    void dropFailureBoxes() {
        pumpUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }, 10, 0);
        for (MsgBoxWin* box : childrenOf<MsgBoxWin>(scene())) box->removeFromParentAndCleanup(true);
    }

    // The problems of one layout opened as the game opens it; empty when it fits.
    std::string problemsOf(const testsupport::RegisteredLayout& layout) {
        const Screen s = GetParam();
        engine::RefPtr<engine::Node> shown;
        engine::Node* window =
            Global::openSubUI(layout.file.c_str(), layout.rootClass.c_str(), layout.loader(), nullptr);
        if (!window) return "\n  does not read";
        if (layout.framed) {
            auto* frame = dynamic_cast<RootWin*>(
                Global::openSubUI("frm_CommonTitle.ccbi", "CommonTitleLayer", RootWinLoader::loader(), nullptr));
            if (!frame) return "\n  the frame does not read";
            shown = frame;
            scene()->addChild(frame);
            frame->addContent(window);
        } else {
            shown = window;
            // A layout of no size (a figure, a head tip) is placed by its owner: here in the middle.
            if (window->getContentSize().width <= 0 && window->getContentSize().height <= 0)
                window->setPosition(s.width / 2, s.height / 2);
            scene()->addChild(window);
        }
        step(1.0f / 60);
        dropFailureBoxes();

        std::string problems;
        std::vector<engine::Node*> buttons;
        collectButtons(shown.get(), buttons);
        for (engine::Node* button : buttons) {
            if (!shownInTree(button) || !button->isRunning()) continue;
            const engine::Size size = button->getContentSize();
            const engine::Point low = button->convertToWorldSpace(engine::Point(0, 0));
            const engine::Point high = button->convertToWorldSpace(engine::Point(size.width, size.height));
            const engine::Point centre((low.x + high.x) / 2, (low.y + high.y) / 2);
            if (scrolledAway(button, centre)) continue;
            char where[160];
            std::snprintf(where, sizeof where, "%s at (%.0f, %.0f)-(%.0f, %.0f)", nameOf(button).c_str(),
                          std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                          std::max(low.y, high.y));
            const float slack = 0.5f;
            if (std::min(low.x, high.x) < -slack || std::min(low.y, high.y) < -slack ||
                std::max(low.x, high.x) > s.width + slack || std::max(low.y, high.y) > s.height + slack) {
                problems += std::string("\n  ") + where + " is not wholly on screen";
                continue;
            }
            if (!isEnabled(button)) continue;
            if (const std::string other = touchAt(button, centre); !other.empty())
                problems +=
                    std::string("\n  ") + where + " does not get a touch at its centre (taken by " + other + ")";
        }
        if (layout.framed) static_cast<RootWin*>(shown.get())->close();
        else shown->removeFromParentAndCleanup(true);
        step(1.0f / 60);
        dropFailureBoxes();
        return problems;
    }
};

TEST_P(LayoutFitTest, EveryButtonIsOnScreenAndOnTop) {
    testsupport::LogCapture quiet;  // windows opened without a club log what they miss
    // The party HUD's first-visit guide would cover the HUD's buttons; its own test walks the guide.
    engine::UserDefault::getInstance()->setBoolForKey(PartyGuideWin::doneKey(), true);
    for (const auto& layout : testsupport::shippedLayouts()) {
        const std::string problems = problemsOf(layout);
        EXPECT_TRUE(problems.empty()) << layout.file << " as " << layout.className
                                      << (layout.framed ? " in the frame" : "") << " at " << GetParam().width << " x "
                                      << GetParam().height << ":" << problems;
    }
}

INSTANTIATE_TEST_SUITE_P(DesignSizes, LayoutFitTest,
                         // 20:9, 18:9, 16:9, 3:2 and 4:3 at the design width.
                         testing::Values(Screen{1024, 460}, Screen{1024, 512}, Screen{1024, 576}, Screen{1024, 682},
                                         Screen{1024, 768}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return "Height" + std::to_string(int(info.param.height));
                         });

}  // namespace
