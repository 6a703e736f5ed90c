// What a dress-up window implements so that the player logic can tell it an outfit was bought or worn.
#pragma once

class RefreshAttire {
public:
    virtual ~RefreshAttire() = default;
    virtual void replaceAttireSucessCallBack() = 0;
};
