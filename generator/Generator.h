#pragma once

#include <filesystem>

namespace generator {

struct Options {
  std::filesystem::path outputFolder;
  int entitySourceCount = 1;
  std::filesystem::path modelFolder;
  std::filesystem::path resourcesFolder;  // Empty if the schema builds on no other.
};

/// Reads, resolves and emits one schema. Writes nothing unless all three steps succeed.
void Generate(const Options& options);

}  // namespace generator
