#include "read/Line.h"

#include <charconv>
#include <sstream>
#include <utility>

namespace generator {

Line::Line(Location location, std::string_view text)
    : location_(std::move(location)), indented_(text.starts_with(' ') || text.starts_with('\t')) {
  std::string spaced;  // A comma is a word of its own.
  for (const char character : text.substr(0, text.find('#'))) {
    spaced += character == ',' ? " , " : std::string(1, character);
  }
  std::istringstream stream(spaced);
  for (std::string word; stream >> word;) {
    words_.push_back(word);
  }
}

bool Line::TakeIf(std::string_view word) {
  if (AtEnd() || words_[next_] != word) {
    return false;
  }
  ++next_;
  return true;
}

std::string Line::TakeWord(std::string_view what) {
  if (AtEnd()) {
    FailExpecting(what);
  }
  return words_[next_++];
}

std::string Line::TakeUpperCaseName(std::string_view what) {
  return TakeName("ABCDEFGHIJKLMNOPQRSTUVWXYZ", std::string(what) + " in upper case");
}

std::string Line::TakeLowerCaseName(std::string_view what) {
  return TakeName("abcdefghijklmnopqrstuvwxyz", std::string(what) + " in lower case");
}

int Line::TakeNumber(std::string_view what) {
  const std::string word = AtEnd() ? "" : words_[next_];
  const char* const end = word.data() + word.size();
  int number = 0;
  if (std::from_chars(word.data(), end, number).ptr != end || number < 1) {
    FailExpecting(std::string(what) + " of 1 or more");
  }
  ++next_;
  return number;
}

void Line::ExpectEnd() const {
  if (!AtEnd()) {
    FailExpecting("the end of the line");
  }
}

void Line::FailExpecting(std::string_view what) const {
  const std::string found = AtEnd() ? "the end of the line" : "'" + words_[next_] + "'";
  throw ModelError(location_, "expected " + std::string(what) + ", found " + found);
}

std::string Line::TakeName(std::string_view letters, std::string_view what) {
  if (AtEnd() || words_[next_].find_first_of(letters) != 0 ||
      words_[next_].find_first_not_of(std::string(letters) + "0123456789_") != std::string::npos) {
    FailExpecting(what);
  }
  return words_[next_++];
}

std::vector<Block> SplitIntoBlocks(const std::string& fileName, const std::string& text) {
  std::vector<Block> blocks;
  std::istringstream stream(text);
  int number = 0;
  for (std::string content; std::getline(stream, content);) {
    Line line({fileName, ++number}, content);
    if (line.AtEnd()) {
      continue;
    }
    if (!line.IsIndented()) {
      blocks.push_back({std::move(line), {}});
    } else if (blocks.empty()) {
      throw ModelError(line.GetLocation(), "an indented line needs a declaration above it");
    } else {
      blocks.back().body.push_back(std::move(line));
    }
  }
  return blocks;
}

}  // namespace generator
