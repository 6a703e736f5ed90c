// The shown club's size and premises level, and the requests that enlarge the land or move the club.
#pragma once

#include "club/Bar.h"
#include "shell/hub/BaseLogic.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Dictionary;
}

class MapLogic : public BaseLogic, public Singleton<MapLogic> {
public:
    static constexpr const char* kEnlargeConfirmFormat = "是否花费%d钞票扩建地块到%d*%d吗？";
    static constexpr const char* kLandAtMaximumText = "已经达到最高级无法扩建";
    static constexpr const char* kPremisesFullText = "超过当前场景地格上限,请搬家！";
    static constexpr const char* kBadSizeText = "扩建格式不正确";
    static constexpr const char* kEnlargedShareFormat =
        "【Lumivane】%s的夜店经过扩建，将已全新的面貌面对顾客，欢迎新老顾客前来，享受不一样的夜店文化。";
    static constexpr const char* kLandTooSmallText = "地块大小不满足升级条件";
    static constexpr const char* kLandTooSmallTitle = "系统提示";
    static constexpr const char* kTopPremisesText = "场景已到最高级";
    static constexpr const char* kLevelTooLowFormat = "人物等级需要达到%d才能搬家";
    // Result codes of the two replies.
    static constexpr int kBeyondPremises = 112;
    static constexpr int kLevelTooLow = 114;

    // The one instance of the run, built on first call (not autoreleased).
    static MapLogic* create();
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    Bar* getMyBar() const { return m_bar.get(); }
    // Takes over the caller's reference to the new record and releases the record held before.
    void setMyBar(Bar* bar);
    // A new record (one reference for the caller) of a party room's reply: "col", "row", "sceneLevel"
    // and the "builds" list; an unstored door, wall or floor fills its slot (a later one wins), every
    // other item goes to the furniture list. Items whose code has no configuration row are left out.
    Bar* getPartyBar(const engine::Dictionary* reply) const;

    // Asks the player to confirm enlarging the land to columns x rows for the land row's coins; its OK
    // posts "MapCommand_LANDLEVELUP_OK" with [columns, rows].
    void landLevelUp(int columns, int rows);
    // Sends "updateSize" with "col" and "row"; nothing while one is on its way.
    void landLevelUpOK(int columns, int rows);
    // The "updateSize" reply: the confirmed size in "p" grows the club; 112 says the premises are full.
    void landLevelUpOver(const engine::Dictionary* reply);
    // Sends "sceneLevelUp" with the current level once the land fills the present premises.
    void sceneLevelUp();
    // The "sceneLevelUp" reply: the club moves up one level; 114 tells the level the move needs.
    void sceneLevelUpOver(const engine::Dictionary* reply);

    // Set while an enlargement request is on its way; a further one does nothing meanwhile. The
    // not-enough-coins command clears it.
    bool landLevelUpPending = false;

private:
    friend class Singleton<MapLogic>;
    MapLogic() = default;
    ~MapLogic() override = default;

    engine::RefPtr<Bar> m_bar;
};
