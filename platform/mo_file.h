// gettext's compiled catalogues (.mo): the pairs of texts they hold, in either byte order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MoEntry {
    std::string_view Id;    // the text looked up, "context\x04text" for one with a context
    std::string_view Text;  // its translation; of a plural entry the first form only
};

// The entries of a .mo file's bytes, which must outlive them; 1 read, 0 refused (no .mo
// file, a table or text beyond its end, a text without its closing zero byte).
int ReadMoFile(const std::string& bytes, std::vector<MoEntry>& entries);

}  // namespace platform
