// A disk that fails: preloaded into a program, this makes every write to a file below FAILING_WRITES_FOLDER
// fail with EIO from the moment that the file FAILING_WRITES_TRIGGER exists, as a disk does whose writes
// the device stops taking. Reads go on, and so does every write elsewhere, such as to stderr.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool Fails(int descriptor) {
    static const char* const kFolder = std::getenv("FAILING_WRITES_FOLDER");
    static const char* const kTrigger = std::getenv("FAILING_WRITES_TRIGGER");
    if (!kFolder || !kTrigger || access(kTrigger, F_OK) != 0) return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char path[4096];
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0) return false;
    path[length] = '\0';
    const std::size_t folderLength = std::strlen(kFolder);
    return std::strncmp(path, kFolder, folderLength) == 0 &&
           (path[folderLength] == '/' || path[folderLength] == '\0');
}

template <class Call>
Call Next(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    static const auto kNext = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (Fails(descriptor)) return errno = EIO, -1;
    return kNext(descriptor, bytes, count);
}

extern "C" ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    static const auto kNext = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (Fails(descriptor)) return errno = EIO, -1;
    return kNext(descriptor, bytes, count, offset);
}

extern "C" ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
    static const auto kNext = Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    if (Fails(descriptor)) return errno = EIO, -1;
    return kNext(descriptor, bytes, count, offset);
}

extern "C" ssize_t writev(int descriptor, const iovec* parts, int count) {
    static const auto kNext = Next<ssize_t (*)(int, const iovec*, int)>("writev");
    if (Fails(descriptor)) return errno = EIO, -1;
    return kNext(descriptor, parts, count);
}
