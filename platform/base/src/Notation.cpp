#include "Notation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace KIV_BASE {
namespace {

constexpr std::string_view kKeywordCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsDigit(char character) {
  return character >= '0' && character <= '9';
}

bool ConsistsOf(std::string_view text, std::string_view characters) {
  return text.find_first_not_of(characters) == std::string_view::npos;
}

}  // namespace

bool IsKeyword(std::string_view text) {
  return !text.empty() && !IsDigit(text.front()) && ConsistsOf(text, kKeywordCharacters);
}

bool IsBinary(std::string_view text) {
  return !text.empty() && text.front() >= '0' && text.front() <= '3' &&
         ConsistsOf(text.substr(1), kHexDigits);
}

std::string RealNotation(double value) {
  std::array<char, 32> buffer{};  // The longest double takes 24.
  std::string text(buffer.data(),
                   std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  if (text.find('.') == std::string::npos) {
    text.insert(std::min(text.find('E'), text.size()), 1, '.');
  }
  return text;
}

std::string QuotedNotation(const std::string& text, char quote) {
  std::string quoted(1, quote);
  for (const char character : text) {
    const auto code = static_cast<unsigned char>(character);
    if (code < 0x20 || code == 0x7F) {
      quoted += {'\\', 'X', '\\', kHexDigits[code / 16], kHexDigits[code % 16]};
    } else {
      quoted.append(character == quote || character == '\\' ? 2 : 1, character);
    }
  }
  quoted += quote;
  return quoted;
}

}  // namespace KIV_BASE
