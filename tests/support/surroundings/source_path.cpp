/*
 * Appends to STRUMWELL_SOURCE_DIR; an absolute path would replace it.
 */
#include "support/surroundings/source_path.h"

namespace support {

std::filesystem::path SourcePath(const std::filesystem::path& relative) {
    return STRUMWELL_SOURCE_DIR / relative;
}

}  // namespace support
