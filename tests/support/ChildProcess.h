#pragma once

#include <array>
#include <csignal>
#include <functional>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileDescriptor.h"

namespace tavolux {

// Runs `work` in a forked process, which is killed without warning when this object dies.
class ChildProcess {
public:
    using Ready = std::function<void()>;

    // Returns once `work` has called `ready`.
    explicit ChildProcess(const std::function<void(const Ready& ready)>& work) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0 || (id = fork()) < 0) throw std::runtime_error("cannot fork");
        if (id == 0) Run(work, ends[1]);
        close(ends[1]);
        char unused = 0;
        if (read(FileDescriptor(ends[0]).Get(), &unused, 1) < 0) throw std::runtime_error("lost the child");
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }

private:
    // Never returns or throws into the parent's copy of the test.
    [[noreturn]] static void Run(const std::function<void(const Ready&)>& work, int signalEnd) noexcept {
        work([signalEnd] { close(signalEnd); });
        _exit(0);
    }

    pid_t id = 0;
};

}  // namespace tavolux
