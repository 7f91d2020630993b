#pragma once

#include "read/Model.h"

namespace generator {

/// Throws ModelError for the first name that a model declares twice in one scope.
void RejectDuplicates(const Model& model);

}  // namespace generator
