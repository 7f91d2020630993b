#pragma once

#include <KivBase/Export.h>

#include <string>

namespace KIV_BASE {

/// A type of a schema, known by name at run time.
class KIVBASE_API KivRuntimeType {
 public:
  KivRuntimeType(const KivRuntimeType&) = delete;
  KivRuntimeType& operator=(const KivRuntimeType&) = delete;
  virtual ~KivRuntimeType();

  const std::string& GetName() const { return name_; }
  const std::string& GetSchemaName() const { return schemaName_; }
  /// "AP242::DATUM_SYSTEM", which is also the name of the type's C++ class.
  std::string GetQualifiedName() const;

 protected:
  KivRuntimeType(std::string name, std::string schemaName) noexcept;

 private:
  std::string name_;
  std::string schemaName_;
};

}  // namespace KIV_BASE
