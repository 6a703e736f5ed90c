// The shell's side of what logic, records and bridges tell the windows: the screen service.
#pragma once

#include "shell/hub/Screens.h"

// Forwards what logic and records report to whichever windows exist at the time. It has no fields,
// so the one instance that ShellNavigator::install hands over can serve all windows as they come
// and go.
class ShellScreens : public Screens {
public:
    engine::Node* clubScene() override;
    bool clubShown() override;
    // False when there is no crowd to add the figure to.
    bool addHoodlum() override;
    void addWorker() override;
    void deleteWorker(int post) override;
    void addGarbageAgain() override;
    void clearGarbageRefused(int garbageId) override;
    // Stricter than clubShown, which asks only for the item layer.
    bool clubOnStage() override;
    // Null when the main screen is absent or the name is null.
    engine::Node* mainScreenMember(const char* name) override;
    void clearClubMarkers() override;
    void stopClubFigures() override;
    void removeMainScreen() override;
    void guestPaidDrink(int coins) override;
    void addGarbage(Garbage* garbage) override;
    void openBonusMachine() override;

    int takeClientTempId() override;
    void buildsLoaded(engine::Array* builds) override;
    void buildsSaved() override;
    void buildsAdded() override;
    void forgetChanges() override;
    void storePurchase(Building* building) override;

    void pictureUploading(bool uploading) override;
    void headPictureAnswered(bool replaced) override;
    void albumPhotoAnswered(bool replaced) override;

    void channelSessionReported() override;
    void channelSessionAndUserReported(int channelId) override;
};
