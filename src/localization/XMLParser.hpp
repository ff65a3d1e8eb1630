#pragma once
#include <string>

namespace zb {

// The menu scene's language binder. The current language is process-wide: the battle's
// binders and the description files follow it.
class XMLParser {
public:
    static inline std::string jezik = "Engleski";  // internal name of the current language
};

}  // namespace zb
