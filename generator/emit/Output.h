#pragma once

#include <filesystem>

#include "emit/Emitter.h"

namespace generator {

/// Writes the files below a folder. One whose text is unchanged is not touched, so that nothing is
/// compiled again for it; any other is replaced whole or not at all.
void WriteFiles(const Files& files, const std::filesystem::path& folder);

}  // namespace generator
