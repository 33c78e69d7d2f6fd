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

/// What the dustbin and the bandage's wrap need of the activity that shows them. It also has the sound key
/// "drop_in_dustbin".
class TreatmentHost {
public:
    virtual ~TreatmentHost() = default;

    virtual void dustbinCame() = 0;
    /// The rubbish has fallen in. The dustbin closes and leaves by itself.
    virtual void garbageDropped() {}
    /// The dustbin is back on its frame 1.
    virtual void dustbinGone() = 0;
    virtual void bandageDone() = 0;
};

/// The scripts of the clips that several activities show.
void registerSharedClips(Scripts& clips);

}  // namespace wumble
