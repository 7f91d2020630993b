#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace KIV_BASE {

/// The qualified name of a class as the source spells it: "AP242::DATUM_SYSTEM".
std::string ClassName(const std::type_info& type);

/// The direct bases of a class. Empty where the C++ runtime does not tell them.
std::vector<const std::type_info*> DirectBases(const std::type_info& type);

}  // namespace KIV_BASE
