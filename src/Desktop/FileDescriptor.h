#pragma once

#include <unistd.h>

#include <utility>

namespace Kelmo {

/// Owns a POSIX file descriptor; false when the call that should have opened it failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (*this) {
            close(descriptor);
        }
    }

    explicit operator bool() const { return descriptor >= 0; }
    int Get() const { return descriptor; }

private:
    int descriptor;
};

} // namespace Kelmo
