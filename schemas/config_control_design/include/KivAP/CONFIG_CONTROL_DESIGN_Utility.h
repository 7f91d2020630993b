#pragma once

#include <KivAP/Export.h>
#include <KivBase/KivBase.h>

namespace CONFIG_CONTROL_DESIGN {

class KIVAP_API CONFIG_CONTROL_DESIGN_Utility : public KIV_BASE::KivUtility {
 public:
  /// Becomes the current KivUtility, in the place of that of any schema. A copy does not.
  CONFIG_CONTROL_DESIGN_Utility();
  CONFIG_CONTROL_DESIGN_Utility(const CONFIG_CONTROL_DESIGN_Utility& other);
  CONFIG_CONTROL_DESIGN_Utility& operator=(const CONFIG_CONTROL_DESIGN_Utility& other);
  /// If this is still the current KivUtility, none is afterwards.
  virtual ~CONFIG_CONTROL_DESIGN_Utility();

  /// This schema resolves no relation, so nothing happens.
  void ResolveInverseRelations(KIV_BASE::KivAbstractObjectAdmin* population) override;
};

}  // namespace CONFIG_CONTROL_DESIGN
