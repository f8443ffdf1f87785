#pragma once

#include <string>
#include <string_view>

#include "engine/Singleton.h"

namespace tavolux {

// The interstitial gate, through which every navigation that an ad may precede passes.
class AdManager : public Singleton<AdManager> {
public:
    // `sceneName` is the tag of the navigation that runs once the gate opens.
    void ShowInterstitial(std::string_view sceneName);
    void SetNextScreenForAdCloseAndAdNotLoaded();

private:
    // The tag that waits at the gate; empty for none.
    std::string screenName;
};

}  // namespace tavolux
