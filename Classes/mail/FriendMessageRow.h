// What both mailboxes' message rows share: the friend a row holds, its number, name and head.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/widgets/RowLook.h"
#include "social/Neighbor.h"

struct FriendMessageRow {
    // Puts the layout's look back (with the extra part), holds the friend and shows the number and the
    // friend's name; false without a friend, whose head each row then draws its own way.
    bool show(int number, Neighbor* person, engine::Node* extra = nullptr);

    engine::RefPtr<engine::LabelTTF> index, name;
    engine::RefPtr<engine::Sprite> head;
    engine::RefPtr<Neighbor> person;
    RowLook look;  // the layout's look, back before another entry shows
};
