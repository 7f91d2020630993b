// Step 3: from a Schema to the text of its headers and sources.
#pragma once

#include <map>
#include <string>

#include "resolve/Schema.h"

namespace generator {

/// Texts by relative path: public headers below `include/`, everything else below `src/`.
using Files = std::map<std::string, std::string>;

/// Spreads the entity classes' bodies over `entitySourceCount` sources.
Files Emit(const Schema& schema, int entitySourceCount);

}  // namespace generator
