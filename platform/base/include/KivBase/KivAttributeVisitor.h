#pragma once

#include <KivBase/Export.h>

namespace KIV_BASE {

class KivAggregation;
class KivBoolean;
class KivEnumeration;
class KivInteger;
class KivLink;
class KivLogical;
class KivReal;
class KivSelect;
class KivString;

/// Receives an attribute by its kind, through KivAttribute::Accept. An operation that is not
/// overridden passes the attribute over.
class KIVBASE_API KivAttributeVisitor {
 public:
  KivAttributeVisitor() = default;
  KivAttributeVisitor(const KivAttributeVisitor&) = default;
  KivAttributeVisitor& operator=(const KivAttributeVisitor&) = default;
  virtual ~KivAttributeVisitor();

  virtual void VisitKivAggregation(KivAggregation* /*attribute*/) {}
  virtual void VisitKivBoolean(KivBoolean* /*attribute*/) {}
  virtual void VisitKivEnumeration(KivEnumeration* /*attribute*/) {}
  virtual void VisitKivInteger(KivInteger* /*attribute*/) {}
  virtual void VisitKivLink(KivLink* /*attribute*/) {}
  virtual void VisitKivLogical(KivLogical* /*attribute*/) {}
  virtual void VisitKivReal(KivReal* /*attribute*/) {}
  virtual void VisitKivSelect(KivSelect* /*attribute*/) {}
  virtual void VisitKivString(KivString* /*attribute*/) {}
};

}  // namespace KIV_BASE
