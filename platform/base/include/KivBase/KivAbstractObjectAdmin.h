#pragma once

#include <KivBase/Export.h>

namespace KIV_BASE {

class KivEntity;

/// A population of instances, as the libraries see it. KivObjectAdmin is the one to use.
class KIVBASE_API KivAbstractObjectAdmin {
 public:
  KivAbstractObjectAdmin(const KivAbstractObjectAdmin&) = delete;
  KivAbstractObjectAdmin& operator=(const KivAbstractObjectAdmin&) = delete;
  virtual ~KivAbstractObjectAdmin();

  /// The instance with that entity number, or null.
  virtual KivEntity* GetEntityByNumber(int entityNumber) const = 0;
  /// The number under which the registration records keep this population's instance lists. No
  /// other population of the process has it while this one lives; a later one may.
  virtual unsigned GetAdminNumber() const;

 protected:
  KivAbstractObjectAdmin();

 private:
  unsigned adminNumber_;
};

}  // namespace KIV_BASE
