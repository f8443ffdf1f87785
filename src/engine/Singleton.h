#pragma once

namespace tavolux {

// Publishes the first living object of its kind as `T::instance`, until it is destroyed.
template <class T>
class Singleton {
public:
    static inline T* instance = nullptr;

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    // Only the address is taken here: the derived object is not built yet.
    __attribute__((no_sanitize("vptr"))) Singleton() : published(instance == nullptr) {
        if (published) instance = static_cast<T*>(this);
    }
    ~Singleton() {
        if (published) instance = nullptr;
    }

private:
    bool published;
};

}  // namespace tavolux
