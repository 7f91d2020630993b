#pragma once

#include <KivBase/KivAttribute.h>

namespace KIV_BASE {

/// A REAL. Takes an integer too, but no infinity and no NaN, which EXPRESS does not have.
class KIVBASE_API KivReal : public KivAttribute {
 public:
  void SetKivReal(double value) override;
  void SetKivInteger(int value) override;
  std::string ToString() const override;
  double GetKivReal() const override;
  void Accept(KivAttributeVisitor* visitor) override;
  std::unique_ptr<KivAttribute> Clone() const override;

 private:
  double value_ = 0;
};

}  // namespace KIV_BASE
