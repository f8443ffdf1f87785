#pragma once

#include <optional>

#include "game/screens/SoundsManager.h"
#include "game/screens/StackManager.h"

namespace tavolux {

// Provides the two managers that every other one leans on, unless they exist already.
class SingletonPersistanceClass {
public:
    SingletonPersistanceClass() {
        if (SoundsManager::instance == nullptr) soundManagerInstance.emplace();
        if (StackManager::instance == nullptr) stackManager.emplace();
    }

private:
    std::optional<SoundsManager> soundManagerInstance;
    std::optional<StackManager> stackManager;
};

}  // namespace tavolux
