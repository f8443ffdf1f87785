#pragma once

#include "engine/Singleton.h"

namespace tavolux {

// The system's service that keeps the screen from dimming and locking. The screen is let go with this object.
class ScreenAwake : public Singleton<ScreenAwake> {
public:
    virtual ~ScreenAwake() = default;

    // Asks once and does not wait for the answer; a device that refuses is noted in the log.
    virtual void KeepScreenOn() = 0;
};

}  // namespace tavolux
