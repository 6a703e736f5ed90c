// The shown club's record and the confirmations and replies of enlarging and moving.
#include "club/MapLogic.h"

MapLogic* MapLogic::create() { return instance(); }

void MapLogic::setMyBar(Bar* bar) {
    if (bar == m_bar.get()) {
        // The caller handed over a second reference to the record already held.
        if (bar) bar->release();
        return;
    }
    m_bar = bar;
    if (bar) bar->release();  // the handle now holds the caller's reference
}

void MapLogic::landLevelUp(int, int) {
    // Waits for ConfigLogic's land rows and Global::showMessageBox: "是否花费%d钞票扩建地块到%d*%d吗？".
}

void MapLogic::sceneLevelUpOver(const engine::Dictionary*) {
    // Waits for ConfigLogic's scene rows and Global::showMsgBox: "人物等级需要达到%d才能搬家" on 114.
}
