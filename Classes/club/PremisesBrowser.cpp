// The premises browsers' shared table reading and needs.
#include "club/PremisesBrowser.h"

#include <algorithm>
#include <string>

#include "club/Bar.h"
#include "club/MapLogic.h"
#include "data/ConfigLogic.h"
#include "data/SceneConfig.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalPlayers.h"

namespace {

// Reads the scene table and the own club's level, keeps a page number inside the table and writes
// a row's needs into bound labels, coloured by whether the own player meets them. read comes
// first, as it fills the rows and the limits that page and row check. page moves only the number;
// the labels change when show is called with it.
const engine::Color3B kShort(255, 0, 0);
const engine::Color3B kEnough(0, 255, 0);

}  // namespace

void PremisesBrowser::swallowTouches(engine::Layer* browser) {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(browser, kTouchPriority, true);
}

// The seven names are plain strings and six of the members are labels, so a swapped pair would
// still compile and fill the wrong label.
MemberBindings PremisesBrowser::bind(const Names& names) {
    MemberBindings table;
    table.add(names.go, go).add(names.size, size).add(names.income, income).add(names.guests, guests);
    table.add(names.level, level).add(names.luxury, luxury).add(names.coins, coins);
    return table;
}

void PremisesBrowser::read(int most) {
    rows = ConfigLogic::create()->getAllScene();
    // A table of 8 rows with most = 10 gives 8. The floor of 1, also used without a table, keeps
    // the clamp below valid, since its upper bound must not lie under its lower one.
    highest = std::max(1, std::min(most, rows ? static_cast<int>(rows->count()) : 0));
    const Bar* bar = MapLogic::create()->getMyBar();
    current = bar ? bar->sceneLevel : 0;
    // A club at level 3 starts on 4; one already at the highest premises stays on that.
    shown = std::clamp(current + 1, 1, highest);
}

bool PremisesBrowser::page(int step) {
    // A step that would leave the range is refused whole, not shortened: from 7 of 8, a step of 2
    // changes nothing.
    if (shown + step < 1 || shown + step > highest) return false;
    shown += step;
    return true;
}

const SceneConfig* PremisesBrowser::row(int premises) const {
    if (!rows || premises < 1 || static_cast<unsigned int>(premises) > rows->count()) return nullptr;
    return dynamic_cast<SceneConfig*>(rows->objectAtIndex(static_cast<unsigned int>(premises - 1)));
}

const SceneConfig* PremisesBrowser::show(int premises) {
    // This local hides the member of the same name: the argument alone chooses the row, and the
    // page number stays as it is.
    const SceneConfig* shown = row(premises);
    const bool next = shown && premises == current + 1;
    bool enough = true;
    if (shown) {
        const PlayerRes& own = GlobalPlayers::get()->ownPlayer.res;
        const struct {
            engine::LabelTTF* label;
            int have, need;
        } needs[] = {{level.get(), own.level, shown->unlock},
                     {luxury.get(), own.degree, shown->degree},
                     {coins.get(), own.coins, shown->coins}};
        for (const auto& n : needs) {
            // Judged before the label check, so a need without a label still counts. Having
            // exactly the needed value is enough.
            enough = enough && n.have >= n.need;
            if (!n.label) continue;
            n.label->setString(std::to_string(n.need));
            n.label->setColor(n.have < n.need ? kShort : kEnough);
        }
        if (size) size->setString(std::to_string(shown->row) + "x" + std::to_string(shown->col));
        if (income) income->setString(std::to_string(shown->add) + "%");
    }
    // Runs without a row too, which hides and disables the button while the labels keep their last
    // texts.
    if (go) {
        go->setVisible(next);
        go->setEnabled(next && enough);
    }
    return shown;
}
