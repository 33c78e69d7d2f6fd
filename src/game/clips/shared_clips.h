#pragma once

#include "platform/display/scripts.h"

namespace wumble {

/// What the room-change icon needs of the activity that plays it.
class RoomIconHost {
public:
    virtual ~RoomIconHost() = default;

    /// The icon has come up and stands at "iconStop".
    virtual void roomIconArrived(const Clip& icon) = 0;
};

/// The scripts of the clips that several activities show.
void registerSharedClips(Scripts& clips);

}  // namespace wumble
