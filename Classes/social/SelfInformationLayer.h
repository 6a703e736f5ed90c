// The player's own profile window: figures, texts and head picture; opened from the main screen's person button.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"
#include "social/CellCitySelectLayer.h"

namespace engine {
class Array;
class ControlButton;
class Dictionary;
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

class SelfInformationLayer : public BaseWin, public engine::EditBoxDelegate, public CityRowChooser {
public:
    // The signature box's input modes while a list is open and otherwise (handed to the platform's dialog).
    static constexpr int kSignModeListOpen = 7;
    static constexpr int kSignModeIdle = 8;
    static constexpr int kPhoneLength = 11;

    SelfInformationLayer();
    ~SelfInformationLayer() override;
    static SelfInformationLayer* create();
    bool init() override;

    // True from asking the platform for a new head picture until its answer has been handled.
    static bool s_bReplaceIcon;

    // "%d小时%d分" of a drink stock time in seconds (whole hours, then whole minutes).
    static std::string wineLastText(long long seconds);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void on_btn_Close(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_ProvinceCombo(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_CityCombo(engine::Ref* sender, engine::ControlEvent event);
    // Sends the four texts ("updateSignText") and closes without waiting for the reply.
    void on_btn_Save(engine::Ref* sender, engine::ControlEvent event);
    // Asks the platform for a new head picture under "head_<id>_<time>.png"; the old file stays until the
    // platform reports the new one. Nothing while a replacement runs.
    void on_btn_ChangeHead(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_ViewPhotoAlbum(engine::Ref* sender, engine::ControlEvent event);
    // Shows or hides the uploading mark ("lay_Upload").
    void uploadCallBack(bool visible);
    // The quest book's jump: the guide arrow over the change-head button.
    void addArrowAtQuickComplete();

    // The platform's answer to a head replacement, on the main thread, with or without a profile window:
    // a new picture deletes the old file; none puts the old icon name back and shows the edit boxes again.
    static void headPictureAnswered(bool replaced);

    // A row of a list was chosen (kProvinceRow or kCityRow).
    void rowChosen(int rowTag, const std::string& name) override;
    void UpdateScr1(const std::string& province);
    void UpdateScr2(const std::string& city);

    // Set when the new head picture is ready; the window redraws it in its next frame.
    bool refreshPending = false;

    engine::EditBox* phoneBox() const { return m_phoneBox; }
    engine::EditBox* signBox() const { return m_signBox; }
    engine::ControlButton* changeHeadButton() const { return m_changeHead.get(); }
    engine::ScrollView* provinceList() const { return m_provinceArea.get(); }
    engine::ScrollView* cityList() const { return m_cityArea.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void makeEditBoxes();
    void showRecord();
    void InitData();
    void InitScr1();
    void InitScr2();
    void fillList(engine::ScrollView* list, engine::Array* names, int rowTag);
    void hideList(engine::ScrollView* list);
    void UpdateEnitBoxState();
    void showEditBoxes(bool visible);

    engine::RefPtr<engine::LabelTTF> m_name, m_sex, m_phone, m_praise, m_province, m_city, m_winePurchase, m_passenger,
        m_wineLast, m_selfSign;
    engine::RefPtr<engine::ScrollView> m_provinceArea, m_cityArea;
    engine::RefPtr<engine::ControlButton> m_cityCombo, m_changeHead;
    engine::RefPtr<engine::Sprite> m_head, m_vipTag;
    engine::RefPtr<engine::Node> m_upload;  // "lay_Upload"
    engine::EditBox* m_phoneBox = nullptr;  // children of the window
    engine::EditBox* m_signBox = nullptr;
    engine::RefPtr<engine::Dictionary> m_cities;  // "city.plist": province -> its cities
    engine::Array* m_cityList = nullptr;          // borrowed from m_cities
    MemberBindings m_bindings;
};

class SelfInformationLayerLoader
    : public engine::ClassLoader<SelfInformationLayerLoader, SelfInformationLayer, engine::LayerLoader> {};
