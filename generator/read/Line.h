#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "read/ModelError.h"

namespace generator {

/// The words of one line of a model, taken from left to right. A word that is missing, left over
/// or of the wrong form is a ModelError; `what` says what was expected.
class Line {
 public:
  Line(Location location, std::string_view text);

  const Location& GetLocation() const { return location_; }
  bool IsIndented() const { return indented_; }
  bool AtEnd() const { return next_ == words_.size(); }

  /// Takes the next word if it is this one.
  bool TakeIf(std::string_view word);
  std::string TakeWord(std::string_view what);
  std::string TakeUpperCaseName(std::string_view what);
  std::string TakeLowerCaseName(std::string_view what);
  int TakeNumber(std::string_view what);
  void ExpectEnd() const;

  [[noreturn]] void FailExpecting(std::string_view what) const;

 private:
  std::string TakeName(std::string_view letters, std::string_view what);

  Location location_;
  bool indented_;
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

/// A line at the margin and the indented lines below it.
struct Block {
  Line head;
  std::vector<Line> body;
};

/// Splits a file's text into blocks, leaving out comments and blank lines.
std::vector<Block> SplitIntoBlocks(const std::string& fileName, const std::string& text);

}  // namespace generator
