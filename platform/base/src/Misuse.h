#pragma once

#include <string>

namespace KIV_BASE {

class KivAttribute;

/// Throws std::invalid_argument: the attribute's class name, a blank and the complaint.
[[noreturn]] void Refuse(const KivAttribute& attribute, const std::string& complaint);

/// Throws std::invalid_argument for a number below 1.
void RequireEntityNumber(int entityNumber);

}  // namespace KIV_BASE
