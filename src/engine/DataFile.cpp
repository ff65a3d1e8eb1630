/*
 * Opens, reads and replaces files, accepting regular files only. read() and replace() both go
 * through open(), which checks the type on the descriptor it obtained, so the answer concerns the
 * very file that will be used. absentOrRegular() looks at the path alone and opens nothing. Causes
 * travel in the why argument, and open() also keeps errno meaningful for its callers.
 */
#include "engine/DataFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zb {

std::string DataFile::kindOf(unsigned mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

int DataFile::open(const std::string& path, int flags, std::string& why, unsigned mode) {
    // O_NONBLOCK: a FIFO opens at once (or fails) instead of waiting for the other end.
    int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                    static_cast<mode_t>(mode));
    struct stat st {};
    if (fd < 0) {
        // Saved because later calls can overwrite errno, which read() inspects after open()
        // returns.
        int error = errno;
        // ELOOP (a link), ENXIO (a FIFO without a reader), EISDIR: name what stands there.
        if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            why = "it is " + kindOf(st.st_mode) + ", not a regular file";
        else
            why = std::strerror(error);
        errno = error;
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        int error = errno;
        why = std::strerror(error);
        ::close(fd);
        errno = error;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "it is " + kindOf(st.st_mode) + ", not a regular file";
        ::close(fd);
        // No system call failed on this path, so an errno is chosen: EISDIR for a folder, EINVAL
        // for the rest.
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    // O_NONBLOCK matters for the opening alone, so it is cleared unless the caller asked for it.
    if ((flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool DataFile::absentOrRegular(const std::string& path, std::string& why) {
    struct stat st {};
    // What cannot even be looked at is left to the opener, which reports its own error.
    if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
    why = "it is " + kindOf(st.st_mode) + ", not a regular file";
    return false;
}

DataFile::Read DataFile::read(const std::string& path, size_t limit, std::string& out,
                              std::string& why) {
    out.clear();
    int fd = open(path, O_RDONLY, why);
    if (fd < 0) return errno == ENOENT ? Read::Missing : Read::Failed;
    char buf[8192];
    Read result = Read::Whole;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            result = Read::Failed;
            break;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        // Tested after the append, so a file of exactly limit bytes is Whole; with limit 100, a
        // 120-byte file is trimmed to 100 and reported as Cut.
        if (out.size() > limit) {
            out.resize(limit);
            result = Read::Cut;
            break;
        }
    }
    ::close(fd);
    return result;
}

bool DataFile::replace(const std::string& path, const std::vector<std::string_view>& parts, std::string& why,
                       unsigned mode, bool sync) {
    const std::string tmp = path + ".tmp";
    ::unlink(tmp.c_str());
    // O_EXCL makes the opening fail if the name has been taken again since the unlink.
    int fd = open(tmp, O_WRONLY | O_CREAT | O_EXCL, why, mode);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t i = 0; ok && i < parts.size(); ++i) {
        const char* p = parts[i].data();
        size_t left = parts[i].size();
        while (ok && left > 0) {
            ssize_t n = ::write(fd, p, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                why = n < 0 ? std::strerror(errno) : "the disk took only part of it";
                ok = false;
                break;
            }
            // write may take fewer bytes than offered, so the loop goes on from where it stopped.
            p += n;
            left -= static_cast<size_t>(n);
        }
    }
    // The sync precedes the rename, so the contents are flushed before the name points to them.
    if (ok && sync && ::fsync(fd) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    // close runs even after a failure, but its own error counts only when why holds no earlier
    // cause.
    if (::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

}  // namespace zb
