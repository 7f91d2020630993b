// Values as ISO 10303-21 writes them, whatever the locale.
#pragma once

#include <string>

namespace KIV_BASE {

/// The shortest text that reads back to the same finite double, always with a point: `1.E-07`.
std::string RealNotation(double value);

/// The text between two `quote` characters, with those and backslashes doubled and control
/// characters written as `\X\0A`.
std::string QuotedNotation(const std::string& text, char quote);

}  // namespace KIV_BASE
