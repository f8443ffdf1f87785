#pragma once

#include <unistd.h>

namespace tavolux {

// Owns the result of `open`, which may be a failure.
class FileDescriptor {
public:
    explicit FileDescriptor(int opened) : descriptor(opened) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }
    int Get() const { return descriptor; }

private:
    int descriptor;
};

}  // namespace tavolux
