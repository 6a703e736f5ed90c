// What both generations of the outfit cell are alike: the outfit row, its name and picture, the chosen
// mark, the lock and the cell's button under each layout's names, and one binding of them.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class FashionConfig;

// A cell of an outfit list. Main thread only; a member its layout left out is passed over.
class OutfitCell : public BaseWin {
public:
    // The layout names of the five members both layouts have.
    struct FaceNames {
        const char *name, *icon, *chosen, *lock, *button;
    };

    bool init() override;
    // The five under the cell's layout names, and the cell's own members.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }

protected:
    // Out of line: the members' kinds are complete only in the source.
    explicit OutfitCell(const FaceNames& names);
    ~OutfitCell() override;

    // Adds the cell's own members to its binding table; a cell with none keeps this.
    virtual void addOwnMembers(MemberBindings& table);
    // The row's name in the player's language and its picture.
    void showOutfit(const FashionConfig& outfit) const;
    void setChosenShown(bool shown) const;

    engine::RefPtr<FashionConfig> m_row;
    engine::RefPtr<engine::LabelTTF> m_name;
    engine::RefPtr<engine::Sprite> m_icon;
    engine::RefPtr<engine::Sprite> m_chosenMark;
    engine::RefPtr<engine::Sprite> m_lock;
    engine::RefPtr<engine::ControlButton> m_button;

private:
    FaceNames m_names;
};
