// What the newer party creation form offers its pickers in place of its header.
#pragma once

#include <string>

class PartyForm {
public:
    virtual ~PartyForm() = default;
    virtual void setStyle(const std::string& text) = 0;
    virtual void setStyleType(int type) = 0;
    virtual void setTheme(const std::string& text) = 0;
    virtual void setThemeType(int type) = 0;
    virtual void setTime(int seconds) = 0;
    // The name and password boxes again, where they are missing.
    virtual void addExtendWidget() = 0;
};
