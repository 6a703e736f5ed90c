// The hub's window and object registry: set by each class to itself, cleared by its destructor.
#pragma once

// Classes of other subsystems that register their live instance here.
class FitmentBuyWin;
class FitmentRootWin;
class RootWin;
class FitmentStorageWin;
class ViewMain;
class ViewPhoto;
class SelfInformationLayer;
class GameScene;
class MapRootLayer;
class GameMap;
class Door;
class ItemObjectLayer;
class MapControlLayer;
class UINewMainGameMenuLayer;
class UIStorageLayer;
class UIBuyLayer;
class UIFitmentRootLayer;
class UIFitmentBuyLayer;
class UIDressUpLayer;
class UIItemRootLayer;
class ItemObjectManager;
class UIAddDrinkLayer;
class UIDrinksLayer;
class UIMessageBoxLayer;
class UISecondActiveRootLayer;
class UISalesPromotionRootLayer;
class TaskRootWin;
class TaskWin;
class UITaskRootLayer;
class UITaskSpecialLayer;
// The narrow views of the club's parts that the windows and figures over them use (club/ClubStage.h, ...).
class ClubFloor;
class ClubStage;
class DecorationBar;
class DecorationChanges;
class DecorationDesk;
class MainScreen;
class MapRoot;

class GlobalRegistry {
public:
    // The hub's part (Global derives from it); main thread only.
    static GlobalRegistry* get();

    // Clears a registry entry from the destructor of the instance it names; an entry that a newer
    // instance took over in between is left alone.
    template <class T>
    static void clearEntry(T*& entry, const T* self) {
        if (entry == self) entry = nullptr;
    }

    FitmentBuyWin* fitmentBuyWin = nullptr;
    FitmentRootWin* fitmentRootWin = nullptr;
    RootWin* rootWin = nullptr;  // the shared window frame created last
    FitmentStorageWin* fitmentStorageWin = nullptr;
    ViewMain* viewMain = nullptr;
    ViewPhoto* viewPhoto = nullptr;
    SelfInformationLayer* selfInformationLayer = nullptr;
    GameScene* gameScene = nullptr;  // the usual parent of windows opened over the club
    MapRootLayer* mapRootLayer = nullptr;
    GameMap* gameMap = nullptr;
    Door* door = nullptr;
    ItemObjectLayer* itemObjectLayer = nullptr;
    MapControlLayer* mapControlLayer = nullptr;
    UINewMainGameMenuLayer* mainGameMenuLayer = nullptr;
    UIStorageLayer* storageLayer = nullptr;
    UIBuyLayer* buyLayer = nullptr;
    UIFitmentRootLayer* fitmentRootLayer = nullptr;
    UIFitmentBuyLayer* fitmentBuyLayer = nullptr;
    UIDressUpLayer* dressUpLayer = nullptr;
    ItemObjectManager* itemObjectManager = nullptr;
    // The mall's goods page (UIShopItemRootLayer or UITamselItemRootLayer) created last.
    UIItemRootLayer* shopItemRootLayer = nullptr;
    UIAddDrinkLayer* addDrinkLayer = nullptr;
    UIDrinksLayer* drinksLayer = nullptr;
    UIMessageBoxLayer* messageBoxLayer = nullptr;
    UISecondActiveRootLayer* secondActiveRootLayer = nullptr;
    UISalesPromotionRootLayer* salesPromotionLayer = nullptr;  // the event list window
    TaskRootWin* taskRootWin = nullptr;                        // the open quest book
    TaskWin* taskWin = nullptr;                                // the quest book's task list shown
    UITaskRootLayer* uiTaskRootLayer = nullptr;                // the newer task window
    UITaskSpecialLayer* uiTaskSpecialLayer = nullptr;          // its task list page
    // The same objects as gameScene, viewMain, fitmentRootWin, mapRootLayer, itemObjectLayer and
    // itemObjectManager, as the windows they open and the pieces they hold see them: set and cleared with those.
    ClubStage* clubStage = nullptr;
    MainScreen* mainScreen = nullptr;
    DecorationDesk* decorationDesk = nullptr;
    DecorationBar* decorationBar = nullptr;  // fitmentRootLayer, as its shop, cells and depot see it
    MapRoot* mapRoot = nullptr;
    ClubFloor* clubFloor = nullptr;
    DecorationChanges* decorationChanges = nullptr;
};
