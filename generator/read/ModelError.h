#pragma once

#include <stdexcept>
#include <string>

namespace generator {

struct Location {
  std::string file;
  int line = 0;

  std::string ToString() const { return file + ':' + std::to_string(line); }
};

/// A fault in a model. Its text is `file:line: what is wrong`.
class ModelError : public std::runtime_error {
 public:
  ModelError(const Location& location, const std::string& reason)
      : std::runtime_error(location.ToString() + ": " + reason) {}
};

}  // namespace generator
