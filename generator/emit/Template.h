#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace generator {

using Variables = std::map<std::string, std::string, std::less<>>;

/// The width of the hand-written code's lines. Generated headers, which hosts read, keep to it,
/// and a test holds them to it. Sources are laid out for it too, but some of their table rows are
/// wider.
constexpr std::size_t kColumns = 100;

/// Replaces each `$name$` in the text. An unknown name throws std::logic_error.
///
/// So that a raw string can look like its output, a line break at the very start is dropped, and a
/// variable that stands alone on a line is a block of whole lines: it brings its own line breaks
/// and leaves no line behind when it is empty.
std::string Render(std::string_view text, const Variables& variables);

/// The variables of `base` and of `more`; those of `more` win.
Variables With(const Variables& base, Variables more);

std::string Join(const std::vector<std::string>& words, std::string_view separator);

/// Joins with commas and fills lines of 100 columns, on each of which the text starts at `column`.
std::string JoinWrapped(const std::vector<std::string>& words, std::size_t column);

/// What follows `head` (`class X`) up to its open brace: the base classes, on the same line if they
/// fit, else one to a line, aligned behind the colon or, where that is too wide, from the next line
/// on.
std::string BaseClause(std::string_view head, const std::vector<std::string>& bases);

/// Sorts each run of `#include` lines, as the project's format does.
std::string SortIncludes(std::string_view text);

/// Breaks every line over 100 columns that is not a comment after its first open parenthesis, if
/// that follows a name and holds something, and indents the rest by 4 more columns: a declaration
/// or call with too long a name.
std::string WrapLongLines(std::string_view text);

/// Fills lines of 100 columns with the words of the text, each line starting with `prefix` and
/// ending with a line break: for comments.
std::string Wrap(std::string_view text, std::string_view prefix);

}  // namespace generator
