#pragma once

#include <KivBase/Export.h>

#include <string>
#include <vector>

namespace KIV_BASE {

/// The base of the factories that register a schema's entity types.
class KIVBASE_API KivObjectFactory {
 public:
  KivObjectFactory(const KivObjectFactory&) = default;
  KivObjectFactory& operator=(const KivObjectFactory&) = default;

 protected:
  KivObjectFactory();
  ~KivObjectFactory() = default;

  /// Appends the name, an empty one too, to `*list`. With `startNew` it points `list` at a new
  /// list that holds the name instead, which the caller owns until a record takes it over.
  void Add(std::vector<std::string>*& list, std::string name, bool startNew);
};

}  // namespace KIV_BASE
