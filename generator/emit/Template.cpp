#include "emit/Template.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace generator {
namespace {

bool Fits(std::string_view line) {
  return line.size() <= kColumns;
}

// Only the parenthesis behind a function's name takes a break: not that of `if (`, nor `()`, nor
// one in a string, a comment or a preprocessor line.
std::string WrapLine(std::string_view line) {
  const std::size_t indent = line.find_first_not_of(' ');
  const std::size_t open = line.find('(');
  const std::size_t quoteOrComment = std::min(line.find('"'), line.find("//"));
  if (Fits(line) || open == std::string_view::npos || open > quoteOrComment ||
      line.substr(indent).starts_with('#')) {
    return std::string(line);
  }
  const bool behindName = open > indent && line[open - 1] != ' ';
  if (!behindName || line.substr(open + 1).starts_with(')')) {
    return std::string(line);
  }
  return std::string(line.substr(0, open + 1)) + '\n' + std::string(indent + 4, ' ') +
         std::string(line.substr(open + 1));
}

// The lines between the line breaks: a text that ends in one has an empty last line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) {
      return lines;
    }
    start = end + 1;
  }
}

}  // namespace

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
  constexpr std::size_t kWidth = kColumns - 2;  // Leaves room for a closing brace and a comma.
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

std::string BaseClause(std::string_view head, const std::vector<std::string>& bases) {
  std::string oneLine = " : " + Join(bases, ", ");
  if (Fits(std::string(head) + oneLine + " {")) {
    return oneLine;
  }
  // Each line ends in a comma but the last, which ends in " {".
  std::size_t widest = 0;
  for (std::size_t i = 0; i < bases.size(); ++i) {
    widest = std::max(widest, bases[i].size() + (i + 1 < bases.size() ? 1 : 2));
  }
  const std::size_t column = head.size() + 3;
  if (column + widest <= kColumns) {
    return " : " + Join(bases, ",\n" + std::string(column, ' '));
  }
  return "\n    : " + Join(bases, ",\n      ");
}

std::string SortIncludes(std::string_view text) {
  std::vector<std::string> lines = SplitLines(text);
  for (auto run = lines.begin(); run != lines.end();) {
    const auto end = std::find_if(
        run, lines.end(), [](const std::string& line) { return !line.starts_with("#include "); });
    std::sort(run, end);
    run = end == run ? end + 1 : end;
  }
  return Join(lines, "\n");
}

std::string WrapLongLines(std::string_view text) {
  std::vector<std::string> lines = SplitLines(text);
  for (std::string& line : lines) {
    line = WrapLine(line);
  }
  return Join(lines, "\n");
}

std::string Wrap(std::string_view text, std::string_view prefix) {
  std::istringstream words{std::string(text)};
  std::string wrapped;
  std::string line(prefix);
  for (std::string word; words >> word;) {
    if (line.size() > prefix.size() && line.size() + 1 + word.size() > kColumns) {
      wrapped += line + '\n';
      line = prefix;
    }
    line += line.size() > prefix.size() ? " " + word : word;
  }
  return wrapped + line + '\n';
}

}  // namespace generator
