#pragma once

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace brackwold {

/// An open file of the operating system, closed with this object and never handed down to other programs.
class FileDescriptor {
public:
    /// Tests false, with the reason in errno, if the file cannot be opened. New files are private to the user.
    FileDescriptor(const std::filesystem::path& path, int flags)
        : _number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (*this)
            close(_number);
    }

    explicit operator bool() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

} // namespace brackwold
