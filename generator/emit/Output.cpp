#include "emit/Output.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace generator {
namespace {

bool Holds(const std::filesystem::path& path, const std::string& text) {
  std::ifstream stream(path, std::ios::binary);
  return stream && std::string(std::istreambuf_iterator<char>(stream), {}) == text;
}

void Replace(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  const std::filesystem::path temporary = std::filesystem::path(path) += ".tmp";
  std::ofstream stream(temporary, std::ios::binary);
  stream << text;
  stream.close();
  if (!stream) {
    std::filesystem::remove(temporary);
    throw std::runtime_error(path.string() + ": cannot be written");
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace

void WriteFiles(const Files& files, const std::filesystem::path& folder) {
  for (const auto& [relativePath, text] : files) {
    const std::filesystem::path path = folder / relativePath;
    if (!Holds(path, text)) {
      Replace(path, text);
    }
  }
}

}  // namespace generator
