#pragma once

#include <filesystem>

#include "platform/FileDescriptor.h"

namespace tavolux {

// Keeps a profile to one running game. The kernel holds the lock, so a killed game leaves none behind.
class ProfileLock {
public:
    // Creates a missing folder for its owner alone. Throws `UsageError` if it is unusable or in use.
    explicit ProfileLock(const std::filesystem::path& folder);

private:
    FileDescriptor handle;
};

}  // namespace tavolux
