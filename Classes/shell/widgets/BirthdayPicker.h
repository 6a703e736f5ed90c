// The birthday window "pickerbirthdayfull.ccbi"; opened from the older role info form, which nothing opens.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

class CityPickerLayer;

// The form that opened the picker takes its answer; the picker knows it only through this.
class BirthdayPickerOwner {
public:
    virtual void setBirthday(const std::string& text, engine::Node* picker) = 0;
    virtual void closePicker(engine::Node* picker) = 0;

protected:
    ~BirthdayPickerOwner() = default;
};

class BirthdayPicker : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr int kFrameTag = 101;
    static constexpr int kBarTag = 102;
    static constexpr int kYearTag = 301;
    static constexpr int kMonthTag = 302;
    static constexpr int kDayTag = 303;
    static constexpr int kFirstYear = 1950;
    static constexpr int kLastYear = 2013;

    static BirthdayPicker* create();
    ~BirthdayPicker() override;
    bool init() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    // Every member is accepted; none is kept.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // On the wheels' move-end notification: a new year or month gives the day wheel that month's days.
    void reloadPikerData(engine::Ref* wheel);
    void onDone(engine::Ref* sender, engine::ControlEvent event);
    void onBack(engine::Ref* sender, engine::ControlEvent event);

    // "%d-%d-%d" of the rows the wheels show; empty when the wheels are missing.
    std::string getBirthdayText() const;
    CityPickerLayer* getWheel(int tag) const;
    // 28 to 31.
    static int daysInMonth(int year, int month);

private:
    engine::Node* m_frame = nullptr;  // children of the window, not owned
    engine::Node* m_bar = nullptr;
};

class BirthdayPickerLoader : public engine::ClassLoader<BirthdayPickerLoader, BirthdayPicker, engine::LayerLoader> {};
