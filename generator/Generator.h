#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace generator {

struct Options {
  std::filesystem::path outputFolder;
  int entitySourceCount = 1;
  std::filesystem::path modelFolder;
  std::filesystem::path resourcesFolder;  // Empty if the schema builds on no other.

  // The names of the library, of the header that hosts include and of the visitor, which the build
  // has to know before the generator runs. A model that sets others is refused. Empty: whatever the
  // model has.
  std::string library;
  std::string header;
  std::string visitor;

  // If not 0, the build numbers the schema's types: they follow those of the schemas in these
  // folders, whose types are numbered from this on. The model must not number them then.
  int firstTypeNumber = 0;
  std::vector<std::filesystem::path> earlierModelFolders;
};

/// Reads, resolves and emits one schema. Writes nothing unless all three steps succeed.
void Generate(const Options& options);

}  // namespace generator
