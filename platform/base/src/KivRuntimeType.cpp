#include <KivBase/KivRuntimeType.h>

#include <utility>

namespace KIV_BASE {

KivRuntimeType::KivRuntimeType(std::string name, std::string schemaName) noexcept
    : name_(std::move(name)), schemaName_(std::move(schemaName)) {}

KivRuntimeType::~KivRuntimeType() = default;

std::string KivRuntimeType::GetQualifiedName() const {
  return schemaName_ + "::" + name_;
}

}  // namespace KIV_BASE
