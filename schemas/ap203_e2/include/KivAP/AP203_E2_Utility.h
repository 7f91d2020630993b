#pragma once

#include <KivAP/Export.h>
#include <KivBase/KivBase.h>

namespace AP203_E2 {

class KIVAP_API AP203_E2_Utility : public KIV_BASE::KivUtility {
 public:
  /// Becomes the current KivUtility, in the place of that of any schema. A copy does not.
  AP203_E2_Utility();
  AP203_E2_Utility(const AP203_E2_Utility& other);
  AP203_E2_Utility& operator=(const AP203_E2_Utility& other);
  /// If this is still the current KivUtility, none is afterwards.
  virtual ~AP203_E2_Utility();

  /// Fills `language_indication` of MULTI_LANGUAGE_ATTRIBUTE_ASSIGNMENT and `source` of
  /// EXTERNALLY_DEFINED_PICTURE_REPRESENTATION_ITEM. Every call appends its links again, so call it
  /// once, when the population is complete. Nothing happens for null.
  void ResolveInverseRelations(KIV_BASE::KivAbstractObjectAdmin* population) override;
};

}  // namespace AP203_E2
