#pragma once
#include <string>

namespace zb {

// The desktop's folders for the user's own files.
class UserFolders {
  public:
    // The documents folder: XDG_DOCUMENTS_DIR from the environment or from
    // $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config), "" when neither names one. A folder
    // that names $HOME alone is no documents folder ("" as well).
    static std::string documents();
};

}  // namespace zb
