#pragma once

#include <KivBase/Export.h>

namespace KIV_BASE {

class KivAbstractObjectAdmin;

/// The services of a schema. One implementation at a time is the current one of the process.
class KIVBASE_API KivUtility {
 public:
  KivUtility() = default;
  KivUtility(const KivUtility&) = default;
  KivUtility& operator=(const KivUtility&) = default;

  /// The current implementation. If there is none, gives null or, if one is `required`, throws
  /// std::runtime_error.
  static KivUtility* GetInstance(bool required);

  /// Fills inverse attributes from the forward attributes that point at them.
  virtual void ResolveInverseRelations(KivAbstractObjectAdmin* administration) = 0;

 protected:
  ~KivUtility() = default;

  /// Makes the implementation (null: none) the current one, without owning it, and gives the one
  /// that it replaces.
  static KivUtility* RegisterImplementation(KivUtility* implementation);
};

}  // namespace KIV_BASE
