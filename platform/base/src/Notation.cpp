#include "Notation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace KIV_BASE {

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
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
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
