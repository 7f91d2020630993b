#pragma once

#include <KivAP/Export.h>
#include <KivBase/KivBase.h>

namespace AUTOMOTIVE_DESIGN {

class KIVAP_API AUTOMOTIVE_DESIGN_Utility : public KIV_BASE::KivUtility {
 public:
  /// Becomes the current KivUtility, in the place of that of any schema. A copy does not.
  AUTOMOTIVE_DESIGN_Utility();
  AUTOMOTIVE_DESIGN_Utility(const AUTOMOTIVE_DESIGN_Utility& other);
  AUTOMOTIVE_DESIGN_Utility& operator=(const AUTOMOTIVE_DESIGN_Utility& other);
  /// If this is still the current KivUtility, none is afterwards.
  virtual ~AUTOMOTIVE_DESIGN_Utility();

  /// This schema resolves no relation, so nothing happens.
  void ResolveInverseRelations(KIV_BASE::KivAbstractObjectAdmin* population) override;
};

}  // namespace AUTOMOTIVE_DESIGN
