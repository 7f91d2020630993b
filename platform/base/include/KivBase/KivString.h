#pragma once

#include <KivBase/KivAttribute.h>

namespace KIV_BASE {

/// A STRING: the text itself, without the quotes and escapes of an exchange file.
class KIVBASE_API KivString : public KivAttribute {
 public:
  KivString() = default;
  KivString(const KivString& other);
  KivString& operator=(const KivString& other);
  ~KivString() override = default;

  void SetKivString(const std::string& value) override;
  std::string ToString() const override;
  void Accept(KivAttributeVisitor* visitor) override;
  const std::string& GetKivString() const override;
  std::unique_ptr<KivAttribute> Clone() const override;

 private:
  void DropValue() noexcept override;

  std::string value_;
};

}  // namespace KIV_BASE
