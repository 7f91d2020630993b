// Step 2: from a Model to a Schema. Checks everything but the syntax.
#pragma once

#include "read/Model.h"
#include "resolve/Schema.h"

namespace generator {

/// `resources`, which may be null, is the schema whose types the model names with a prefix; it
/// must outlive the result. Throws ModelError.
Schema Resolve(Model model, const Schema* resources);

}  // namespace generator
