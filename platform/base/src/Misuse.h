#pragma once

#include <string>

namespace KIV_BASE {

class KivAttribute;

/// Throws std::invalid_argument: the attribute's class name, a blank and the complaint.
[[noreturn]] void Refuse(const KivAttribute& attribute, const std::string& complaint);

/// Throws std::invalid_argument unless the text can be written as an enumeration item or a type
/// name; `what` says which of them it is to be.
void RequireKeyword(const KivAttribute& attribute, const std::string& what,
                    const std::string& text);

/// Throws std::invalid_argument for a number below 1.
void RequireEntityNumber(int entityNumber);

}  // namespace KIV_BASE
