#include "emit/Template.h"

#include <sstream>
#include <stdexcept>

namespace generator {

std::string Render(std::string_view text, const Variables& variables) {
  if (text.starts_with('\n')) {
    text.remove_prefix(1);
  }
  std::string result;
  std::size_t done = 0;
  for (std::size_t open = text.find('$'); open != std::string_view::npos;
       open = text.find('$', done)) {
    const std::size_t close = text.find('$', open + 1);
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const auto variable = variables.find(name);
    if (close == std::string_view::npos || variable == variables.end()) {
      throw std::logic_error("unknown template variable $" + std::string(name) + "$");
    }
    result += text.substr(done, open - done);
    result += variable->second;
    done = close + 1;
    const bool startsLine = open == 0 || text[open - 1] == '\n';
    if (startsLine && text.substr(done).starts_with('\n')) {
      ++done;
    }
  }
  result += text.substr(done);
  return result;
}

Variables With(const Variables& base, Variables more) {
  more.insert(base.begin(), base.end());
  return more;
}

std::string Join(const std::vector<std::string>& words, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    text += i == 0 ? "" : separator;
    text += words[i];
  }
  return text;
}

std::string JoinWrapped(const std::vector<std::string>& words, std::size_t column) {
  constexpr std::size_t kWidth = 98;  // Leaves room for a closing brace and a comma.
  std::vector<std::string> lines;
  for (const std::string& word : words) {
    if (lines.empty() || column + lines.back().size() + 2 + word.size() > kWidth) {
      lines.push_back(word);
    } else {
      lines.back() += ", " + word;
    }
  }
  return Join(lines, ",\n" + std::string(column, ' '));
}

std::string BreakLongLines(std::string_view text) {
  constexpr std::size_t kWidth = 100;
  std::istringstream lines{std::string(text)};
  std::string broken;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t open = line.find('(');
    if (line.size() > kWidth && open != std::string::npos && open + 1 < line.size()) {
      const std::size_t indent = line.find_first_not_of(' ');
      broken += line.substr(0, open + 1) + '\n' + std::string(indent + 4, ' ');
      line.erase(0, open + 1);
    }
    broken += line + '\n';
  }
  return broken;
}

std::string Wrap(std::string_view text, std::string_view prefix) {
  constexpr std::size_t kWidth = 100;
  std::istringstream words{std::string(text)};
  std::string wrapped;
  std::string line(prefix);
  for (std::string word; words >> word;) {
    if (line.size() > prefix.size() && line.size() + 1 + word.size() > kWidth) {
      wrapped += line + '\n';
      line = prefix;
    }
    line += line.size() > prefix.size() ? " " + word : word;
  }
  return wrapped + line + '\n';
}

}  // namespace generator
