// The layout registry's table: every shipped layout file with the class that reads it.
#include "club/FitmentBuyItemCellWin.h"
#include "club/FitmentBuyTip.h"
#include "club/FitmentBuyWin.h"
#include "club/FitmentItemButtonWin.h"
#include "club/FitmentRootWin.h"
#include "club/FitmentStorageItemCellWin.h"
#include "club/FitmentStorageTip.h"
#include "club/FitmentStorageWin.h"
#include "club/ItemAnimationLayer.h"
#include "club/MsgBoxMiniGame.h"
#include "club/PartyDefendLayer.h"
#include "club/RoleAnimations.h"
#include "club/UIFitmentBuyLayer.h"
#include "club/UIFitmentRootLayer.h"
#include "club/UIItemIconCellLayer.h"
#include "club/UIMovingHouseLayer.h"
#include "club/UIMusicLayer.h"
#include "club/UIMusicSellLayer.h"
#include "club/UINewMainGameMenuLayer.h"
#include "club/ViewMain.h"
#include "club/ViewMainMenu.h"
#include "club/ViewMovingHouse.h"
#include "club/ViewQuickMainMenu.h"
#include "drinks/DrinkButton.h"
#include "drinks/DrinkItemWin.h"
#include "drinks/DrinksWin.h"
#include "drinks/TipDrinkExtendWin.h"
#include "drinks/TipDrinkLevelUpWin.h"
#include "drinks/TipDrinkPurchaseWin.h"
#include "drinks/TipDrinkWin.h"
#include "drinks/UIAddDrinkLayer.h"
#include "drinks/UIDrinkItemBar.h"
#include "drinks/UIDrinksLayer.h"
#include "drinks/UIExtendDrinkLayer.h"
#include "drinks/UILevelUpDrinkLayer.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "events/BonusesMachineLayer.h"
#include "events/EventActionCarnival.h"
#include "events/EventActionHeartReward.h"
#include "events/EventActionLuxuryReward.h"
#include "events/EventActionMainWin.h"
#include "events/EventActionMenuCell.h"
#include "events/EventActionStar.h"
#include "events/EventActionSuperBag.h"
#include "events/EventActionSuperCollect.h"
#include "events/EventActionTheThanksFromTovi.h"
#include "events/EventContentHighInviteLayer.h"
#include "events/EventContentReturnToGame.h"
#include "events/EventEffect.h"
#include "events/LoginRewardMainWin.h"
#include "events/LoginRewardTodayWin.h"
#include "events/LoginRewardTotalWin.h"
#include "events/MyDialogBox.h"
#include "events/UIActiveButtonNode.h"
#include "events/UIActiveDegreeLayer.h"
#include "events/UIActiveDegreePointLayer.h"
#include "events/UIActiveShow.h"
#include "events/UICarnivalLayer.h"
#include "events/UIFlashSaleLayer.h"
#include "events/UIFoolsDayLayer.h"
#include "events/UIGoldCostActiveLayer.h"
#include "events/UIGoldCostCellNode.h"
#include "events/UILoginRewardCellNode.h"
#include "events/UILoginRewardsBgLayer.h"
#include "events/UIRankActiveLayer.h"
#include "events/UISalesPromotionRootLayer.h"
#include "events/UISecondActiveButtonNode.h"
#include "events/UISecondActiveRootLayer.h"
#include "events/UISendIntegralLayer.h"
#include "events/UISpringActiveA.h"
#include "events/UISpringActiveACell.h"
#include "events/UISpringActiveB.h"
#include "events/UISpringFinancial.h"
#include "events/UISpringLove.h"
#include "events/UISpringYuanxiao.h"
#include "guide/Guide.h"
#include "guide/LocalPartyMainUI.h"
#include "guide/MsgBoxGuide.h"
#include "guide/TaskRootWin.h"
#include "guide/TaskWin.h"
#include "guide/UIGuideHelpLayer.h"
#include "guide/UITaskNormalLayer.h"
#include "guide/UITaskRootLayer.h"
#include "guide/UITaskSpecialLayer.h"
#include "login/AutoUpdateLayer.h"
#include "login/CellServerItemLayer.h"
#include "login/CreateRoleInfoLayer.h"
#include "login/CreateRoleSexLayer.h"
#include "login/LoadOnLayer.h"
#include "login/LoadingForUpdate.h"
#include "login/LoadingToScene.h"
#include "login/LoadingWaitWin.h"
#include "login/LoadingWin.h"
#include "login/LoginAccountInputLayer.h"
#include "login/LoginAccountRegisterLayer.h"
#include "login/LoginCCBLayer.h"
#include "login/LoginChooseRoleCell.h"
#include "login/LoginCreateRoleWin.h"
#include "login/LoginMainLayer.h"
#include "login/LoginMainWin.h"
#include "login/LoginRegisterWin.h"
#include "login/LoginSelectServersCell.h"
#include "login/LoginSelectServersWin.h"
#include "login/LoginServerChooseLayer.h"
#include "login/LoginWin.h"
#include "login/LogoWin.h"
#include "login/NewLoginLayer.h"
#include "login/NewRegisterLayer.h"
#include "login/UIVersionUpdate.h"
#include "login/VantiroLoginLayer.h"
#include "mail/EmailLettersCellWin.h"
#include "mail/EmailLettersWin.h"
#include "mail/EmailMsgCellWin.h"
#include "mail/EmailMsgContentWin.h"
#include "mail/EmailMsgTextWin.h"
#include "mail/EmailMsgWin.h"
#include "mail/EmailSystemCellWin.h"
#include "mail/EmailSystemTextCellWin.h"
#include "mail/EmailSystemWin.h"
#include "mail/EmailWin.h"
#include "mail/SecPanelWin.h"
#include "mail/SecretaryMessage.h"
#include "mail/UIEmailLettersCellLayer.h"
#include "mail/UIEmailLettersLayer.h"
#include "mail/UIEmailMsgBgLayer.h"
#include "mail/UIEmailMsgCellLayer.h"
#include "mail/UIEmailMsgContentLayer.h"
#include "mail/UIEmailMsgTextLayer.h"
#include "mail/UIEmailRootLayer.h"
#include "mail/UIEmailSystemBgLayer.h"
#include "mail/UIEmailSystemCellNode.h"
#include "mail/UIEmailSystemTextCellNode.h"
#include "mail/UISecPanel.h"
#include "mail/UISecTip.h"
#include "party/HintPartyCreateWin.h"
#include "party/HintPartyInputPasswordWin.h"
#include "party/PartyBuyWine.h"
#include "party/PartyGuideWin.h"
#include "party/PartyInviteFriendWin.h"
#include "party/PartyListItemWin.h"
#include "party/PartyListWin.h"
#include "party/PartyMainWin.h"
#include "party/PartyMemberItemCell.h"
#include "party/PartyMemberListWin.h"
#include "party/PartyMsgHistoryVoiceCell.h"
#include "party/PartyMsgHistoryWin.h"
#include "party/PartyPersonMenuCell.h"
#include "party/PartyVoiceCell.h"
#include "party/PartyVoiceChatFrame.h"
#include "party/TipPartyListItemWin.h"
#include "party/UIJoinItemLayer.h"
#include "party/UIJoinPasswordLayer.h"
#include "party/UIPartyCreateLayer.h"
#include "party/UIPartyJoinLayer.h"
#include "party/UIPartyLayer.h"
#include "party/UIStyleListLayer.h"
#include "party/UIThemeListLayer.h"
#include "party/UITimeListLayer.h"
#include "party_legacy/DoujiuJPLayer.h"
#include "party_legacy/DoujiuMainLayer.h"
#include "party_legacy/DoujiuSZLayer.h"
#include "party_legacy/DoujiuWinLayer.h"
#include "party_legacy/MusicButton.h"
#include "party_legacy/MusicSelectLayer.h"
#include "party_legacy/PartyFriendNode.h"
#include "party_legacy/PartyInviteLayer.h"
#include "party_legacy/RecordLayer.h"
#include "party_legacy/SlotMachineUiLayer.h"
#include "party_legacy/UIMemberItemLayer.h"
#include "party_legacy/UIMemberLayer.h"
#include "party_legacy/UIPartyMainLayer.h"
#include "party_legacy/UIPartySelectorDrinkLayer.h"
#include "party_legacy/UIPartySelectorGiveLayer.h"
#include "party_legacy/UIPartySelectorLayer.h"
#include "shell/boxes/MsgBox.h"
#include "shell/boxes/MsgBoxByFitment.h"
#include "shell/boxes/MsgBoxByParty.h"
#include "shell/boxes/MsgBoxExtension.h"
#include "shell/boxes/MsgBoxForHelper.h"
#include "shell/boxes/MsgBoxGoFriendHomeRewards.h"
#include "shell/boxes/MsgBoxSystemOpen.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/boxes/MsgBoxWineUnlock.h"
#include "shell/boxes/UIMessageBoxLayer.h"
#include "shell/hub/CommonCCBI.h"
#include "shell/hub/CommonTitleLayer.h"
#include "shell/hub/Help.h"
#include "shell/hub/RootWin.h"
#include "shell/nav/MsgBoxAddMoney.h"
#include "shell/nav/MsgBoxBySec.h"
#include "shell/nav/MsgBoxBySecretary.h"
#include "shell/nav/MsgBoxDefend.h"
#include "shell/nav/MsgBoxGameGuide.h"
#include "shell/nav/MsgBoxLevelUp.h"
#include "shell/widgets/ActionCell.h"
#include "shell/widgets/AnimationNodeCCBILayer.h"
#include "shell/widgets/BirthdayPicker.h"
#include "shell/widgets/EffectCCBLayer.h"
#include "shell/widgets/FromPicker.h"
#include "shell/widgets/HintArrow.h"
#include "shell/widgets/MenuUnlockEffect.h"
#include "shell/widgets/ParticleEffectsCCBILayer.h"
#include "shell/widgets/UIOptionLayer.h"
#include "shop/CellClothing.h"
#include "shop/CellStoreItemLayer.h"
#include "shop/CellStoreMenuItemLayer.h"
#include "shop/CellStoreSendToFriendLayer.h"
#include "shop/ClothingWin.h"
#include "shop/StorageCellWin.h"
#include "shop/StorageItemTip.h"
#include "shop/StorageMaterialTip.h"
#include "shop/StorageRootWin.h"
#include "shop/StorageSellBoxWin.h"
#include "shop/StorageSendToFriendLayer.h"
#include "shop/StoreLayer.h"
#include "shop/StoreSendToFriendLayer.h"
#include "shop/TipsStoreBuyItemLayer.h"
#include "shop/TipsStoreItemLayer.h"
#include "shop/UIBackPackCellLayer.h"
#include "shop/UIBackPackItemCellLayer.h"
#include "shop/UIBackPackLayer.h"
#include "shop/UIBackPackSellBoxLayer.h"
#include "shop/UIDressUpCellLayer.h"
#include "shop/UIDressUpLayer.h"
#include "shop/UIFashionItemLayer.h"
#include "shop/UIFirstRechargeRootLayer.h"
#include "shop/UIFirstRechargeSelectLayer.h"
#include "shop/UIItemButtonNode.h"
#include "shop/UIMallBuyLayer.h"
#include "shop/UIMallDJLayer.h"
#include "shop/UIMallDjBuyLayer.h"
#include "shop/UIMallItemLayer.h"
#include "shop/UIMallLayer.h"
#include "shop/UIMallPayLayer.h"
#include "shop/UIMallRMLayer.h"
#include "shop/UIMallSLLayer.h"
#include "shop/UIMallZXItemLayer.h"
#include "shop/UIOpenVipLayer.h"
#include "shop/UIShopItemCellLayer.h"
#include "shop/UIShopItemRootLayer.h"
#include "shop/UIStorageItemIconLayer.h"
#include "shop/UIStorageLayer.h"
#include "shop/UITabelView.h"
#include "shop/UITamselItemRootLayer.h"
#include "shop/UIVipInfoLayer.h"
#include "shop/UIVipLevelButtonNode.h"
#include "shop/ViewRecharge.h"
#include "shop/VipInfoWin.h"
#include "social/AddFriendListItem.h"
#include "social/AddFriendsLayer.h"
#include "social/AddFriendsWin.h"
#include "social/CellCitySelectLayer.h"
#include "social/CellFriendListItemWin.h"
#include "social/CellNeedFromFriend.h"
#include "social/CellNeedFromFriendWin.h"
#include "social/CellRankingListItemLayer.h"
#include "social/FriendsBaseInfoLayer.h"
#include "social/FriendsOfMineTip.h"
#include "social/FriendsOfOtherTip.h"
#include "social/FriendsWin.h"
#include "social/HintAddFriendWin.h"
#include "social/HintLeaveMessageWin.h"
#include "social/MsgBoxForShareMessage.h"
#include "social/MyFriendsCardCCBLayer.h"
#include "social/NeedFromFriendWin.h"
#include "social/NeighboringPopleCCBLayer.h"
#include "social/NeighboringSearchLayer.h"
#include "social/RankingLayer.h"
#include "social/SelfInformationLayer.h"
#include "social/ShakeFriendsLayer.h"
#include "social/SysRecommenNode.h"
#include "social/UIBroadcastLayer.h"
#include "social/UIFriendCellLayer.h"
#include "social/UIFriendsLayer.h"
#include "social/UIMyFriendsLayer.h"
#include "social/UIRankingBar.h"
#include "social/UIRankingLayer.h"
#include "social/UISeneMessageBoxLayer.h"
#include "social/UISetCsLayer.h"
#include "social/UISetPlayerInfoLayer.h"
#include "social/UISetPlayerInfoRootLayer.h"
#include "social/UISettingsLayer.h"
#include "social/ViewExchange.h"
#include "social/ViewFriendHome.h"
#include "social/ViewFriendHomeCell.h"
#include "social/ViewPhoto.h"
#include "social/WineNeedFromFriendWin.h"
#include "staff/CardLayer.h"
#include "staff/GuyongOneBtn.h"
#include "staff/GuyongTwoBtn.h"
#include "staff/HireFriendCell.h"
#include "staff/HireFriendOrStarWin.h"
#include "staff/HireStarCell.h"
#include "staff/HireWin.h"
#include "staff/StarCardCell.h"
#include "staff/StarCardMain.h"
#include "staff/StarCardTips.h"
#include "staff/StarCardTurnOverEffect.h"
#include "staff/StarCardView.h"
#include "staff/TurnCard.h"
#include "staff/UIEmployFriendsLayer.h"
#include "staff/UIEmployLayer.h"
#include "support/LayoutRegistry.h"

#include <cstdio>

namespace testsupport {

namespace {

// Looks up one child by tag under a parent and tells whether it exists and is a T. The part checks
// below are built on it, so a missing parent, a missing child and a child of the wrong class all
// come out as a plain false. The cast also accepts classes derived from T: asking for engine::Node
// only proves that some child carries the tag, while asking for engine::LabelTTF also proves that
// it can be used as a label.
template <class T>
bool childIs(const engine::Node* node, int tag) {
    // The null test on node must come first, because callers pass the result of getters and of
    // getChildByTag straight in. A null child needs no test of its own: dynamic_cast of a null
    // pointer gives null, which compares as missing.
    return node && dynamic_cast<T*>(node->getChildByTag(tag)) != nullptr;
}

// Check for the row with the label UIDrinkItemBar, installed as its readsWhole in makeRegistry. It
// goes through the row's own getters to two parents and asks for the tagged children under each. A
// parent that is null fails in childIs rather than crashing here.
bool drinkRowParts(engine::Node* n) {
    // The cast is unchecked, so n must be a non-null UIDrinkItemBar. That holds as long as the
    // className this check is installed for belongs to a row registered with that class;
    // installing it for another label would make the getter calls below undefined.
    auto* row = static_cast<UIDrinkItemBar*>(n);
    // Star tags start at 1, so the loop includes kStarCount itself and leaves tag 0 alone. The
    // first star that is missing or is no sprite settles the answer, and the later ones are not
    // looked at.
    for (int tag = 1; tag <= UIDrinkItemBar::kStarCount; ++tag)
        if (!childIs<engine::Sprite>(row->getLevelStar(), tag)) return false;
    // Reached only when the whole run of stars was found. The limit's text is a separate label
    // with tag 1 under another parent, so it does not clash with the star that also has tag 1.
    return childIs<engine::LabelTTF>(row->getLevelLimit(), 1);
}

// Check for the drink extension dialog. It asks for children under the two nodes that getRequire
// returns for 1 and 2, and the same tag means a different thing under each, so the pair of
// getRequire number and tag has to be kept together when this is changed.
bool extendDialogParts(engine::Node* n) {
    // n must already be a non-null UIExtendDrinkLayer, since static_cast does not test the class.
    // The parents are then taken from the dialog's getter instead of being searched for in the
    // node tree.
    auto* dialog = static_cast<UIExtendDrinkLayer*>(n);
    // The two parents are not checked alike. Under getRequire(1) only child 2 is asked for, and
    // under getRequire(2) both child 1, which must be a label, and child 2. Child 2 may be of any
    // node class in both places. The && chain stops at the first part that is missing.
    return childIs<engine::Node>(dialog->getRequire(1), 2) && childIs<engine::LabelTTF>(dialog->getRequire(2), 1) &&
           childIs<engine::Node>(dialog->getRequire(2), 2);
}

// Check for the drink level-up dialog: four tagged children in each material slot, then one child
// of the cash icon. With kSlots slots that makes 4 times kSlots + 1 parts, and a single missing
// one makes the result false.
bool levelUpDialogParts(engine::Node* n) {
    // Unchecked downcast: this check may only be installed for a className whose rows build a
    // UILevelUpDrinkLayer, and n must not be null, because the getters are called on it right
    // away.
    auto* dialog = static_cast<UILevelUpDrinkLayer*>(n);
    // getMaterialSlot is asked for slots 1 to kSlots, not 0 to kSlots - 1. Starting at 0 would ask
    // for a slot outside the range used here and leave the last one unchecked.
    for (int slot = 1; slot <= UILevelUpDrinkLayer::kSlots; ++slot) {
        // The slot's sprite is fetched once because all four child checks of this round share it
        // as parent. It may be null: the first childIs below then returns false and the dialog is
        // reported as incomplete.
        engine::Sprite* s = dialog->getMaterialSlot(slot);
        // Each slot needs a label at 1, a sprite at 2, a second label at 3 and a button at 4. The
        // tests are joined with ||, so the first failing one ends the whole check; a slot whose
        // button was a plain sprite would fail at tag 4 although a child with that tag exists.
        if (!childIs<engine::LabelTTF>(s, 1) || !childIs<engine::Sprite>(s, 2) || !childIs<engine::LabelTTF>(s, 3) ||
            !childIs<engine::ControlButton>(s, 4))
            return false;
    }
    // Only the presence of child 1 under the cash icon counts here, not its class, because every
    // node passes a check for engine::Node. A cash icon that is null makes the result false too.
    return childIs<engine::Node>(dialog->getCashIcon(), 1);
}

// Check for the older drinks window's tip. Its stars are children of one node and are numbered
// from 1, the same scheme as in drinkRowParts, but the count comes from TipDrinkWin and can change
// apart from the row's.
bool drinkTipParts(engine::Node* n) {
    // n has to be a non-null TipDrinkWin. The registry pairs this check with that className, and
    // the cast itself would not notice a wrong pairing.
    auto* tip = static_cast<TipDrinkWin*>(n);
    // Runs over tags 1 to kStarCount inclusive. getStars is called anew in each round, and if it
    // returns null the first round already fails, so no test before the loop is needed.
    for (int tag = 1; tag <= TipDrinkWin::kStarCount; ++tag)
        if (!childIs<engine::Sprite>(tip->getStars(), tag)) return false;
    // Getting here means that no star was missing. Unlike the drink row this tip has no further
    // part reached by tag to check, so the end of the loop is the answer.
    return true;
}

// Check for the older extension tip. The coins sign and the card sign each need a label of their
// own, and both are looked up with the same tag because a tag only has to be distinct among the
// children of one parent.
bool extendTipParts(engine::Node* n) {
    // Unchecked downcast to the class whose getters are used below; n must be a non-null
    // TipDrinkExtendWin.
    auto* tip = static_cast<TipDrinkExtendWin*>(n);
    // Both signs must hold their label: a layout with the coins label but no card label gives
    // false. The tag is taken from TipDrinkExtendWin, so a change of kLabelTag there reaches this
    // check without an edit here.
    return childIs<engine::LabelTTF>(tip->getCoinsSign(), TipDrinkExtendWin::kLabelTag) &&
           childIs<engine::LabelTTF>(tip->getCardSign(), TipDrinkExtendWin::kLabelTag);
}

// Check for the older level-up tip. Every material slot needs a name label and a count label, told
// apart by two tags that the tip's class defines. It asks for less per slot than
// levelUpDialogParts, which also wants a sprite and a button.
bool levelUpTipParts(engine::Node* n) {
    // n must be a non-null TipDrinkLevelUpWin; the cast trusts the className under which this
    // check is installed.
    auto* tip = static_cast<TipDrinkLevelUpWin*>(n);
    // Slots are numbered from 1 to kSlots as in the newer dialog. A slot that is null, one without
    // a name label and one without a count label are all treated alike and end the check with
    // false.
    for (int slot = 1; slot <= TipDrinkLevelUpWin::kSlots; ++slot)
        if (!childIs<engine::LabelTTF>(tip->getMaterialSlot(slot), TipDrinkLevelUpWin::kNameTag) ||
            !childIs<engine::LabelTTF>(tip->getMaterialSlot(slot), TipDrinkLevelUpWin::kCountTag))
            return false;
    // Reached only after both labels were found in every slot, so true stands for the full set and
    // not just for the last slot.
    return true;
}

// The secretary panels' labels and "working" marks, reached by tag.
bool secretaryPanelParts(engine::Node* n) {
    // The labels and marks sit under the panel's container and not under n itself, so the lookups
    // start from there. n must be a non-null SecPanelWin for the unchecked cast, whereas the
    // container may be null: the first label lookup then returns false.
    const engine::Node* box = static_cast<SecPanelWin*>(n)->getContainer();
    // The label tags come in groups with gaps between them: 1 to 3, 11 to 13, 21 to 24, 31 to 34
    // and 41 to 46, which is 3 + 3 + 4 + 4 + 6 = 20 labels. They are written out because a plain
    // counting loop would also ask for tags in the gaps, such as 4 or 14, and reject a complete
    // panel.
    for (int tag : {1, 2, 3, 11, 12, 13, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44, 45, 46})
        if (!childIs<engine::LabelTTF>(box, tag)) return false;
    // Four marks with tags 101 to 104, well clear of the label tags that end at 46. They must be
    // sprites, so a label placed under one of these tags by mistake would be caught as well.
    for (int tag = 101; tag <= 104; ++tag)
        if (!childIs<engine::Sprite>(box, tag)) return false;
    // All 20 labels and 4 marks were found. The order of the two loops has no effect on the
    // result, only on which missing part ends the check first.
    return true;
}

// The same kind of check for the other secretary panel class. It also wants 20 labels and 4 marks,
// but its label tags run without gaps and each mark has a button beside it, so the two checks
// cannot stand in for each other.
bool secondSecretaryPanelParts(engine::Node* n) {
    // The parts are looked up under getPanel, not under n. The cast needs a non-null UISecPanel; a
    // null panel is left to childIs, which answers false at tag 1.
    const engine::Node* panel = static_cast<UISecPanel*>(n)->getPanel();
    // Tags 1 to 20 in one unbroken run, so a counting loop is enough here where
    // secretaryPanelParts needs a list.
    for (int tag = 1; tag <= 20; ++tag)
        if (!childIs<engine::LabelTTF>(panel, tag)) return false;
    // Each mark is checked together with the button whose tag is 100 higher: sprite 101 goes with
    // button 201, and so on up to 104 with 204. Moving either set of tags breaks this offset, and
    // the check then fails at the first pair.
    for (int tag = 101; tag <= 104; ++tag)
        if (!childIs<engine::Sprite>(panel, tag) || !childIs<engine::ControlButton>(panel, tag + 100)) return false;
    // True needs all 20 labels and all four pairs of mark and button, 28 children in total.
    return true;
}

// The mall's parts reached by tag: price options, plates and marks.
bool purchaseBoxParts(engine::Node* n) {
    // n must be a non-null UIMallBuyLayer, as the cast does no test. The price options are then
    // asked for by number through the box's getter.
    auto* box = static_cast<UIMallBuyLayer*>(n);
    // The loop variable picks the option, not a child: options 1 to 3 are taken in turn, and in
    // each of them child 1 must be a label and child 2 must exist, whatever its class. An option
    // that is null fails on its first child, so a box with only two options is reported as
    // incomplete.
    for (int tag = 1; tag <= 3; ++tag)
        if (!childIs<engine::LabelTTF>(box->getOption(tag), 1) || !childIs<engine::Node>(box->getOption(tag), 2))
            return false;
    // Reached when the three options each had both children, six parts in all.
    return true;
}

// Check for a goods cell of the mall. Unlike the cells below that spread their texts over several
// plates, it finds all its tagged parts under the one price plate.
bool mallItemParts(engine::Node* n) {
    // Only the plate is needed from the cell, so the cast result is not kept. n must be a non-null
    // UIMallItemLayer; the plate itself may be null and then makes the first lookup fail.
    const engine::Node* plate = static_cast<UIMallItemLayer*>(n)->getPricePlate();
    // Two labels at 1 and 2 and a control at 12. The last one is checked against engine::Control,
    // the general class, so a button or another control derived from it is accepted there, while a
    // plain sprite is not.
    return childIs<engine::LabelTTF>(plate, 1) && childIs<engine::LabelTTF>(plate, 2) &&
           childIs<engine::Control>(plate, 12);
}

// Check for the mall's outfit cell. It combines two kinds of test: the marks only have to be
// there, and the two price texts have to be labels under their own parents.
bool mallOutfitParts(engine::Node* n) {
    // Unchecked downcast; n must be a non-null UIFashionItemLayer. It is kept in a variable
    // because three different getters are used on it.
    auto* cell = static_cast<UIFashionItemLayer*>(n);
    // The marks come from the cell's getter by number, 1 to 3, and not from a child lookup here.
    // For that reason only null is tested, and their class is not looked at.
    for (int tag = 1; tag <= 3; ++tag)
        if (!cell->getMark(tag)) return false;
    // Both texts have tag 1, which is no clash because they hang under different parents. Both
    // must be present: an outfit cell with a money label but no label under getOther gives false.
    return childIs<engine::LabelTTF>(cell->getMoney(), 1) && childIs<engine::LabelTTF>(cell->getOther(), 1);
}

// Check for the mall's decoration cell: one label under the money node and one under the lock
// node. It has no marks to test, which is what sets it apart from the outfit cell's check.
bool mallDecorationParts(engine::Node* n) {
    // n must be a non-null UIMallZXItemLayer, the class under whose className the registry
    // installs this check.
    auto* cell = static_cast<UIMallZXItemLayer*>(n);
    // The same tag 1 is used under two parents, so swapping the getters would go unnoticed here. A
    // null parent on either side gives false through childIs.
    return childIs<engine::LabelTTF>(cell->getMoney(), 1) && childIs<engine::LabelTTF>(cell->getLock(), 1);
}

// Check for the gift picker. It covers only the plate showing the gift; the friend rows of the
// picker are a layout of their own and have their own check in friendRowParts.
bool giftPickerParts(engine::Node* n) {
    // The plate is the only thing taken from the window, so the cast is used once and dropped. n
    // must be a non-null UIMallSLLayer, and a null plate is caught by the lookups that follow.
    const engine::Node* plate = static_cast<UIMallSLLayer*>(n)->getGiftPlate();
    // The picture is child 1 and the text child 2. As both classes are tested, a layout in which
    // the two tags were exchanged fails although both children exist.
    return childIs<engine::Sprite>(plate, 1) && childIs<engine::LabelTTF>(plate, 2);
}

// Check for the goods cell of the mall's goods pages. Its plates are asked for by name instead of
// by number, and each of the plates must hold a label with tag 1.
bool goodsCellParts(engine::Node* n) {
    // Unchecked downcast, valid only for a non-null UIShopItemCellLayer. The getter used in the
    // loop is the cell's own, so the names in the list have to be ones that it knows.
    auto* cell = static_cast<UIShopItemCellLayer*>(n);
    // Four plates are walked in turn. If getPlate gives null for a name, childIs turns that into
    // false, so a mistyped name here shows up as an incomplete layout and not as a crash.
    for (const char* plate : {"money", "card", "vip", "lvtag"})
        if (!childIs<engine::LabelTTF>(cell->getPlate(plate), 1)) return false;
    // All four plates were found with their labels. A plate added to the cell is not covered until
    // its name is put in the list above.
    return true;
}

// Check for a friend row of the gift picker. Its four tagged children all hang under one plate and
// are numbered from 1 to 4 without a gap, but they are of different classes, so they are tested
// one by one and not in a loop.
bool friendRowParts(engine::Node* n) {
    // n must be a non-null UIFriendCellLayer for the cast. The plate is allowed to be null at this
    // point, because the first childIs below answers false for it.
    const engine::Node* plate = static_cast<UIFriendCellLayer*>(n)->getFriendPlate();
    // Labels at 1 and 3, a sprite at 2 and a node of any class at 4. The first three would catch a
    // child of the wrong class; the fourth only shows that something is there.
    return childIs<engine::LabelTTF>(plate, 1) && childIs<engine::Sprite>(plate, 2) &&
           childIs<engine::LabelTTF>(plate, 3) && childIs<engine::Node>(plate, 4);
}

// The bonus machine's parts reached by tag: the ring's fourteen frames, its buttons, the prize panel's.
bool bonusMachineParts(engine::Node* n) {
    // The machine is fetched here without a test because the next statement checks the same child
    // for presence and class. Only the Node interface of n is used, so there is no downcast in
    // this check, but n itself must not be null.
    const engine::Node* machine = n->getChildByTag(BonusesMachineLayer::kMachineTag);
    // The start button is a child of the whole layer, while the close button is a child of the
    // machine. Looking for either under the other parent would fail on a complete layout. If the
    // machine is missing, the first test already returns false, and the loop below is not reached
    // with a null parent.
    if (!childIs<engine::Sprite>(n, BonusesMachineLayer::kMachineTag) ||
        !childIs<engine::ControlButton>(n, BonusesMachineLayer::kStartTag) ||
        !childIs<engine::ControlButton>(machine, BonusesMachineLayer::kCloseTag))
        return false;
    // The ring's frames have consecutive tags starting at kCursorTag itself, so i counts from 0
    // and stops before kPositions: with fourteen frames the last tag is kCursorTag + 13. This
    // differs from the star loops above, which count from 1.
    for (int i = 0; i < BonusesMachineLayer::kPositions; ++i)
        if (!childIs<engine::Sprite>(machine, BonusesMachineLayer::kCursorTag + i)) return false;
    // True means the machine, its two buttons and the full ring were found. The prize panel has
    // its own layout file and is checked separately by prizeBoxParts.
    return true;
}

// The newer ranking bar's texts by tag: place, name and value.
bool rankingBarParts(engine::Node* n) {
    // The three texts are direct children of the bar, so they are looked up under n without a cast
    // or a getter. Their tags come from UIRankingBar, which keeps this check in step when they are
    // renumbered there. Passing a null n gives false here, as nothing but childIs touches it.
    return childIs<engine::LabelTTF>(n, UIRankingBar::kPositionTag) &&
           childIs<engine::LabelTTF>(n, UIRankingBar::kNameTag) &&
           childIs<engine::LabelTTF>(n, UIRankingBar::kValueTag);
}

// The seasonal panels' parts reached by tag: the fonts of their tips, the draw's fifteen markers.
bool tipFontParts(engine::Node* n) { return childIs<engine::LabelTTF>(n, 101); }
// The same test as tipFontParts with a different tag: this panel names its label's tag in its own
// class, so it cannot share the fixed 101 used for the other three panels.
bool pointsPanelParts(engine::Node* n) { return childIs<engine::LabelTTF>(n, UISendIntegralLayer::kFontTag); }
// Looks for the marker holder under n by tag and then for each marker under the holder. It works
// through the Node interface alone, so n needs to be non-null but the check makes no assumption
// about its class.
bool foolsDayParts(engine::Node* n) {
    // The holder may be missing from the layout. It is not tested here: a null holder makes the
    // first childIs return false, which gives the right answer as long as kMarkers is above 0.
    const engine::Node* markers = n->getChildByTag(UIFoolsDayLayer::kMarkersTag);
    // Marker tags are counted from 0, so the fifteen markers are tags 0 to 14 and the loop stops
    // before kMarkers. Counting from 1, as the star checks do, would skip the first marker and ask
    // for one that is not there. Any node class is accepted.
    for (int i = 0; i < UIFoolsDayLayer::kMarkers; ++i)
        if (!childIs<engine::Node>(markers, i)) return false;
    // Reached when no marker was missing. The holder's own class is not checked anywhere in this
    // function, only that it exists and holds the markers.
    return true;
}

// Check for the prize box's content. Its table row is built with the plain engine::Layer and its
// default loader, so n is no MyDialogBox: casting it to one would be wrong, and the parts are
// found by tag alone.
bool prizeBoxParts(engine::Node* n) {
    // Fetched without a test, since the first condition below checks the same child again with its
    // class and childIs accepts a null parent. n itself must not be null.
    const engine::Node* panel = n->getChildByTag(MyDialogBox::kPanelTag);
    // The panel must be a sprite under the layer, and the button and the label must both be
    // children of that panel. The && order puts the panel first, so a missing panel ends the check
    // before its children are asked for.
    return childIs<engine::Sprite>(n, MyDialogBox::kPanelTag) &&
           childIs<engine::ControlButton>(panel, MyDialogBox::kButtonTag) && childIs<engine::LabelTTF>(panel, 1044524);
}

// Builds the whole table in three stages: a literal list with the layouts named one by one, loops
// and single calls that append the families of numbered or similar files, and a last pass that
// adds what depends on the file or className. The pass must stay last, since a row appended after
// it would go without its framed mark, its carries list and its readsWhole check.
std::vector<RegisteredLayout> makeRegistry() {
    // A row gives the C++ class and its loader as template arguments, then the file, a class name
    // string, the className label that the last pass matches, and for some rows the timelines.
    // Neither file nor class is a unique key: "msgbox_GuiderOKCancel.ccbi" has rows for MsgBoxWin,
    // MsgBoxBySec and MsgBoxBySecretary, and MsgBoxWin has rows for five files. The vector copies
    // its rows out of the braced list, so RegisteredLayout has to be copyable.
    std::vector<RegisteredLayout> all = {
        // The shell's effects, hints and animation players.
        registered<HintArrow, HintArrowLoader>("hint_Arrow.ccbi", HintArrow::kClassName, "HintArrow"),
        registered<ActionCell, ActionCellLoader>("hint_Item.ccbi", ActionCell::kClassName, "ActionCell"),
        registered<AnimationNodeCCBILayer, AnimationNodeCCBILayerLoader>("xin.ccbi", AnimationNodeCCBILayer::kClassName,
                                                                         "AnimationNodeCCBILayer", {"texiao"}),
        registered<AnimationNodeCCBILayer, AnimationNodeCCBILayerLoader>(
            "dideng.ccbi", AnimationNodeCCBILayer::kClassName, "AnimationNodeCCBILayer", {"texiao"}),
        registered<MenuUnlockEffect, MenuUnlockEffectLoader>("hint_MenuUnLock.ccbi", "HintMenuUnLockLayer",
                                                             "MenuUnlockEffect"),
        // The pickers and the options window with its pages.
        registered<BirthdayPicker, BirthdayPickerLoader>("pickerbirthdayfull.ccbi", "BirthdayPicker", "BirthdayPicker"),
        registered<FromPicker, FromPickerLoader>("frompickerfull.ccbi", "FromPicker", "FromPicker"),
        registered<UIOptionLayer, UIOptionLayerLoader>("shezhi.ccbi", "UIOptionLayer", "UIOptionLayer"),
        registered<ItemAnimationLayer, ItemAnimationsLoader>("helpLayer.ccbi", "ItemAnimationLayer",
                                                             "ItemAnimationLayer"),
        registered<ItemAnimationLayer, ItemAnimationsLoader>("aboutLayer.ccbi", "ItemAnimationLayer",
                                                             "ItemAnimationLayer"),
        registered<UISettingsLayer, UISettingsLayerLoader>("settings.ccbi", "UISettingsLayer", "UISettingsLayer"),
        registered<UISetCsLayer, UISetCsLayerLoader>("kefu.ccbi", "UISetCsLayer", "UISetCsLayer"),
        // The older profile page in its two-tab frame.
        registered<UISetPlayerInfoRootLayer, UISetPlayerInfoRootLayerLoader>(
            "set_player_info_root.ccbi", "UISetPlayerInfoRootLayer", "UISetPlayerInfoRootLayer"),
        registered<UISetPlayerInfoLayer, UISetPlayerInfoLayerLoader>("set_player_info.ccbi", "UISetPlayerInfoLayer",
                                                                     "UISetPlayerInfoLayer"),
        // The own profile with its list row, the album and the share box.
        registered<SelfInformationLayer, SelfInformationLayerLoader>("frm_SelfInformation.ccbi", "SelfInformationLayer",
                                                                     "SelfInformationLayer"),
        registered<CellCitySelectLayer, CellCitySelectLayerLoader>("cell_CitySelect.ccbi", "CellCitySelectLayer",
                                                                   "CellCitySelectLayer"),
        registered<ViewPhoto, ViewPhotoLoader>("frm_SelfPhotoAlbum.ccbi", "SelfPhotoAlbumLayer", "ViewPhoto"),
        registered<MsgBoxForShareMessage, MsgBoxForShareMessageLoader>("msgbox_Share.ccbi", "MsgBoxForShareMessage",
                                                                       "MsgBoxForShareMessage"),
        // The shared frame, its title bar and the help pages.
        registered<RootWin, RootWinLoader>("frm_CommonTitle.ccbi", "CommonTitleLayer", "RootWin"),
        registered<CommonTitleLayer, CommonTitleLayerLoader>("frm_CommonTitle.ccbi", "CommonTitleLayer",
                                                             "CommonTitleLayer"),
        registered<Help, HelpLoader>("frm_Help.ccbi", "HelpLayer", "Help"),
        // The general boxes, the wait, loading and scene-change windows.
        registered<MsgBoxWin, MsgBoxWinLoader>("msgbox_GuiderOKCancel.ccbi", "MsgboxGuiderOKCancelLayer", "MsgBoxWin"),
        registered<MsgBoxWin, MsgBoxWinLoader>("msgbox_AlertOKCancel.ccbi", "MsgboxOKCancelLayer", "MsgBoxWin"),
        registered<MsgBoxWin, MsgBoxWinLoader>("msgbox_AlertOnlyOK.ccbi", "MsgboxOnlyOKLayer", "MsgBoxWin"),
        registered<MsgBoxWin, MsgBoxWinLoader>("msgbox_GuiderNull.ccbi", "MsgboxGuiderNullLayer", "MsgBoxWin"),
        registered<MsgBoxWin, MsgBoxWinLoader>("msgbox_AlertNull.ccbi", "MsgboxNullLayer", "MsgBoxWin"),
        registered<UIMessageBoxLayer, UIMessageBoxLayerLoader>("msgbox_NewOKCancel.ccbi", "UIMessageBoxLayer",
                                                               "UIMessageBoxLayer"),
        registered<LoadingWaitWin, LoadingWaitWinLoader>("hint_LoadingToScene.ccbi", "HintLoadingToSceneLayer",
                                                         "LoadingWaitWin"),
        registered<LoadingWin, LoadingWinLoader>("frm_SceneChange.ccbi", "SceneChangeLayer", "LoadingWin",
                                                 {"Quit Timeline"}),
        registered<LoadingToScene, LoadingToSceneLoader>("loadingtoscene.ccbi", "LoadingToScene", "LoadingToScene"),
        registered<EventEffect, EventEffectLoader>(EventEffect::kLayoutFile, EventEffect::kClassName, "EventEffect"),
        // The feature boxes.
        registered<MsgBox, MsgBoxLoader>("warning.ccbi", "MsgBox", "MsgBox"),
        registered<MsgBoxByFitment, MsgBoxByFitmentLoader>("msgbox_DecorateComplete.ccbi", "MsgboxGuiderOnlyOKLayer",
                                                           "MsgBoxByFitment"),
        registered<MsgBoxByParty, MsgBoxByPartyLoader>("xiaomishu_paidui.ccbi", "MsgBoxByParty", "MsgBoxByParty"),
        registered<MsgBoxBySec, MsgBoxBySecLoader>("msgbox_GuiderOKCancel.ccbi", "MsgboxGuiderOKCancelLayer",
                                                   "MsgBoxBySec"),
        registered<MsgBoxBySecretary, MsgBoxBySecretaryLoader>("msgbox_GuiderOKCancel.ccbi",
                                                               "MsgboxGuiderOKCancelLayer", "MsgBoxBySecretary"),
        registered<MsgBoxExtension, MsgBoxExtensionLoader>("msgbox_ExpandInfo.ccbi", "MsgboxExpandInfoLayer",
                                                           "MsgBoxExtension"),
        registered<MsgBoxAddMoney, MsgBoxAddMoneyLoader>("msgbox_LoginMoneyAdd.ccbi", "MsgboxLoginMoneyAddLayer",
                                                         "MsgBoxAddMoney"),
        registered<MsgBoxDefend, MsgBoxDefendLoader>("msgBoxDefend.ccbi", "MsgBoxDefend", "MsgBoxDefend"),
        registered<MsgBoxForHelper, MsgBoxForHelperLoader>("error_msg.ccbi", "error_msg", "MsgBoxForHelper"),
        registered<MsgBoxLevelUp, MsgBoxLevelUpLoader>("msgbox_LevelupInfo.ccbi", "MsgboxLevelupInfoLayer",
                                                       "MsgBoxLevelUp"),
        registered<MsgBoxWineUnlock, MsgBoxWineUnlockLoader>("msgbox_WineInfo.ccbi", "MsgboxWineInfoLayer",
                                                             "MsgBoxWineUnlock"),
        registered<MsgBoxGameGuide, MsgBoxGameGuideLoader>("xiaomishu.ccbi", "MsgBoxBySecretary", "MsgBoxGameGuide"),
        registered<MsgBoxGoFriendHomeRewards, MsgBoxGoFriendHomeRewardsLoader>(
            "hint_FriendVisitReward.ccbi", "FriendVisitRewardLayer", "MsgBoxGoFriendHomeRewards"),
        registered<MsgBoxSystemOpen, MsgBoxSystemOpenLoader>("tishi_xitong_kaifang.ccbi", "MsgBoxSystemOpen",
                                                             "MsgBoxSystemOpen"),
        // Windows of the later subsystems that the hub opens.
        registered<LoginMainWin, LoginMainWinLoader>("frm_LoginMain.ccbi", "LoginMainLayer", "LoginMainWin",
                                                     {"Default Timeline", "Quit Timeline", "BackNormal Timeline"}),
        registered<LoadingForUpdate, LoadingForUpdateLoader>(
            LoadingForUpdate::kLayoutFile, LoadingForUpdate::kClassName, "LoadingForUpdate",
            {"Default Timeline", "Update Timeline", "UpdateComplete Timeline"}),
        registered<LoginWin, LoginWinLoader>(LoginWin::kLayoutFile, LoginWin::kClassName, "LoginWin",
                                             {"Default Timeline", "Quit Timeline"}),
        registered<LoginRegisterWin, LoginRegisterWinLoader>(LoginRegisterWin::kLayoutFile,
                                                             LoginRegisterWin::kClassName, "LoginRegisterWin",
                                                             {"Default Timeline", "Quit Timeline"}),
        registered<LoginSelectServersWin, LoginSelectServersWinLoader>(
            LoginSelectServersWin::kLayoutFile, LoginSelectServersWin::kClassName, "LoginSelectServersWin",
            {"Default Timeline", "Quit Timeline"}),
        registered<LoginSelectServersCell, LoginSelectServersCellLoader>(
            LoginSelectServersCell::kLayoutFile, LoginSelectServersCell::kClassName, "LoginSelectServersCell"),
        registered<LoginCreateRoleWin, LoginCreateRoleWinLoader>(LoginCreateRoleWin::kLayoutFile,
                                                                 LoginCreateRoleWin::kClassName, "LoginCreateRoleWin",
                                                                 {"Default Timeline", "Quit Timeline"}),
        registered<LoginChooseRoleCell, LoginChooseRoleCellLoader>(
            LoginChooseRoleCell::kLayoutFile, LoginChooseRoleCell::kClassName, "LoginChooseRoleCell"),
        registered<CreateRoleSexLayer, CreateRoleSexLayerLoader>(CreateRoleSexLayer::kLayoutFile,
                                                                 CreateRoleSexLayer::kClassName, "CreateRoleSexLayer"),
        // The older login generation, beside the live windows on the same files.
        registered<LoginMainLayer, LoginMainLayerLoader>(LoginMainLayer::kLayoutFile, "LoginMainLayer",
                                                         "LoginMainLayer", {"Quit Timeline", "BackNormal Timeline"}),
        registered<LoginAccountInputLayer, LoginAccountInputLayerLoader>(
            LoginAccountInputLayer::kLayoutFile, LoginAccountInputLayer::kClassName, "LoginAccountInputLayer",
            {"Default Timeline", "Quit Timeline"}),
        registered<LoginAccountRegisterLayer, LoginAccountRegisterLayerLoader>(
            LoginAccountRegisterLayer::kLayoutFile, LoginAccountRegisterLayer::kClassName, "LoginAccountRegisterLayer",
            {"Default Timeline", "Quit Timeline"}),
        registered<LoginServerChooseLayer, LoginServerChooseLayerLoader>(
            LoginServerChooseLayer::kLayoutFile, LoginServerChooseLayer::kClassName, "LoginServerChooseLayer",
            {"Default Timeline"}),
        registered<CellServerItemLayer, CellServerItemLayerLoader>(
            CellServerItemLayer::kLayoutFile, CellServerItemLayer::kClassName, "CellServerItemLayer"),
        registered<NewLoginLayer, NewLoginLayerLoader>(NewLoginLayer::kLayoutFile, NewLoginLayer::kClassName,
                                                       "NewLoginLayer"),
        registered<CreateRoleInfoLayer, CreateRoleInfoLayerLoader>(
            CreateRoleInfoLayer::kLayoutFile, CreateRoleInfoLayer::kClassName, "CreateRoleInfoLayer"),
        registered<UIVersionUpdate, UIVersionUpdateLoader>(UIVersionUpdate::kLayoutFile, UIVersionUpdate::kClassName,
                                                           "UIVersionUpdate"),
        registered<LogoWin, LogoWinLoader>("frm_LoginHeader.ccbi", "LoginHeaderLayer", "LogoWin", {"Default Timeline"}),
        registered<LoadOnLayer, LoadOnLayerLoader>("frm_LoginConnectGate.ccbi", "LoginConnectGeteLayer", "LoadOnLayer"),
        // The channel login scenes.
        registered<VantiroLoginLayer, VantiroLoginLayerLoader>(VantiroLoginLayer::kLayoutFile,
                                                               VantiroLoginLayer::kClassName, "VantiroLoginLayer"),
        registered<LoginCCBLayer, LoginCCBLayerLoader>(LoginCCBLayer::kLayoutFile, LoginCCBLayer::kClassName,
                                                       "LoginCCBLayer"),
        registered<NewRegisterLayer, NewRegisterLayerLoader>(NewRegisterLayer::kLayoutFile,
                                                             NewRegisterLayer::kClassName, "NewRegisterLayer"),
        registered<LoadOnLayer, LoadOnLayerLoader>("jiazai.ccbi", "AutoCheckLayer", "LoadOnLayer"),
        registered<AutoUpdateLayer, AutoUpdateLayerLoader>("newautoupdate.ccbi", "NewAutoupdate", "AutoUpdateLayer"),
        registered<UIBroadcastLayer, UIBroadcastLayerLoader>("hint_HornWordSay.ccbi", "HintHornWorldSayLayer",
                                                             "UIBroadcastLayer"),
        registered<UISeneMessageBoxLayer, UISeneMessageBoxLayerLoader>("xiaoxikuang.ccbi", "UISeneMessageBoxLayer",
                                                                       "UISeneMessageBoxLayer"),
        registered<ViewExchange, ViewExchangeLoader>("hint_Exchange.ccbi", "HintBoxExchageLayer", "ViewExchange"),
        registered<ViewRecharge, ViewRechargeLoader>(ViewRecharge::kLayoutFile, ViewRecharge::kClassName,
                                                     "ViewRecharge"),
        // The recharge pickers, the first-recharge offer, both VIP windows and the VIP packs page.
        registered<UIMallPayLayer, UIMallPayLayerLoader>(UIMallPayLayer::kLayoutFile, UIMallPayLayer::kClassName,
                                                         "UIMallPayLayer"),
        registered<UIFirstRechargeRootLayer, UIFirstRechargeRootLayerLoader>(
            UIFirstRechargeRootLayer::kLayoutFile, UIFirstRechargeRootLayer::kClassName, "UIFirstRechargeRootLayer"),
        registered<UIFirstRechargeSelectLayer, UIFirstRechargeSelectLayerLoader>(UIFirstRechargeRootLayer::kPickerFile,
                                                                                 UIFirstRechargeRootLayer::kPickerClass,
                                                                                 "UIFirstRechargeSelectLayer"),
        registered<UIVipInfoLayer, UIVipInfoLayerLoader>(UIVipInfoLayer::kLayoutFile, UIVipInfoLayer::kClassName,
                                                         "UIVipInfoLayer"),
        registered<UIVipLevelButtonNode, UIVipLevelButtonNodeLoader>(
            UIVipInfoLayer::kButtonFile, UIVipInfoLayer::kButtonClass, "UIVipLevelButtonNode"),
        registered<VipInfoWin, VipInfoWinLoader>(VipInfoWin::kLayoutFile, VipInfoWin::kClassName, "VipInfoWin"),
        registered<UIOpenVipLayer, UIOpenVipLayerLoader>(UIOpenVipLayer::kLayoutFile, UIOpenVipLayer::kClassName,
                                                         "UIOpenVipLayer"),
        registered<HintLeaveMessageWin, HintLeaveMessageWinLoader>("hint_LeaveMessage.ccbi", "HintBoxLeaveMessageLayer",
                                                                   "HintLeaveMessageWin"),
        // The party list windows of both generations and the creation form with its pickers.
        registered<PartyListWin, PartyListWinLoader>(PartyListWin::kLayoutFile, PartyListWin::kClassName,
                                                     "PartyListWin"),
        registered<PartyListItemWin, PartyListItemWinLoader>(PartyListWin::kRowFile, PartyListItemWin::kClassName,
                                                             "PartyListItemWin"),
        registered<TipPartyListItemWin, TipPartyListItemWinLoader>(
            PartyListItemWin::kTipFile, TipPartyListItemWin::kClassName, "TipPartyListItemWin"),
        registered<HintPartyInputPasswordWin, HintPartyInputPasswordWinLoader>(
            PartyListItemWin::kPasswordFile, HintPartyInputPasswordWin::kClassName, "HintPartyInputPasswordWin"),
        registered<HintPartyCreateWin, HintPartyCreateWinLoader>(PartyListWin::kCreateFile,
                                                                 HintPartyCreateWin::kClassName, "HintPartyCreateWin"),
        registered<UIPartyLayer, UIPartyLayerLoader>("paidui_ui.ccbi", "UIPartyLayer", "UIPartyLayer"),
        registered<UIPartyJoinLayer, UIPartyJoinLayerLoader>(UIPartyLayer::kJoinFile, UIPartyJoinLayer::kClassName,
                                                             "UIPartyJoinLayer"),
        registered<UIJoinItemLayer, UIJoinItemLayerLoader>(UIPartyJoinLayer::kRowFile, UIJoinItemLayer::kClassName,
                                                           "UIJoinItemLayer"),
        registered<UIJoinPasswordLayer, UIJoinPasswordLayerLoader>(
            UIJoinItemLayer::kPasswordFile, UIJoinPasswordLayer::kClassName, "UIJoinPasswordLayer"),
        registered<UIPartyCreateLayer, UIPartyCreateLayerLoader>(UIPartyLayer::kCreateFile,
                                                                 UIPartyCreateLayer::kClassName, "UIPartyCreateLayer"),
        registered<UIStyleListLayer, UIStyleListLayerLoader>("styleList.ccbi", UIStyleListLayer::kClassName,
                                                             "UIStyleListLayer"),
        registered<UIThemeListLayer, UIThemeListLayerLoader>("themeList.ccbi", UIThemeListLayer::kClassName,
                                                             "UIThemeListLayer"),
        registered<UITimeListLayer, UITimeListLayerLoader>("timeList.ccbi", UITimeListLayer::kClassName,
                                                           "UITimeListLayer"),
        // The older ranking window and its row.
        registered<RankingLayer, RankingLayerLoader>("frm_Ranking.ccbi", "RankingLayer", "RankingLayer"),
        registered<CellRankingListItemLayer, CellRankingListItemLayerLoader>(
            RankingLayer::kRowFile, CellRankingListItemLayer::kClassName, "CellRankingListItemLayer"),
        // The newer ranking window and its bar.
        registered<UIRankingLayer, UIRankingLayerLoader>(UIRankingLayer::kLayoutFile, UIRankingLayer::kClassName,
                                                         "UIRankingLayer"),
        registered<UIRankingBar, UIRankingBarLoader>(UIRankingBar::kLayoutFile, UIRankingBar::kClassName,
                                                     "UIRankingBar"),
        // The older friends window, its cells and tips, the add-friends window, and the information and
        // friend cards.
        registered<FriendsWin, FriendsWinLoader>(FriendsWin::kLayoutFile, FriendsWin::kClassName, "FriendsWin"),
        registered<CellFriendListItemWin, CellFriendListItemWinLoader>(
            CellFriendListItemWin::kLayoutFile, CellFriendListItemWin::kClassName, "CellFriendListItemWin"),
        registered<AddFriendListItem, AddFriendListItemLoader>(AddFriendListItem::kLayoutFile,
                                                               AddFriendListItem::kClassName, "AddFriendListItem"),
        registered<FriendsOfMineTip, FriendsOfMineTipLoader>(FriendsOfMineTip::kLayoutFile,
                                                             FriendsOfMineTip::kClassName, "FriendsOfMineTip"),
        registered<FriendsOfOtherTip, FriendsOfOtherTipLoader>(FriendsOfOtherTip::kLayoutFile,
                                                               FriendsOfOtherTip::kClassName, "FriendsOfOtherTip"),
        registered<AddFriendsWin, AddFriendsWinLoader>(AddFriendsWin::kLayoutFile, AddFriendsWin::kClassName,
                                                       "AddFriendsWin"),
        registered<FriendsBaseInfoLayer, FriendsBaseInfoLayerLoader>(
            FriendsBaseInfoLayer::kLayoutFile, FriendsBaseInfoLayer::kClassName, "FriendsBaseInfoLayer"),
        registered<MyFriendsCardCCBLayer, MyFriendsCardCCBLayerLoader>(
            MyFriendsCardCCBLayer::kLayoutFile, MyFriendsCardCCBLayer::kClassName, "MyFriendsCardCCBLayer"),
        // The newer friend list, the add-friends hub with its recommended card, and the nearby and shake search.
        registered<UIMyFriendsLayer, UIMyfriendsLayerLoader>(UIMyFriendsLayer::kLayoutFile,
                                                             UIMyFriendsLayer::kClassName, "UIMyFriendsLayer"),
        registered<UIFriendsLayer, UIFriendsLayerLoader>(UIFriendsLayer::kLayoutFile, UIFriendsLayer::kClassName,
                                                         "UIFriendsLayer"),
        registered<SysRecommenNode, SysRecommenNodeLoader>(SysRecommenNode::kLayoutFile, SysRecommenNode::kClassName,
                                                           "SysRecommenNode"),
        registered<NeighboringSearchLayer, NeighboringSearchLayerLoader>(
            UIFriendsLayer::kSearchLayoutFile, UIFriendsLayer::kSearchClassName, "NeighboringSearchLayer"),
        registered<ShakeFriendsLayer, ShakeFriendsLayerLoader>(UIFriendsLayer::kSearchLayoutFile,
                                                               UIFriendsLayer::kSearchClassName, "ShakeFriendsLayer"),
        // The add-by-name boxes, the nearby card and the drink ask window's cell.
        registered<HintAddFriendWin, HintAddFriendWinLoader>(HintAddFriendWin::kLayoutFile,
                                                             HintAddFriendWin::kClassName, "HintAddFriendWin"),
        registered<AddFriendsLayer, AddFriendsLayerLoader>(AddFriendsLayer::kLayoutFile, AddFriendsLayer::kClassName,
                                                           "AddFriendsLayer"),
        registered<NeighboringPopleCCBLayer, NeighboringPopleCCBLayerLoader>(
            NeighboringPopleCCBLayer::kLayoutFile, NeighboringPopleCCBLayer::kClassName, "NeighboringPopleCCBLayer"),
        registered<CellNeedFromFriendWin, CellNeedFromFriendWinLoader>(
            CellNeedFromFriendWin::kLayoutFile, CellNeedFromFriendWin::kClassName, "CellNeedFromFriendWin"),
        registered<SecretaryMessage, SecretaryMessageLoader>("xinshoutisi.ccbi", "secretary", "SecretaryMessage"),
        registered<UISecTip, UISecTipLoader>(UISecTip::kLayoutFile, UISecTip::kClassName, "UISecTip"),
        registered<SecPanelWin, SecPanelWinLoader>(SecPanelWin::kLayoutFile, SecPanelWin::kClassName, "SecPanelWin"),
        registered<UISecPanel, UISecPanelLoader>(UISecPanel::kLayoutFile, UISecPanel::kClassName, "UISecPanel"),
        registered<UIEmployLayer, UIEmployLayerLoader>("guyong_one.ccbi", "UIEmployLayer", "UIEmployLayer"),
        registered<UIEmployFriendsLayer, UIEmployFriendsLayerLoader>("guyong_two.ccbi", "UIEmployFriendsLayer",
                                                                     "UIEmployFriendsLayer"),
        registered<GuyongOneBtn, GuyongOneBtnLoader>("guyong_777.ccbi", "GuyongOneBtn", "GuyongOneBtn"),
        registered<GuyongTwoBtn, GuyongTwoBtnLoader>("guyong_999.ccbi", "GuyongJL", "GuyongTwoBtn"),
        registered<GuyongTwoBtn, GuyongTwoBtnLoader>("guyong_888.ccbi", "GuyongCF", "GuyongTwoBtn"),
        // The mall: its window, pages and cells, its boxes and the gift picker with its friend rows.
        registered<UIMallLayer, UIMallLayerLoader>(UIMallLayer::kLayoutFile, UIMallLayer::kClassName, "UIMallLayer"),
        registered<UIMallRMLayer, UIMallRMLayerLoader>(UIMallRMLayer::kLayoutFile, UIMallRMLayer::kClassName,
                                                       "UIMallRMLayer"),
        registered<UIMallDJLayer, UIMallDJLayerLoader>(UIMallDJLayer::kLayoutFile, UIMallDJLayer::kClassName,
                                                       "UIMallDJLayer"),
        registered<UIMallItemLayer, UIMallItemLayerLoader>(UIMallItemLayer::kLayoutFile, UIMallItemLayer::kClassName,
                                                           "UIMallItemLayer"),
        registered<UIFashionItemLayer, UIFashionItemLayerLoader>(UIFashionItemLayer::kLayoutFile,
                                                                 UIFashionItemLayer::kClassName, "UIFashionItemLayer"),
        registered<UIMallZXItemLayer, UIMallZXItemLayerLoader>(UIMallZXItemLayer::kLayoutFile,
                                                               UIMallZXItemLayer::kClassName, "UIMallZXItemLayer"),
        registered<UIMallDjBuyLayer, UIMallDjBuyLayerLoader>(UIMallDjBuyLayer::kLayoutFile,
                                                             UIMallDjBuyLayer::kClassName, "UIMallDjBuyLayer"),
        registered<UIMallDjBuyLayer, UIMallDjBuyLayerLoader>(UIMallDjBuyLayer::kPromptLayoutFile,
                                                             UIMallDjBuyLayer::kPromptClassName, "UIMallDjBuyLayer"),
        registered<UIMallBuyLayer, UIMallBuyLayerLoader>(UIMallBuyLayer::kLayoutFile, UIMallBuyLayer::kClassName,
                                                         "UIMallBuyLayer"),
        registered<UIMallSLLayer, UIMallSLLayerLoader>(UIMallSLLayer::kLayoutFile, UIMallSLLayer::kClassName,
                                                       "UIMallSLLayer"),
        registered<UIFriendCellLayer, UIFriendCellLayerLoader>(UIFriendCellLayer::kLayoutFile,
                                                               UIFriendCellLayer::kClassName, "UIFriendCellLayer"),
        // The mall's goods pages (one layout, two classes), their goods cell and their category buttons.
        registered<UIShopItemRootLayer, UIShopItemRootLayerLoader>(
            UIShopItemRootLayer::kLayoutFile, UIShopItemRootLayer::kClassName, "UIShopItemRootLayer"),
        registered<UITamselItemRootLayer, UITamselItemRootLayerLoader>(
            UIShopItemRootLayer::kLayoutFile, UITamselItemRootLayer::kClassName, "UITamselItemRootLayer"),
        registered<UIShopItemCellLayer, UIShopItemCellLayerLoader>(
            UIShopItemCellLayer::kLayoutFile, UIShopItemCellLayer::kClassName, "UIShopItemCellLayer"),
        // The newer storage window's icon, and the storage table's.
        registered<UIStorageItemIconLayer, UIStorageItemIconLayerLoader>(
            UIStorageItemIconLayer::kLayoutFile, UIStorageItemIconLayer::kClassName, "UIStorageItemIconLayer"),
        registered<UIStorageItemIconLayer, UIStorageItemIconLayerLoader>(
            UITabelView::kIconLayoutFile, UIStorageItemIconLayer::kClassName, "UIStorageItemIconLayer"),
        registered<UILoginRewardsBgLayer, UILoginRewardsBgLayerLoader>(
            "denglu_jiangli_bg.ccbi", "UILoginRewardsBgLayer", "UILoginRewardsBgLayer"),
        registered<UILoginRewardCellNode, UILoginRewardCellNodeLoader>(
            UILoginRewardCellNode::kLayoutFile, UILoginRewardCellNode::kClassName, "UILoginRewardCellNode"),
        // The month's sign-in window and its two pages.
        registered<LoginRewardMainWin, LoginRewardMainWinLoader>(LoginRewardMainWin::kLayoutFile,
                                                                 LoginRewardMainWin::kClassName, "LoginRewardMainWin"),
        registered<LoginRewardTodayWin, LoginRewardTodayWinLoader>(
            LoginRewardTodayWin::kLayoutFile, LoginRewardTodayWin::kClassName, "LoginRewardTodayWin"),
        registered<LoginRewardTotalWin, LoginRewardTotalWinLoader>(
            LoginRewardTotalWin::kLayoutFile, LoginRewardTotalWin::kClassName, "LoginRewardTotalWin"),
        // The older event window, its list cells and its nine pages.
        registered<EventActionMainWin, EventActionMainWinLoader>(EventActionMainWin::kLayoutFile,
                                                                 EventActionMainWin::kClassName, "EventActionMainWin"),
        registered<EventActionMenuCell, EventActionMenuCellLoader>(
            EventActionMenuCell::kLayoutFile, EventActionMenuCell::kClassName, "EventActionMenuCell"),
        registered<EventActionHeartReward, EventActionHeartRewardLoader>(
            EventActionHeartReward::kLayoutFile, EventActionHeartReward::kClassName, "EventActionHeartReward"),
        registered<EventActionLuxuryReward, EventActionLuxuryRewardLoader>(
            EventActionLuxuryReward::kLayoutFile, EventActionLuxuryReward::kClassName, "EventActionLuxuryReward"),
        registered<EventActionCarnival, EventActionCarnivalLoader>(
            EventActionCarnival::kLayoutFile, EventActionCarnival::kClassName, "EventActionCarnival"),
        registered<EventActionStar, EventActionStarLoader>(EventActionStar::kLayoutFile, EventActionStar::kClassName,
                                                           "EventActionStar"),
        registered<EventActionSuperBag, EventActionSuperBagLoader>(
            EventActionSuperBag::kLayoutFile, EventActionSuperBag::kClassName, "EventActionSuperBag"),
        registered<EventActionSuperCollect, EventActionSuperCollectLoader>(
            EventActionSuperCollect::kLayoutFile, EventActionSuperCollect::kClassName, "EventActionSuperCollect"),
        registered<EventActionTheThanksFromTovi, EventActionTheThanksFromToviLoader>(
            EventActionTheThanksFromTovi::kLayoutFile, EventActionTheThanksFromTovi::kClassName,
            "EventActionTheThanksFromTovi"),
        registered<EventContentHighInviteLayer, EventContentHighInviteLayerLoader>(
            EventContentHighInviteLayer::kLayoutFile, EventContentHighInviteLayer::kClassName,
            "EventContentHighInviteLayer"),
        registered<EventContentReturnToGame, EventContentReturnToGameLoader>(
            EventContentReturnToGame::kLayoutFile, EventContentReturnToGame::kClassName, "EventContentReturnToGame"),
        // The bonus machine and its prize box.
        registered<BonusesMachineLayer, BonusesMachineLayerLoader>(
            BonusesMachineLayer::kLayoutFile, BonusesMachineLayer::kClassName, "BonusesMachineLayer"),
        registered<engine::Layer, engine::LayerLoader>(BonusesMachineLayer::kPrizeFile, "Layer", "MyDialogBox content"),
        // The seasonal activity panels.
        registered<UISpringActiveA, UISpringActiveALoader>(UISpringActiveA::kLayoutFile, UISpringActiveA::kClassName,
                                                           "UISpringActiveA"),
        registered<UISpringActiveACell, UISpringActiveACellLoader>(
            UISpringActiveACell::kLayoutFile, UISpringActiveACell::kClassName, "UISpringActiveACell"),
        registered<UISpringActiveB, UISpringActiveBLoader>(UISpringActiveB::kLayoutFile, UISpringActiveB::kClassName,
                                                           "UISpringActiveB"),
        registered<UISpringFinancial, UISpringFinancialLoader>(UISpringFinancial::kLayoutFile,
                                                               UISpringFinancial::kClassName, "UISpringFinancial"),
        registered<UISpringYuanxiao, UISpringYuanxiaoLoader>(UISpringYuanxiao::kLayoutFile,
                                                             UISpringYuanxiao::kClassName, "UISpringYuanxiao"),
        registered<UISpringLove, UISpringLoveLoader>(UISpringLove::kLayoutFile, UISpringLove::kClassName,
                                                     "UISpringLove"),
        registered<UIFoolsDayLayer, UIFoolsDayLayerLoader>(UIFoolsDayLayer::kLayoutFile, UIFoolsDayLayer::kClassName,
                                                           "UIFoolsDayLayer"),
        registered<UIRankActiveLayer, UIRankActiveLayerLoader>(UIRankActiveLayer::kLayoutFile,
                                                               UIRankActiveLayer::kClassName, "UIRankActiveLayer"),
        registered<UISendIntegralLayer, UISendIntegralLayerLoader>(
            UISendIntegralLayer::kLayoutFile, UISendIntegralLayer::kClassName, "UISendIntegralLayer"),
        // The activity window, its tabs and its panels.
        registered<UISecondActiveRootLayer, UISecondActiveRootLayerLoader>(
            UISecondActiveRootLayer::kLayoutFile, UISecondActiveRootLayer::kClassName, "UISecondActiveRootLayer"),
        registered<UISecondActiveButtonNode, UISecondActiveButtonNodeLoader>(
            UISecondActiveButtonNode::kLayoutFile, UISecondActiveButtonNode::kClassName, "UISecondActiveButtonNode"),
        registered<UIActiveDegreeLayer, UIActiveDegreeLayerLoader>(
            UIActiveDegreeLayer::kLayoutFile, UIActiveDegreeLayer::kClassName, "UIActiveDegreeLayer"),
        registered<UIActiveDegreePointLayer, UIActiveDegreePointLayerLoader>(
            UIActiveDegreePointLayer::kLayoutFile, UIActiveDegreePointLayer::kClassName, "UIActiveDegreePointLayer"),
        registered<UIGoldCostActiveLayer, UIGoldCostActiveLayerLoader>(
            UIGoldCostActiveLayer::kLayoutFile, UIGoldCostActiveLayer::kClassName, "UIGoldCostActiveLayer"),
        registered<UIGoldCostCellNode, UIGoldCostCellNodeLoader>(UIGoldCostCellNode::kLayoutFile,
                                                                 UIGoldCostCellNode::kClassName, "UIGoldCostCellNode"),
        registered<UIFlashSaleLayer, UIFlashSaleLayerLoader>(UIFlashSaleLayer::kLayoutFile,
                                                             UIFlashSaleLayer::kClassName, "UIFlashSaleLayer"),
        registered<UICarnivalLayer, UICarnivalLayerLoader>(UICarnivalLayer::kLayoutFile, UICarnivalLayer::kClassName,
                                                           "UICarnivalLayer"),
        // The event list window, its buttons and its description panel.
        registered<UISalesPromotionRootLayer, UISalesPromotionRootLayerLoader>(
            UISalesPromotionRootLayer::kLayoutFile, UISalesPromotionRootLayer::kClassName, "UISalesPromotionRootLayer"),
        registered<UIActiveButtonNode, UIActiveButtonNodeLoader>(UIActiveButtonNode::kLayoutFile,
                                                                 UIActiveButtonNode::kClassName, "UIActiveButtonNode"),
        registered<UIActiveShow, UIActiveShowLoader>(UIActiveShow::kLayoutFile, UIActiveShow::kClassName,
                                                     "UIActiveShow"),
        // The club's windows.
        registered<ViewMovingHouse, ViewMovingHouseLoader>("frm_ChangeHome.ccbi", "ChangeHomeLayer", "ViewMovingHouse"),
        registered<UIMusicLayer, UIMusicLayerLoader>("yinyue_bd.ccbi", "UIMusicLayer", "UIMusicLayer"),
        registered<FitmentRootWin, FitmentRootWinLoader>("frm_DecorateMain.ccbi", "DecorateMainLayer",
                                                         "FitmentRootWin"),
        // The decoration shop and the decoration storage window, their cells and tips.
        registered<FitmentBuyWin, FitmentBuyWinLoader>(FitmentBuyWin::kLayoutFile, FitmentBuyWin::kClassName,
                                                       "FitmentBuyWin"),
        registered<FitmentItemButtonWin, FitmentItemButtonWinLoader>(
            FitmentItemButtonWin::kLayoutFile, FitmentItemButtonWin::kClassName, "FitmentItemButtonWin"),
        registered<FitmentBuyItemCellWin, FitmentBuyItemCellWinLoader>(
            FitmentBuyItemCellWin::kLayoutFile, FitmentBuyItemCellWin::kClassName, "FitmentBuyItemCellWin"),
        registered<FitmentBuyTip, FitmentBuyTipLoader>(FitmentBuyTip::kLayoutFile, FitmentBuyTip::kClassName,
                                                       "FitmentBuyTip"),
        registered<FitmentStorageWin, FitmentStorageWinLoader>(FitmentStorageWin::kLayoutFile,
                                                               FitmentStorageWin::kClassName, "FitmentStorageWin"),
        registered<FitmentStorageItemCellWin, FitmentStorageItemCellWinLoader>(
            FitmentStorageItemCellWin::kLayoutFile, FitmentStorageItemCellWin::kClassName, "FitmentStorageItemCellWin"),
        registered<FitmentStorageTip, FitmentStorageTipLoader>(FitmentStorageTip::kLayoutFile,
                                                               FitmentStorageTip::kClassName, "FitmentStorageTip"),
        // The older store, its cells and tips, and its gift window.
        registered<StoreLayer, StoreLayerLoader>(StoreLayer::kLayoutFile, StoreLayer::kClassName, "StoreLayer"),
        registered<CellStoreMenuItemLayer, CellStoreMenuItemLayerLoader>(
            CellStoreMenuItemLayer::kLayoutFile, CellStoreMenuItemLayer::kClassName, "CellStoreMenuItemLayer"),
        registered<CellStoreItemLayer, CellStoreItemLayerLoader>(CellStoreItemLayer::kItemLayoutFile,
                                                                 CellStoreItemLayer::kClassName, "CellStoreItemLayer"),
        registered<CellStoreItemLayer, CellStoreItemLayerLoader>(CellStoreItemLayer::kClothingLayoutFile,
                                                                 CellStoreItemLayer::kClassName, "CellStoreItemLayer"),
        registered<TipsStoreItemLayer, TipsStoreItemLayerLoader>(TipsStoreItemLayer::kLayoutFile,
                                                                 TipsStoreItemLayer::kClassName, "TipsStoreItemLayer"),
        registered<TipsStoreItemLayer, TipsStoreItemLayerLoader>(
            TipsStoreItemLayer::kClothingLayoutFile, TipsStoreItemLayer::kClothingClassName, "TipsStoreItemLayer"),
        registered<TipsStoreBuyItemLayer, TipsStoreBuyItemLayerLoader>(
            TipsStoreBuyItemLayer::kLayoutFile, TipsStoreBuyItemLayer::kClassName, "TipsStoreBuyItemLayer"),
        registered<StoreSendToFriendLayer, StoreSendToFriendLayerLoader>(
            StoreSendToFriendLayer::kLayoutFile, StoreSendToFriendLayer::kClassName, "StoreSendToFriendLayer"),
        registered<CellStoreSendToFriendLayer, CellStoreSendToFriendLayerLoader>(
            CellStoreSendToFriendLayer::kLayoutFile, CellStoreSendToFriendLayer::kClassName,
            "CellStoreSendToFriendLayer"),
        // The quest book, its task list and the club's tip guide.
        registered<TaskRootWin, TaskRootWinLoader>(TaskRootWin::kLayoutFile, TaskRootWin::kClassName, "TaskRootWin"),
        registered<TaskWin, TaskWinLoader>(TaskRootWin::kContentFile, TaskRootWin::kContentClass, "TaskWin"),
        registered<Guide, GuideLoader>("frm_NewPlayerGuide.ccbi", "NewPlayerGuideLayer", "Guide"),
        // The windows only the new-player guide reaches: the newer task windows, the guide dialog and help,
        // the backpack with its cells and sell box, dress-up with its cells.
        registered<UITaskRootLayer, UITaskRootLayerLoader>(UITaskRootLayer::kLayoutFile, UITaskRootLayer::kClassName,
                                                           "UITaskRootLayer"),
        registered<UITaskSpecialLayer, UITaskSpecialLayerLoader>(UITaskRootLayer::kPageFile,
                                                                 UITaskRootLayer::kPageClass, "UITaskSpecialLayer"),
        registered<UITaskNormalLayer, UITaskNormalLayerLoader>(UITaskNormalLayer::kLayoutFile,
                                                               UITaskNormalLayer::kClassName, "UITaskNormalLayer"),
        registered<MsgBoxGuide, MsgBoxGuideLoader>(MsgBoxGuide::kDialogFile, MsgBoxGuide::kClassName, "MsgBoxGuide"),
        registered<MsgBoxGuide, MsgBoxGuideLoader>(MsgBoxGuide::kOlderFile, MsgBoxGuide::kClassName, "MsgBoxGuide"),
        registered<UIGuideHelpLayer, UIGuideHelpLayerLoader>(UIGuideHelpLayer::kLayoutFile,
                                                             UIGuideHelpLayer::kClassName, "UIGuideHelpLayer"),
        registered<UIBackPackLayer, UIBackPackLayerLoader>(UIBackPackLayer::kLayoutFile, UIBackPackLayer::kClassName,
                                                           "UIBackPackLayer"),
        registered<UIBackPackItemCellLayer, UIBackPackItemCellLayerLoader>(
            UIBackPackItemCellLayer::kLayoutFile, UIBackPackItemCellLayer::kClassName, "UIBackPackItemCellLayer"),
        registered<UIBackPackCellLayer, UIBackPackCellLayerLoader>(
            UIBackPackCellLayer::kLayoutFile, UIBackPackCellLayer::kClassName, "UIBackPackCellLayer"),
        registered<UIBackPackSellBoxLayer, UIBackPackSellBoxLayerLoader>(
            UIBackPackSellBoxLayer::kLayoutFile, UIBackPackSellBoxLayer::kClassName, "UIBackPackSellBoxLayer"),
        registered<UIDressUpLayer, UIDressUpLayerLoader>(UIDressUpLayer::kLayoutFile, UIDressUpLayer::kClassName,
                                                         "UIDressUpLayer"),
        registered<UIDressUpCellLayer, UIDressUpCellLayerLoader>(UIDressUpCellLayer::kLayoutFile,
                                                                 UIDressUpCellLayer::kClassName, "UIDressUpCellLayer"),
        // The depot with its cells, tips, sell box and gift page; the wardrobe with its cells and its
        // ask-friends window.
        registered<StorageRootWin, StorageRootWinLoader>(StorageRootWin::kLayoutFile, StorageRootWin::kClassName,
                                                         "StorageRootWin"),
        registered<StorageCellWin, StorageCellWinLoader>(StorageRootWin::kCellLayoutFile,
                                                         StorageRootWin::kCellClassName, "StorageCellWin"),
        registered<StorageItemTip, StorageItemTipLoader>(StorageCellWin::kFunctionTipFile,
                                                         StorageCellWin::kFunctionTipClass, "StorageItemTip"),
        registered<StorageMaterialTip, StorageMaterialTipLoader>(
            StorageCellWin::kMaterialTipFile, StorageCellWin::kMaterialTipClass, "StorageMaterialTip"),
        registered<StorageSellBoxWin, StorageSellBoxWinLoader>(StorageSellBoxWin::kLayoutFile,
                                                               StorageSellBoxWin::kClassName, "StorageSellBoxWin"),
        registered<StorageSendToFriendLayer, StorageSendToFriendLayerLoader>(
            StorageMaterialTip::kGiftLayoutFile, StorageMaterialTip::kGiftClassName, "StorageSendToFriendLayer"),
        registered<ClothingWin, ClothingWinLoader>(ClothingWin::kLayoutFile, ClothingWin::kClassName, "ClothingWin"),
        registered<CellClothing, CellClothingLoader>(ClothingWin::kCellLayoutFile, ClothingWin::kCellClassName,
                                                     "CellClothing"),
        registered<NeedFromFriendWin, NeedFromFriendWinLoader>(ClothingWin::kAskLayoutFile, ClothingWin::kAskClassName,
                                                               "NeedFromFriendWin"),
        registered<CellNeedFromFriend, CellNeedFromFriendLoader>(
            NeedFromFriendWin::kCellLayoutFile, NeedFromFriendWin::kCellClassName, "CellNeedFromFriend"),
        registered<UIMusicSellLayer, UIMusicSellLayerLoader>("yinyue_sell.ccbi", "UIMusicSellLayer",
                                                             "UIMusicSellLayer"),
        registered<UINewMainGameMenuLayer, UINewMainGameMenuLayerLoader>(
            "xin_zhujiemian.ccbi", "UINewMainGameMenuLayer", "UINewMainGameMenuLayer"),
        // The second-generation decoration bar, its shop, cells and category buttons, the newer warehouse
        // and the second premises browser.
        registered<UIFitmentRootLayer, UIFitmentRootLayerLoader>("zx_root.ccbi", "UIFitmentRootLayer",
                                                                 "UIFitmentRootLayer"),
        registered<UIFitmentBuyLayer, UIFitmentBuyLayerLoader>("zx_buy.ccbi", "UIFitmentBuyLayer", "UIFitmentBuyLayer"),
        registered<UIItemIconCellLayer, UIItemIconCellLayerLoader>("zx_itemiconcell.ccbi", "UIItemIconCellLayer",
                                                                   "UIItemIconCellLayer"),
        registered<UIItemButtonNode, UIItemButtonNodeLoader>("zhuangxiu_anniu.ccbi", "UIItemButtonNode",
                                                             "UIItemButtonNode"),
        registered<UIStorageLayer, UIStorageLayerLoader>("cangku.ccbi", "UIStorageLayer", "UIStorageLayer"),
        registered<UIMovingHouseLayer, UIMovingHouseLayerLoader>("banjia.ccbi", "UIMovingHouseLayer",
                                                                 "UIMovingHouseLayer"),
        // The drive-away-hooligans game, its hints and its result box.
        registered<PartyDefendLayer, PartyDefendLayerLoader>(PartyDefendLayer::kLayoutFile,
                                                             PartyDefendLayer::kClassName, "PartyDefendLayer"),
        registered<MsgBoxMiniGame, MsgBoxMiniGameLoader>(MsgBoxMiniGame::kLayoutFile, MsgBoxMiniGame::kClassName,
                                                         "MsgBoxMiniGame"),
        registered<CommonCCBI, CommonCCBILoader>("hint_MiniGameWinner.ccbi", "HintMiniGameWinnerLayer", "CommonCCBI"),
        registered<CommonCCBI, CommonCCBILoader>("hint_MiniGameFail.ccbi", "HintMiniGameFailLayer", "CommonCCBI"),
        registered<CommonCCBI, CommonCCBILoader>("hint_RogueBottleFly.ccbi", "HintRogueBottlleFlyLayer", "CommonCCBI"),
        // The party room's drink button and its recipe box.
        registered<DrinkButton, DrinkButtonLoader>("hint_PartyWineButton.ccbi", "HintPartyButtonLayer", "DrinkButton"),
        // The local party's drink button on its bar counter.
        registered<DrinkButton, DrinkButtonLoader>("DrinkButton.ccbi", "DrinkButton", "DrinkButton"),
        registered<PartyBuyWine, PartyBuyWineLoader>(PartyBuyWine::kLayoutFile, PartyBuyWine::kClassName,
                                                     "PartyBuyWine"),
        registered<PartyMainWin, PartyMainWinLoader>(PartyMainWin::kLayoutFile, PartyMainWin::kClassName,
                                                     "PartyMainWin"),
        // The party HUD's chat history with its voice cells, the voice bubble and animation, the member
        // strip and the invitation window with their head cell.
        registered<PartyMsgHistoryWin, PartyMsgHistoryWinLoader>(PartyMsgHistoryWin::kLayoutFile,
                                                                 PartyMsgHistoryWin::kClassName, "PartyMsgHistoryWin"),
        registered<PartyMsgHistoryVoiceCell, PartyMsgHistoryVoiceCellLoader>(
            PartyMsgHistoryVoiceCell::kLayoutFile, PartyMsgHistoryVoiceCell::kClassName, "PartyMsgHistoryVoiceCell"),
        registered<PartyVoiceChatFrame, PartyVoiceChatFrameLoader>(
            PartyVoiceChatFrame::kLayoutFile, PartyVoiceChatFrame::kClassName, "PartyVoiceChatFrame"),
        registered<PartyVoiceCell, PartyVoiceCellLoader>(PartyVoiceCell::kLayoutFile, PartyVoiceCell::kClassName,
                                                         "PartyVoiceCell"),
        registered<PartyMemberListWin, PartyMemberListWinLoader>(PartyMemberListWin::kLayoutFile,
                                                                 PartyMemberListWin::kClassName, "PartyMemberListWin"),
        registered<PartyInviteFriendWin, PartyInviteFriendWinLoader>(
            PartyInviteFriendWin::kLayoutFile, PartyInviteFriendWin::kClassName, "PartyInviteFriendWin"),
        registered<PartyMemberItemCell, PartyMemberItemCellLoader>(
            PartyMemberItemCell::kLayoutFile, PartyMemberItemCell::kClassName, "PartyMemberItemCell"),
        // The shared party overlay layout as the guide's local party window reads it.
        registered<LocalPartyMainUI, LocalPartyMainUILoader>(LocalPartyMainUI::kLayoutFile,
                                                             LocalPartyMainUI::kClassName, "LocalPartyMainUI"),
        registered<UIPartyMainLayer, UIPartyMainLayerLoader>("paidui.ccbi", UIPartyMainLayer::kClassName,
                                                             "UIPartyMainLayer"),
        // The older party room's windows.
        registered<UIPartySelectorLayer, UIPartySelectorLayerLoader>(
            UIPartySelectorLayer::kLayoutFile, UIPartySelectorLayer::kClassName, "UIPartySelectorLayer"),
        registered<UIPartySelectorDrinkLayer, UIPartySelectorDrinkLayerLoader>(
            UIPartySelectorDrinkLayer::kLayoutFile, UIPartySelectorDrinkLayer::kClassName, "UIPartySelectorDrinkLayer"),
        registered<UIPartySelectorGiveLayer, UIPartySelectorGiveLayerLoader>(
            UIPartySelectorGiveLayer::kLayoutFile, UIPartySelectorGiveLayer::kClassName, "UIPartySelectorGiveLayer"),
        registered<UIMemberLayer, UIMemberLayerLoader>(UIMemberLayer::kLayoutFile, UIMemberLayer::kClassName,
                                                       "UIMemberLayer"),
        registered<UIMemberItemLayer, UIMemberItemLayerLoader>(UIMemberItemLayer::kLayoutFile,
                                                               UIMemberItemLayer::kClassName, "UIMemberItemLayer"),
        registered<PartyInviteLayer, PartyInviteLayerLoader>(PartyInviteLayer::kLayoutFile,
                                                             PartyInviteLayer::kClassName, "PartyInviteLayer"),
        registered<PartyFriendNode, PartyFriendNodeLoader>(PartyFriendNode::kLayoutFile, PartyFriendNode::kClassName,
                                                           "PartyFriendNode"),
        registered<MusicSelectLayer, MusicSelectLayerLoader>(MusicSelectLayer::kLayoutFile,
                                                             MusicSelectLayer::kClassName, "MusicSelectLayer"),
        registered<MusicButton, MusicButtonLoader>(MusicButton::kLayoutFile, MusicButton::kClassName, "MusicButton"),
        registered<RecordLayer, RecordLayerLoader>(RecordLayer::kLayoutFile, RecordLayer::kClassName, "RecordLayer"),
        registered<DoujiuMainLayer, DoujiuMainLayerLoader>("doujiu.ccbi", "DoujiuMainLayer", "DoujiuMainLayer"),
        registered<DoujiuSZLayer, DoujiuSZLayerLoader>("doujiu_sz.ccbi", "DoujiuSZLayer", "DoujiuSZLayer",
                                                       {"shake", "open"}),
        registered<DoujiuJPLayer, DoujiuJPLayerLoader>("doujiu_jp.ccbi", "DoujiuJPLayer", "DoujiuJPLayer"),
        registered<DoujiuWinLayer, DoujiuWinLayerLoader>("doujiu_nwin.ccbi", "DoujiuWinLayer", "DoujiuWinLayer"),
        registered<SlotMachineUiLayer, SlotMachineUiLayerLoader>("laohuji.ccbi", "123456", "SlotMachineUiLayer",
                                                                 {"1", "2"}),
        // The slot machine's lever, read by the default loaders.
        registered<engine::Layer, engine::LayerLoader>("lagan.ccbi", "Layer", "SlotMachineUiLayer lever", {"1"}),
        // The older party hub's heat marker, read by the default loaders.
        registered<engine::Layer, engine::LayerLoader>("redutiao.ccbi", "Layer", "UIPartyMainLayer heat marker"),
        registered<ViewMain, ViewMainLoader>("frm_MainUI.ccbi", "MainUILayer", "ViewMain",
                                             {"QuickButton_1", "QuickButton_2", "QuickButton_3", "QuickButton_4"}),
        registered<ViewMainMenu, ViewMainMenuLoader>("frm_MainMenu.ccbi", "MainMenuLayer", "ViewMainMenu"),
        registered<ViewQuickMainMenu, ViewQuickMainMenuLoader>("frm_MainUIQuickMenu.ccbi", "MainUIQuickMenuLayer",
                                                               "ViewQuickMainMenu"),
        registered<ViewFriendHome, ViewFriendHomeLoader>("frm_FriendVisitHome.ccbi", "FriendVisitHomeLayer",
                                                         "ViewFriendHome"),
        registered<ViewFriendHomeCell, ViewFriendHomeCellLoader>(ViewFriendHomeCell::kLayoutFile,
                                                                 ViewFriendHomeCell::kClassName, "ViewFriendHomeCell"),
        registered<ParticleEffectsCCBILayer, ParticleEffectsCCBILayerLoader>(
            "smoke.ccbi", ParticleEffectsCCBILayer::kClassName, "ParticleEffectsCCBILayer", {"texiao"}),
        // The newer drinks window, its rows and dialogs, and the task hand over a row.
        registered<UIDrinksLayer, UIDrinksLayerLoader>("jiushuiui.ccbi", "UIDrinksLayer", "UIDrinksLayer"),
        registered<UIDrinkItemBar, UIDrinkItemBarLoader>("jiushuibar.ccbi", "UIDrinkItemBar", "UIDrinkItemBar"),
        registered<UIAddDrinkLayer, UIAddDrinkLayerLoader>("jinhuo.ccbi", "UIAddDrinkLayer", "UIAddDrinkLayer"),
        registered<UIExtendDrinkLayer, UIExtendDrinkLayerLoader>("kuochong.ccbi", "UIExtendDrinkLayer",
                                                                 "UIExtendDrinkLayer"),
        registered<UILevelUpDrinkLayer, UILevelUpDrinkLayerLoader>("shengji.ccbi", "UILevelUpDrinkLayer",
                                                                   "UILevelUpDrinkLayer"),
        registered<ItemAnimationLayer, ItemAnimationsLoader>("shou.ccbi", "ItemAnimationLayer", "ItemAnimationLayer"),
        // The older drinks window, its cells and tips, and the ask-friends window its level-up tip opens.
        registered<DrinksWin, DrinksWinLoader>("frm_Wine.ccbi", "WineLayer", "DrinksWin"),
        registered<DrinkItemWin, DrinkItemWinLoader>(DrinkItemWin::kLayoutFile, DrinkItemWin::kClassName,
                                                     "DrinkItemWin"),
        registered<TipDrinkWin, TipDrinkWinLoader>(TipDrinkWin::kLayoutFile, TipDrinkWin::kClassName, "TipDrinkWin"),
        registered<TipDrinkPurchaseWin, TipDrinkPurchaseWinLoader>(
            TipDrinkPurchaseWin::kLayoutFile, TipDrinkPurchaseWin::kClassName, "TipDrinkPurchaseWin"),
        registered<TipDrinkExtendWin, TipDrinkExtendWinLoader>(TipDrinkExtendWin::kLayoutFile,
                                                               TipDrinkExtendWin::kClassName, "TipDrinkExtendWin"),
        registered<TipDrinkLevelUpWin, TipDrinkLevelUpWinLoader>(TipDrinkLevelUpWin::kLayoutFile,
                                                                 TipDrinkLevelUpWin::kClassName, "TipDrinkLevelUpWin"),
        registered<WineNeedFromFriendWin, WineNeedFromFriendWinLoader>(
            TipDrinkLevelUpWin::kAskLayoutFile, TipDrinkLevelUpWin::kAskClassName, "WineNeedFromFriendWin"),
        // The star-card windows.
        registered<StarCardView, StarCardViewLoader>(StarCardView::kLayoutFile, StarCardView::kClassName,
                                                     "StarCardView"),
        registered<StarCardTips, StarCardTipsLoader>(StarCardTips::kLayoutFile, StarCardTips::kClassName,
                                                     "StarCardTips"),
        registered<StarCardTurnOverEffect, StarCardTurnOverEffectLoader>(
            StarCardTurnOverEffect::kLayoutFile, StarCardTurnOverEffect::kClassName, "StarCardTurnOverEffect"),
        registered<TurnCard, TurnCardLoader>(TurnCard::kLayoutFile, TurnCard::kClassName, "TurnCard"),
        // The older star-card windows.
        registered<StarCardMain, StarCardMainLoader>(StarCardMain::kLayoutFile, StarCardMain::kClassName,
                                                     "StarCardMain"),
        registered<CardLayer, CardLayerLoader>(CardLayer::kLayoutFile, CardLayer::kClassName, "CardLayer"),
        registered<StarCardCell, StarCardCellLoader>(StarCardCell::kLayoutFile, StarCardCell::kClassName,
                                                     "StarCardCell"),
        // The staff windows: the hire window, its picker and their cells.
        registered<HireWin, HireWinLoader>(HireWin::kLayoutFile, HireWin::kClassName, "HireWin"),
        registered<HireFriendOrStarWin, HireFriendOrStarWinLoader>(
            HireFriendOrStarWin::kLayoutFile, HireFriendOrStarWin::kClassName, "HireFriendOrStarWin"),
        registered<HireFriendCell, HireFriendCellLoader>(HireFriendCell::kLayoutFile, HireFriendCell::kClassName,
                                                         "HireFriendCell"),
        registered<HireStarCell, HireStarCellLoader>(HireStarCell::kLayoutFile, HireStarCell::kClassName,
                                                     "HireStarCell"),
        // The mailboxes of both generations: windows, tabs, rows and conversations.
        registered<EmailWin, EmailWinLoader>(EmailWin::kLayoutFile, EmailWin::kClassName, "EmailWin"),
        registered<EmailLettersCellWin, EmailLettersCellWinLoader>(
            EmailLettersCellWin::kLayoutFile, EmailLettersCellWin::kClassName, "EmailLettersCellWin"),
        registered<EmailMsgCellWin, EmailMsgCellWinLoader>(EmailMsgCellWin::kLayoutFile, EmailMsgCellWin::kClassName,
                                                           "EmailMsgCellWin"),
        registered<EmailMsgTextWin, EmailMsgTextWinLoader>(EmailMsgTextWin::kLayoutFile, EmailMsgTextWin::kClassName,
                                                           "EmailMsgTextWin"),
        registered<EmailMsgContentWin, EmailMsgContentWinLoader>(EmailMsgContentWin::kLayoutFile,
                                                                 EmailMsgContentWin::kClassName, "EmailMsgContentWin"),
        registered<EmailSystemCellWin, EmailSystemCellWinLoader>(EmailSystemCellWin::kLayoutFile,
                                                                 EmailSystemCellWin::kClassName, "EmailSystemCellWin"),
        registered<EmailSystemTextCellWin, EmailSystemTextCellWinLoader>(
            EmailSystemTextCellWin::kLayoutFile, EmailSystemTextCellWin::kClassName, "EmailSystemTextCellWin"),
        registered<EmailLettersWin, EmailLettersWinLoader>("frm_MailScrollViewLetter.ccbi", EmailLettersWin::kClassName,
                                                           "EmailLettersWin"),
        registered<EmailMsgWin, EmailMsgWinLoader>("frm_MailScrollViewMessage.ccbi", EmailMsgWin::kClassName,
                                                   "EmailMsgWin"),
        registered<EmailSystemWin, EmailSystemWinLoader>("frm_MailScrollViewSystem.ccbi", EmailSystemWin::kClassName,
                                                         "EmailSystemWin"),
        registered<UIEmailRootLayer, UIEmailRootLayerLoader>(UIEmailRootLayer::kLayoutFile,
                                                             UIEmailRootLayer::kClassName, "UIEmailRootLayer"),
        registered<UIEmailLettersLayer, UIEmailLettersLayerLoader>(
            UIEmailLettersLayer::kLayoutFile, UIEmailLettersLayer::kClassName, "UIEmailLettersLayer"),
        registered<UIEmailLettersCellLayer, UIEmailLettersCellLayerLoader>(
            UIEmailLettersCellLayer::kLayoutFile, UIEmailLettersCellLayer::kClassName, "UIEmailLettersCellLayer"),
        registered<UIEmailMsgBgLayer, UIEmailMsgBgLayerLoader>(UIEmailMsgBgLayer::kLayoutFile,
                                                               UIEmailMsgBgLayer::kClassName, "UIEmailMsgBgLayer"),
        registered<UIEmailMsgCellLayer, UIEmailMsgCellLayerLoader>(
            UIEmailMsgCellLayer::kLayoutFile, UIEmailMsgCellLayer::kClassName, "UIEmailMsgCellLayer"),
        registered<UIEmailMsgTextLayer, UIEmailMsgTextLayerLoader>(
            UIEmailMsgTextLayer::kLayoutFile, UIEmailMsgTextLayer::kClassName, "UIEmailMsgTextLayer"),
        registered<UIEmailMsgContentLayer, UIEmailMsgContentLayerLoader>(
            UIEmailMsgContentLayer::kLayoutFile, UIEmailMsgContentLayer::kClassName, "UIEmailMsgContentLayer"),
        registered<UIEmailSystemBgLayer, UIEmailSystemBgLayerLoader>(
            UIEmailSystemBgLayer::kLayoutFile, UIEmailSystemBgLayer::kClassName, "UIEmailSystemBgLayer"),
        registered<UIEmailSystemCellNode, UIEmailSystemCellNodeLoader>(
            UIEmailSystemCellNode::kLayoutFile, UIEmailSystemCellNode::kClassName, "UIEmailSystemCellNode"),
        registered<UIEmailSystemTextCellNode, UIEmailSystemTextCellNodeLoader>(
            UIEmailSystemTextCellNode::kLayoutFile, UIEmailSystemTextCellNode::kClassName, "UIEmailSystemTextCellNode"),
    };
    // Appends three rows, for fireworks1.ccbi, fireworks2.ccbi and fireworks3.ccbi. They use the
    // same class as smoke.ccbi in the table above, but their timeline is named texiao1 where that
    // one has texiao, so the rows cannot share one list.
    for (int n = 1; n <= 3; ++n)
        all.push_back(registered<ParticleEffectsCCBILayer, ParticleEffectsCCBILayerLoader>(
            "fireworks" + std::to_string(n) + ".ccbi", ParticleEffectsCCBILayer::kClassName, "ParticleEffectsCCBILayer",
            {"texiao1"}));
    // The walkers' looks, with the timelines the walkers play.
    for (const char* look :
         {"vxgk1", "vxgk2", "vxgk3", "vxgk4", "vxgk5",    "nxguke2",  "nxguke3",  "nxguke4",  "nxguke5",  "nxgk1",
          "nxgk2", "nxgk3", "nxgk4", "nxgk5", "Ex_NPC_1", "Ex_NPC_2", "Ex_NPC_3", "Ex_NPC_4", "Ex_NPC_5", "lm"})
        all.push_back(registered<RoleAnimations, RoleLoader>(std::string(look) + ".ccbi", RoleAnimations::kClassName,
                                                             "RoleAnimations",
                                                             {"zlx", "zdx", "zds", "zxx", "twx", "mmx", "zls"}));
    // The local party's own figure and the halo under it.
    all.push_back(registered<RoleAnimations, RoleLoader>("nplayer01.ccbi", RoleAnimations::kClassName, "RoleAnimations",
                                                         {"zlx", "zdx", "zds", "zxx", "tw2x"}));
    // The halo is registered with the same class and loader as the figures but has a single
    // timeline, loop. Giving it the figures' list would ask for walking timelines that belong to
    // the figure and not to the halo.
    all.push_back(registered<RoleAnimations, RoleLoader>("cjmxtexiao.ccbi", RoleAnimations::kClassName,
                                                         "RoleAnimations", {"loop"}));
    // The outfits friends wear, as guests and as hired staff.
    for (const char* sex : {"n", "v"})
        for (int n = 1; n <= 15; ++n) {
            // Sixteen characters are enough for the names made here: one letter, three digits and
            // the five characters of ".ccbi" make 9, and the closing zero makes 10. The buffer
            // ends with each round of the loop, so a row must hold the text itself and not a
            // pointer to it.
            char look[16];
            // The number is padded with zeros to three digits: n with 1 gives n001.ccbi and v with
            // 15 gives v015.ccbi. Without the padding the names would be n1.ccbi and so on, which
            // are other files. The size passed to snprintf keeps the write inside the buffer even
            // if a longer prefix were added, at the price of a cut name.
            std::snprintf(look, sizeof look, "%s%03d.ccbi", sex, n);
            // Adds 30 rows, 15 for each of the two prefixes, all with the same 22 timelines. The
            // first seven are the walkers' list from above; the rest come on top because these
            // outfits also serve for hired staff. A timeline put in this list is expected of all
            // 30 files at once.
            all.push_back(registered<RoleAnimations, RoleLoader>(
                look, RoleAnimations::kClassName, "RoleAnimations",
                {"zlx",    "zdx",    "zds",    "zxx",  "twx",  "mmx",  "zls",  "djdjx", "tj1x", "tw2x", "tw2s",
                 "fwsxzx", "fwsxzs", "fwsmmx", "tw3x", "tw3s", "tw4x", "tw4s", "tw5x",  "tw5s", "lwx",  "lws"}));
        }
    // The staff figures' and the secretary's looks, with the timelines they play.
    std::vector<std::string> staffLooks = {"jiubao", "dj", "lw1", "lw2", "lw3", "baoan", "fws"};
    // Adds Sectrtary_1 to Sectrtary_5 to the seven names already in the list, which makes twelve.
    // The prefix is part of the file names and has to be kept letter for letter, since the row's
    // file is made from it by adding ".ccbi".
    for (int n = 1; n <= 5; ++n) staffLooks.push_back("Sectrtary_" + std::to_string(n));
    // Adds eight more names, nsuperstar1 to nsuperstar4 and then vsuperstar1 to vsuperstar4, so
    // the list ends with 20. The prefix is turned into a std::string first because two C strings
    // cannot be joined with +.
    for (const char* sex : {"n", "v"})
        for (int rank = 1; rank <= 4; ++rank)
            staffLooks.push_back(std::string(sex) + "superstar" + std::to_string(rank));
    // All 20 looks get the same ten timelines, so the names are collected first and registered in
    // this one loop. The list overlaps with the outfits' but is shorter; a timeline that only some
    // of the looks have does not belong here, because it would be expected of the other looks too.
    for (const std::string& look : staffLooks)
        all.push_back(registered<RoleAnimations, RoleLoader>(
            look + ".ccbi", RoleAnimations::kClassName, "RoleAnimations",
            {"zlx", "djdjx", "tj1x", "tw2x", "tw2s", "fwsxzx", "fwsxzs", "fwsmmx", "zdx", "zds"}));
    // Five rows, star_1.ccbi to star_5.ccbi, with no timelines named. Leaving out the last
    // argument is how a row says that it lists none, as many rows of the table above do.
    for (int n = 1; n <= 5; ++n)
        all.push_back(registered<EffectCCBLayer, EffectCCBLayerLoader>("star_" + std::to_string(n) + ".ccbi",
                                                                       EffectCCBLayer::kClassName, "EffectCCBLayer"));
    // The expression bubble over an employee, one timeline per gesture.
    all.push_back(registered<RoleAnimations, RoleLoader>("biaoqing.ccbi", RoleAnimations::kClassName, "RoleAnimations",
                                                         {"expression0", "expression1", "expression2", "expression3",
                                                          "expression4", "expression5", "expression6", "expression7"}));
    // The furniture skins and footprints, and the treasure bowl's money hint.
    for (const char* skin :
         {"sk_ch01", "sk_ch02", "sk_ch03", "sk_ch04", "sk_ch05", "sk_ch06", "sk_ch07", "sk_ch08", "sk_or01", "sk_or02",
          "sk_or03", "sk_or04", "sk_or05", "sk_or06", "sk_or07", "sk_or08", "sk_so01", "sk_so02", "sk_so03", "sk_so04",
          "sk_so05", "sk_ba01", "sk_ba02", "sk_ba03", "sk_ba04", "sk_ba05", "sk_dj01", "sk_bt01", "sk_wt01"})
        all.push_back(registered<ItemAnimationLayer, ItemAnimationsLoader>(
            std::string(skin) + ".ccbi", "ItemAnimationLayer", "ItemAnimationLayer",
            {"left1", "right1", "left2", "right2", "efx1"}));
    // Six more rows of the same class as the skins above, with four more timelines: 00, 11, 0000
    // and 1111. They are kept in a loop of their own so that the other skins are not expected to
    // have those four. The loop variable is a std::string, which is what allows the + with ".ccbi"
    // below.
    for (const std::string dance : {"sk_da01", "sk_da02", "sk_da03", "sk_da04", "sk_da05", "sk_wc01"})
        all.push_back(registered<ItemAnimationLayer, ItemAnimationsLoader>(
            dance + ".ccbi", "ItemAnimationLayer", "ItemAnimationLayer",
            {"left1", "right1", "left2", "right2", "efx1", "00", "11", "0000", "1111"}));
    // The footprints carry their full file names, so nothing is added to them as in the loops
    // before. Each of the five has four timelines, one for every pairing of green or red with left
    // or right.
    for (const char* footprint : {"1x1.ccbi", "1x2.ccbi", "2x2.ccbi", "3x1.ccbi", "3x3.ccbi"})
        all.push_back(registered<ItemAnimationLayer, ItemAnimationsLoader>(
            footprint, "ItemAnimationLayer", "ItemAnimationLayer", {"greenleft", "greenright", "redleft", "redright"}));
    // CommonCCBI is used for several small layouts, so the class name string differs from row to
    // row while the className label stays the same. A rule in the last pass that matched only this
    // className would therefore hit all of those rows; it would have to look at the file to pick
    // one.
    all.push_back(registered<CommonCCBI, CommonCCBILoader>("hint_Money.ccbi", "HintMoneyLayer", "CommonCCBI"));
    // The party room's map marks, the guest menu and the title badge.
    all.push_back(registered<CommonCCBI, CommonCCBILoader>("hint_PartyMoveTarget.ccbi", "HintPartyMoveTargetLayer",
                                                           "CommonCCBI"));
    // The same class and loader as the row before, told apart by the file and by the class name
    // string. No timelines are named for it.
    all.push_back(
        registered<CommonCCBI, CommonCCBILoader>("hint_PartyLeave.ccbi", "HintPartyLeaveLayer", "CommonCCBI"));
    // This row passes its class name string literally, where the other RoleAnimations rows take it
    // from the class, because the name goes with this one layout. Replacing it by kClassName to
    // make the rows look alike would change what is registered. Its only timeline is circle.
    all.push_back(registered<RoleAnimations, RoleLoader>(
        "hint_PartyPersonCircle.ccbi", "ParticlePartyPersonCircleLayer", "RoleAnimations", {"circle"}));
    // The guest menu takes both its file and its class name string from PartyPersonMenuCell, so a
    // rename there carries over to the table. Only the className label is repeated as text and has
    // to be changed by hand.
    all.push_back(registered<PartyPersonMenuCell, PartyPersonMenuCellLoader>(
        PartyPersonMenuCell::kLayoutFile, PartyPersonMenuCell::kClassName, "PartyPersonMenuCell"));
    // The badge has five timelines whose names are digits, "1" to "5". They are strings like all
    // other timeline names, so the order in the list says nothing about which one is played.
    all.push_back(registered<RoleAnimations, RoleLoader>("mlzmc.ccbi", RoleAnimations::kClassName, "RoleAnimations",
                                                         {"1", "2", "3", "4", "5"}));
    // The last row to be appended. New rows belong above this point or at least before the loop
    // below, which goes over the finished table once and does not see what comes later.
    all.push_back(registered<PartyGuideWin, PartyGuideWinLoader>(PartyGuideWin::kLayoutFile, PartyGuideWin::kClassName,
                                                                 "PartyGuideWin"));
    // The general box binds what its mode's layout holds.
    const std::pair<const char*, std::vector<std::string>> boxParts[] = {
        {"msgbox_AlertOKCancel.ccbi", {"lab_Msg", "btn_OK", "btn_Cancel", "on_btn_OK", "on_btn_Cancel"}},
        {"msgbox_AlertOnlyOK.ccbi", {"lab_Msg", "btn_OK", "on_btn_OK"}},
        {"msgbox_GuiderNull.ccbi", {"lab_Msg", "img_Secretary"}},
        {"msgbox_AlertNull.ccbi", {"lab_Msg"}},
    };
    // The windows shown as the content of the shared frame.
    const char* framed[] = {"frm_Wine.ccbi",
                            "frm_Hire.ccbi",
                            "frm_HireFriendOrStar.ccbi",
                            "frm_MainMenu.ccbi",
                            "frm_StarCardView.ccbi",
                            "frm_DecorateBuy.ccbi",
                            "frm_DecorateDepotList.ccbi",
                            "frm_WineNeedFromFriend.ccbi",
                            "evt_LoginReward.ccbi",
                            "evt_LoginReward_Today.ccbi",
                            "evt_LoginReward_Total.ccbi",
                            "evt_CommonFrame.ccbi",
                            "frm_Store.ccbi",
                            "frm_StoreSendToFriend.ccbi",
                            "frm_MailLetter.ccbi",
                            "frm_MailMessageRead.ccbi",
                            "frm_Depot.ccbi",
                            "frm_DepotSendToFriend.ccbi",
                            "frm_Clothing.ccbi",
                            "frm_ClothingNeedFromFriend.ccbi",
                            "frm_Friends.ccbi",
                            "frm_FriendsAdd.ccbi",
                            "frm_PartyList.ccbi",
                            "frm_Ranking.ccbi",
                            "frm_QuestFrame.ccbi"};
    // The element is taken by reference because the rules below write into it; with a copy all the
    // marks would be lost at the end of each round. The rules are separate ifs and not an else
    // chain, so a row can be framed, allow other handlers and have a check at once. Each className
    // has at most one rule that sets readsWhole, so the order of those rules does not matter.
    for (RegisteredLayout& layout : all) {
        // The comparison is done first and its result is then merged with |=, so one match is
        // enough and a later name in the list cannot clear it again. With a plain = only the last
        // name, frm_QuestFrame.ccbi, would count. The match is by file alone, so all rows that
        // share a framed file are marked.
        for (const char* file : framed) layout.framed |= layout.file == file;
        for (const auto& [file, names] : boxParts)
            if (layout.className == "MsgBoxWin" && layout.file == file) layout.carries = names;
        // The mall's count box shows the secretary only in the hub's prompt.
        if (layout.file == "djtishi.ccbi")
            layout.carries = {"lab_CostNumber", "lab_BuyItemName",      "lab_BuyNumber",       "on_btn_OK",
                              "on_btn_Cancel",  "onCloseButtonClicked", "on_btn_NumberReduce", "on_btn_NumberAdd"};
        // Each gesture layout holds its own four of the gesture popup's eight handlers.
        if (layout.file == "guyong_999.ccbi") layout.carries = {"onXC", "onJJ", "onLW", "onQW"};
        // This rule and the one before it go by file because both gesture layouts are registered
        // for the same class, GuyongTwoBtn. A rule by className would give the two files the same
        // four handlers, and each would then be asked for handlers that only the other one holds.
        if (layout.file == "guyong_888.ccbi") layout.carries = {"onPJ", "onBZ", "onFZ", "onJT"};
        // The title bar resolves three of the frame's four handlers.
        if (layout.className == "CommonTitleLayer") layout.allowOtherHandlers = true;
        // "paidui.ccbi" serves the older hub's overlay too; the local party window resolves only the way home.
        if (layout.file == "paidui.ccbi") layout.allowOtherHandlers = true;
        // "denglu.ccbi" serves the channel-1 form and the older login layer; each resolves handlers of its own.
        if (layout.className == "LoginCCBLayer" || layout.className == "NewLoginLayer")
            layout.allowOtherHandlers = true;
        // The item hint holds the icon its cell shows.
        if (layout.className == "ActionCell")
            layout.readsWhole = [](engine::Node* n) { return static_cast<ActionCell*>(n)->getIcon() != nullptr; };
        // The parts the drink row and dialogs reach by tag.
        if (layout.className == "UIDrinkItemBar") layout.readsWhole = drinkRowParts;
        // The label belongs to the kuochong.ccbi row, which is registered with UIExtendDrinkLayer,
        // so the unchecked cast in extendDialogParts gets the class it expects. The same agreement
        // between label and class is needed for each of the following rules whose check casts.
        if (layout.className == "UIExtendDrinkLayer") layout.readsWhole = extendDialogParts;
        // Matches the shengji.ccbi row. The older tip for the same task has another class and its
        // own rule further down, because its slots hold fewer parts.
        if (layout.className == "UILevelUpDrinkLayer") layout.readsWhole = levelUpDialogParts;
        // TipDrinkWin is the older window's tip. It must not be given drinkRowParts, although both
        // checks count stars, since that function casts to UIDrinkItemBar.
        if (layout.className == "TipDrinkWin") layout.readsWhole = drinkTipParts;
        // Pairs the older extension tip with the check that reads its label tag from
        // TipDrinkExtendWin.
        if (layout.className == "TipDrinkExtendWin") layout.readsWhole = extendTipParts;
        // Pairs the older level-up tip with its slot check. The comparison is with the whole
        // label, so TipDrinkWin and TipDrinkExtendWin above are not affected by it, nor this row
        // by their rules.
        if (layout.className == "TipDrinkLevelUpWin") layout.readsWhole = levelUpTipParts;
        // The two secretary panels have similar labels and need different checks: this one uses
        // the grouped label tags, and its class is the one secretaryPanelParts casts to.
        if (layout.className == "SecPanelWin") layout.readsWhole = secretaryPanelParts;
        // For the panel with label tags 1 to 20 and buttons beside its marks. Exchanging this
        // check with the one above would cast the node to the wrong class, not merely report a
        // missing part.
        if (layout.className == "UISecPanel") layout.readsWhole = secondSecretaryPanelParts;
        // The box with the three price options. The other purchase box, UIMallDjBuyLayer, is a
        // class of its own and is not touched by this rule.
        if (layout.className == "UIMallBuyLayer") layout.readsWhole = purchaseBoxParts;
        // Covers the machine's own layout only. Its prize box is a second row with another label
        // and is handled by the next rule.
        if (layout.className == "BonusesMachineLayer") layout.readsWhole = bonusMachineParts;
        // The label here is not a class name but a description, because the row is registered with
        // the plain engine::Layer. It has to be spelled exactly as in the table: a difference
        // would raise no error, and the prize box would simply go without its check. It also keeps
        // this row apart from the other two engine::Layer rows, the lever and the heat marker.
        if (layout.className == "MyDialogBox content") layout.readsWhole = prizeBoxParts;
        // Only the bar of the newer ranking window gets this check. The row of the older window
        // has the label CellRankingListItemLayer and is left as it is.
        if (layout.className == "UIRankingBar") layout.readsWhole = rankingBarParts;
        // Three panels keep a label under the same tag 101, so they share one check. That works
        // although their classes differ, because tipFontParts makes no cast and looks only at the
        // children of the node it gets.
        if (layout.className == "UISpringActiveACell" || layout.className == "UISpringYuanxiao" ||
            layout.className == "UISpringLove")
            layout.readsWhole = tipFontParts;
        // Needs its own function and not tipFontParts, since the tag of this panel's label is
        // defined by UISendIntegralLayer.
        if (layout.className == "UISendIntegralLayer") layout.readsWhole = pointsPanelParts;
        // Installs the check for the draw's markers, which also fails when the node that holds
        // them is missing.
        if (layout.className == "UIFoolsDayLayer") layout.readsWhole = foolsDayParts;
        // The first of the rules for the mall's cells. UIMallItemLayer, UIFashionItemLayer and
        // UIMallZXItemLayer look alike in name, but each has its own getters, so each needs the
        // check that casts to it.
        if (layout.className == "UIMallItemLayer") layout.readsWhole = mallItemParts;
        // The outfit cell, whose check also asks for the three marks that the goods and decoration
        // cells are not asked for.
        if (layout.className == "UIFashionItemLayer") layout.readsWhole = mallOutfitParts;
        // The decoration cell, with a label each under its money and lock nodes. Its check reads
        // both through getters of UIMallZXItemLayer, so it fits this label alone.
        if (layout.className == "UIMallZXItemLayer") layout.readsWhole = mallDecorationParts;
        // The gift picker's window. Its friend rows come from another layout and are covered by
        // the next rule, so a broken row does not show up in this one.
        if (layout.className == "UIMallSLLayer") layout.readsWhole = giftPickerParts;
        // The friend row used by the gift picker. The check depends on the row's plate getter and
        // therefore on the node being a UIFriendCellLayer.
        if (layout.className == "UIFriendCellLayer") layout.readsWhole = friendRowParts;
        // The goods cell shared by the mall's goods pages. The pages themselves,
        // UIShopItemRootLayer and UITamselItemRootLayer, are other rows and get no readsWhole
        // here.
        if (layout.className == "UIShopItemCellLayer") layout.readsWhole = goodsCellParts;
    }
    // The finished table is returned by value. As a local variable it is moved or built in place
    // and not copied, so returning it costs little despite its size.
    return all;
}

}  // namespace

// The one way to the table from outside, since makeRegistry and the checks are in an unnamed
// namespace. It hands out a const reference to a single shared vector, so callers cannot add or
// change rows, and the references they take to rows stay valid between calls because the vector
// does not grow after it is built.
const std::vector<RegisteredLayout>& shippedLayouts() {
    // Built on the first call and kept until the program ends; later calls skip makeRegistry. The
    // language makes this first build happen once even when threads call at the same time, and if
    // makeRegistry throws, the next call tries again.
    static const std::vector<RegisteredLayout> all = makeRegistry();
    // Returning the static object by reference is valid because it outlives the call. A caller
    // that stores the result in a plain vector variable gets its own copy of the rows, which is
    // not needed just to read them.
    return all;
}

}  // namespace testsupport
