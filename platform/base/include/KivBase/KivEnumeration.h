#pragma once

#include <KivBase/KivAttribute.h>

#include <map>

namespace KIV_BASE {

/// An item of an enumeration type. A derived class supplies the type's items as a name map; a
/// plain KivEnumeration has none, so it takes any item that an exchange file can hold (an
/// upper-case letter or '_', then upper-case letters, digits or '_') and knows no value for it.
class KIVBASE_API KivEnumeration : public KivAttribute {
 public:
  KivEnumeration() = default;
  KivEnumeration(const KivEnumeration& other);
  KivEnumeration& operator=(const KivEnumeration& other);
  ~KivEnumeration() override = default;

  void SetKivEnumeration(const std::string& item) override;
  using KivAttribute::SetKivEnumeration;
  std::string ToString() const override;
  void Accept(KivAttributeVisitor* visitor) override;
  int GetKivEnumeration() const override;
  std::string GetKivEnumerationString() const override;
  std::unique_ptr<KivAttribute> Clone() const override;

 protected:
  /// The name map must outlive this object and its copies.
  void SetKivEnumeration(const std::string& item, const std::map<std::string, int>* nameMap);
  void SetKivEnumeration(int value, const std::map<std::string, int>* nameMap);

 private:
  std::string item_;
  const std::map<std::string, int>* nameMap_ = nullptr;
};

}  // namespace KIV_BASE
