#pragma once

#include <KivAP/Export.h>
#include <KivBase/KivBase.h>

namespace AP242 {

class KIVAP_API AP242_Utility : public KIV_BASE::KivUtility {
 public:
  /// Becomes the current KivUtility, in the place of that of any schema. A copy does not.
  AP242_Utility();
  AP242_Utility(const AP242_Utility& other);
  AP242_Utility& operator=(const AP242_Utility& other);
  /// If this is still the current KivUtility, none is afterwards.
  virtual ~AP242_Utility();

  /// Fills `representation_relation` of PRODUCT_DEFINITION_KINEMATICS and `owner` of
  /// DATUM_REFERENCE_COMPARTMENT. Every call appends its links again, so call it once, when the
  /// population is complete. Nothing happens for null.
  void ResolveInverseRelations(KIV_BASE::KivAbstractObjectAdmin* population) override;
};

}  // namespace AP242
