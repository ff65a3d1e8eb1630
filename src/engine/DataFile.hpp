#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zb {

// Files of the data folder, opened so that something planted in a file's place (a symbolic
// link, a FIFO, a device, a folder) is refused instead of followed or blocked on.
class DataFile {
  public:
    // open(2) with `flags`, never following a symbolic link in the last component and never
    // blocking on a FIFO; what opens must be a regular file. On failure returns -1, leaves errno
    // set and puts the cause in `why` ("it is a FIFO, not a regular file", strerror's text).
    static int open(const std::string& path, int flags, std::string& why, unsigned mode = 0600);

    // For a file another library opens by name: true when nothing is there or a regular file
    // is; false (with the cause in `why`) for a symbolic link or anything else.
    static bool absentOrRegular(const std::string& path, std::string& why);

    enum class Read { Whole, Cut, Missing, Failed };
    // Reads at most `limit` bytes into `out`: Cut when the file holds more, Missing when there is
    // no file, Failed (with `why`) when it cannot be opened or read.
    static Read read(const std::string& path, size_t limit, std::string& out, std::string& why);

    // Writes `path` anew from `parts`, one after another: into a fresh "<path>.tmp" (whatever
    // stood under that name is removed, never written through), synced first when asked, then
    // renamed over `path`, so a reader finds the old file or the whole new one. False with the
    // cause in `why` (taken where the step failed); nothing is left at the temporary name.
    static bool replace(const std::string& path, const std::vector<std::string_view>& parts, std::string& why,
                        unsigned mode = 0600, bool sync = false);

    // What stands at `path` when it is not a regular file, for messages ("a FIFO").
    static std::string kindOf(unsigned mode);
};

}  // namespace zb
