// The touch registration of the shop's windows, boxes, tips and cells: priority, and whether a touch they
// take still reaches what lies below.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/InputDriver.h"
#include "shop/CellClothing.h"
#include "shop/ClothingWin.h"
#include "shop/RechargeWin.h"
#include "shop/StorageItemTip.h"
#include "shop/StorageMaterialTip.h"
#include "shop/StorageRootWin.h"
#include "shop/StorageSellBoxWin.h"
#include "shop/UIBackPackCellLayer.h"
#include "shop/UIBackPackItemCellLayer.h"
#include "shop/UIBackPackLayer.h"
#include "shop/UIBackPackSellBoxLayer.h"
#include "shop/UIDressUpCellLayer.h"
#include "shop/UIDressUpLayer.h"
#include "shop/UIFirstRechargeRootLayer.h"
#include "shop/UIFirstRechargeSelectLayer.h"
#include "shop/UIMallCZLayer.h"
#include "shop/UIMallDjBuyLayer.h"
#include "shop/UIMallItemLayer.h"
#include "shop/UIMallLayer.h"
#include "shop/UIMallSLLayer.h"
#include "shop/UIMallZXItemLayer.h"
#include "shop/UIStorageLayer.h"
#include "shop/UITabelView.h"
#include "support/PlayerSession.h"
#include "support/TouchCatcher.h"

namespace {

class ShopTouchRegistrationTest : public PlayerSessionTest {
protected:
    static engine::Node* running() { return director()->getRunningScene(); }
    template <class L>
    static engine::Node* read(const char* file, const char* cls) {
        // For types that come from a layout file: the loader builds the node and openSubUI hangs
        // it on the running scene, so it has entered the scene when the case looks at it.
        return Global::openSubUI(file, cls, L::loader(), running());
    }
    template <class T>
    static engine::Node* made() {
        // For types created directly, without a layout. A null result is handed on, so that the
        // caller's assertion reports it under the name of the case.
        T* node = T::create();
        if (node) running()->addChild(node);
        return node;
    }
};

// Priority 0 stands for "takes no touches of its own".
TEST_F(ShopTouchRegistrationTest, EachWindowTakesTouchesAtItsPriorityAndSwallowsOrLetsThemThrough) {
    // The node is built by a function rather than stored in the table, so that it comes into being
    // when its turn comes and no two of the windows are on the scene together.
    struct Case {
        const char* what;
        std::function<engine::Node*()> open;
        int priority;
        bool swallows;
    };
    // Most rows share priority 1 and swallowing. The exceptions are the storage table at -129, the
    // dress-up cell at 2, the depot, which lets touches through, and the four rows at 0: the two
    // mall cells, the wardrobe and its cell.
    const Case cases[] = {
        {"mall", [] { return read<UIMallLayerLoader>("shangcheng.ccbi", "UIMallLayer"); }, 1, true},
        {"count box", [] { return read<UIMallDjBuyLayerLoader>("djtishi.ccbi", "UIMallDjBuyLayer"); }, 1, true},
        {"count box of the hub's prompts",
         [] { return read<UIMallDjBuyLayerLoader>("msgbox_BuyItem.ccbi", "MsgboxBuyItemLayer"); }, 1, true},
        {"gift picker", [] { return read<UIMallSLLayerLoader>("shangcheng_sl.ccbi", "UIMallSLLayer"); }, 1, true},
        {"mall item cell", [] { return made<UIMallItemLayer>(); }, 0, false},
        {"mall decoration cell", [] { return made<UIMallZXItemLayer>(); }, 0, false},
        {"backpack", [] { return read<UIBackPackLayerLoader>("beibao.ccbi", "UIBackPackLayer"); }, 1, true},
        {"backpack props cell",
         [] { return read<UIBackPackItemCellLayerLoader>("daoju.ccbi", "UIBackPackItemCellLayer"); }, 1, true},
        {"backpack material cell",
         [] { return read<UIBackPackCellLayerLoader>("cailiao.ccbi", "UIBackPackCellLayer"); }, 1, true},
        {"backpack sell box",
         [] { return read<UIBackPackSellBoxLayerLoader>("beibao_maichu_tishikuang.ccbi", "UIBackPackSellBoxLayer"); },
         1, true},
        {"furniture storage", [] { return read<UIStorageLayerLoader>("cangku.ccbi", "UIStorageLayer"); }, 1, true},
        {"storage table", [] { return made<UITabelView>(); }, -129, true},
        {"depot", [] { return read<StorageRootWinLoader>("frm_Depot.ccbi", "DepotLayer"); }, 1, false},
        {"depot function tip", [] { return made<StorageItemTip>(); }, 1, true},
        {"depot material tip", [] { return made<StorageMaterialTip>(); }, 1, true},
        {"depot sell box",
         [] { return read<StorageSellBoxWinLoader>("tips_DepotItemSell.ccbi", "DepotItemSellLayer"); }, 1, true},
        {"wardrobe", [] { return read<ClothingWinLoader>("frm_Clothing.ccbi", "ClothingLayer"); }, 0, false},
        {"wardrobe cell", [] { return made<CellClothing>(); }, 0, false},
        {"dress-up", [] { return read<UIDressUpLayerLoader>("huanzhuang.ccbi", "UIDressUpLayer"); }, 1, true},
        {"dress-up cell", [] { return read<UIDressUpCellLayerLoader>("zbwuping.ccbi", "UIDressUpCellLayer"); }, 2,
         true},
        {"first-recharge offer",
         [] { return read<UIFirstRechargeRootLayerLoader>("huodong2_chongzhi.ccbi", "UIFirstRechargeRootLayer"); }, 1,
         true},
        {"first-recharge picker",
         [] {
             return read<UIFirstRechargeSelectLayerLoader>("huodong2_chongzhi_xuanze.ccbi",
                                                           "UIFirstRechargeSelectLayer");
         },
         1, true},
        {"amount picker", [] { return made<RechargeWin>(); }, 1, true},
        {"typed-amount picker", [] { return made<UIMallCZLayer>(); }, 1, true},
    };
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // Lower numbers are asked first, and 50 lies above every priority in the table. The catcher
    // therefore hears of a touch only when the node under test has let it through.
    auto* below = testsupport::TouchCatcher::create(50);
    running()->addChild(below);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The RefPtr keeps the node alive past its removal, so the delegate pointer can still be
        // handed to the dispatcher in the last check.
        engine::RefPtr<engine::Node> node(c.open());
        ASSERT_NE(node.get(), nullptr);
        step(0);
        auto* delegate = dynamic_cast<engine::TouchDelegate*>(node.get());
        // Asserted for the priority 0 rows as well: those nodes are touch delegates too, but are
        // not registered.
        ASSERT_NE(delegate, nullptr);
        EXPECT_EQ(touches->isRegistered(delegate), c.priority != 0);
        // For a delegate that is not registered the dispatcher answers 0, which is why 0 can stand
        // in the table for taking no touches.
        EXPECT_EQ(touches->getPriority(delegate), c.priority);
        // Rows at priority 0 are not tapped, so their last column is never checked.
        if (c.priority != 0) {
            const int before = below->began;
            // A corner no button of any of these layouts covers.
            engine::InputDriver::tap(1, 1);
            // The catcher is shared by all cases, so the change in its count matters, not the
            // count itself. The depot must add one, the mall none.
            EXPECT_EQ(below->began, before + (c.swallows ? 0 : 1));
        }
        // The node has to go before the next case: a swallowing window left on the scene would
        // keep later taps from the catcher.
        node->removeFromParentAndCleanup(true);
        step(0);
        EXPECT_FALSE(touches->isRegistered(delegate)) << "gone with its window";
    }
}

}  // namespace
