// Step 1: from text to a Model. Checks the syntax.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "read/Model.h"

namespace generator {

struct ModelFile {
  std::string name;
  std::string text;
};

/// The `*.model` files of a folder, in name order, but those whose names start with a dot, which
/// are editors'. Throws if there is none.
std::vector<ModelFile> LoadModelFiles(const std::filesystem::path& folder);

/// Reads one or more files that together declare one schema. Throws ModelError.
Model ReadModel(const std::vector<ModelFile>& files);

}  // namespace generator
