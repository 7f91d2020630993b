#pragma once

#include <KivBase/KivAttribute.h>

namespace KIV_BASE {

/// An INTEGER. It can be read as a real too.
class KIVBASE_API KivInteger : public KivAttribute {
 public:
  void SetKivInteger(int value) override;
  std::string ToString() const override;
  double GetKivReal() const override;
  int GetKivInteger() const override;
  void Accept(KivAttributeVisitor* visitor) override;
  std::unique_ptr<KivAttribute> Clone() const override;

 private:
  int value_ = 0;
};

}  // namespace KIV_BASE
