// Values as ISO 10303-21 writes them, whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace KIV_BASE {

/// The shortest text that reads back to the same finite double, always with a point: `1.E-07`.
std::string RealNotation(double value);

/// Whether the text can stand as an enumeration item or a type name: an upper-case letter or '_',
/// then upper-case letters, digits or '_'.
bool IsKeyword(std::string_view text);

/// Whether the text can stand between the double quotes of a BINARY value: a digit 0 to 3 that
/// counts the bits left unused, then hexadecimal digits in upper case.
bool IsBinary(std::string_view text);

/// The text between two `quote` characters, with those and backslashes doubled and control
/// characters written as `\X\0A`.
std::string QuotedNotation(const std::string& text, char quote);

}  // namespace KIV_BASE
