#pragma once

#include <KivBase/KivAttribute.h>

namespace KIV_BASE {

/// A reference to an instance by its entity number (1 or more). The instance need not exist yet.
///
/// BINARY attributes are of this class too. SetKivString stores the digits of the value as an
/// exchange file has them between the double quotes ("0FF"), and GetKivString gives them back:
/// a digit 0 to 3 that counts the bits left unused, then hexadecimal digits in upper case, as that
/// notation writes them. Anything else is refused.
class KIVBASE_API KivLink : public KivAttribute {
 public:
  KivLink() = default;
  explicit KivLink(int entityNumber);
  KivLink(const KivLink& other);
  KivLink& operator=(const KivLink& other);
  ~KivLink() override = default;

  void SetKivString(const std::string& binary) override;
  void SetKivLink(int entityNumber) override;
  std::string ToString() const override;
  int GetKivLink() const override;
  void Accept(KivAttributeVisitor* visitor) override;
  const std::string& GetKivString() const override;
  std::unique_ptr<KivAttribute> Clone() const override;

 private:
  void DropValue() noexcept override;

  int entityNumber_ = 0;
  std::unique_ptr<std::string> binary_;  // Rare, so it does not enlarge every link.
};

}  // namespace KIV_BASE
