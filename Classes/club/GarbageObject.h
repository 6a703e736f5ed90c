// The marker of a piece of garbage on the club map: its picture and, for garbage of another player, the clear button.
#pragma once

#include "club/ClubMarker.h"
#include "club/Garbage.h"

class GarbageObject : public ClubMarker {
public:
    static constexpr int kTag = 1234;
    static constexpr int kButtonTag = 10101;
    static constexpr int kDailyCleanings = 30;
    static constexpr int kWaiterPost = 3;
    static constexpr const char* kNoWaiterText = "没有服务员无法清理垃圾，是否雇佣服务员？";
    static constexpr const char* kDailyLimitText = "一天最多可以帮自己清扫30次";
    static constexpr const char* kNotFriendText = "不是自己的好友，不能清理垃圾";

    // Makes the marker of the record on the item layer of the club on screen, lists it with the club
    // scene and returns it (owned by the layer); null without a record or an item layer.
    static GarbageObject* make(Garbage* garbage);

    Garbage* getGarbage() const { return m_garbage.get(); }

    // The clear button: the rules of the club on screen, then the clear request. The marker stays, its
    // button disabled, until the request succeeds (the club scene then clears it) or fails (the button
    // is enabled again). The old guide calls it directly, with no sender.
    void onClickedCallBack(engine::Ref* sender, engine::ControlEvent event) override;
    // A clear request for this garbage failed: the button takes taps again.
    void clearRefused();

private:
    void makeButton() override;
    // The skin's picture; a skin other than 1 to 4 shows none.
    void makeContent() override;

    engine::RefPtr<Garbage> m_garbage;
};
