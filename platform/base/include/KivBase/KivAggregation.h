#pragma once

#include <KivBase/KivAttribute.h>

namespace KIV_BASE {

/// A LIST, SET, BAG or ARRAY, or an inverse attribute. It owns its elements; copies are deep.
class KIVBASE_API KivAggregation : public KivAttribute {
 public:
  KivAggregation() = default;
  KivAggregation(const KivAggregation& other);
  KivAggregation& operator=(const KivAggregation& other);
  ~KivAggregation() override = default;

  void AddValue(KivAttribute* element) override;
  std::string ToString() const override;
  void Accept(KivAttributeVisitor* visitor) override;
  const std::list<KivAttribute*>* GetElementList() const override;
  std::unique_ptr<KivAttribute> Clone() const override;

  /// Makes this a provided aggregate without elements: `()`.
  void SetEmpty();

 private:
  struct OwningList;
  struct KIVBASE_API OwningListDeleter {
    void operator()(OwningList* list) const noexcept;
  };
  using Elements = std::unique_ptr<OwningList, OwningListDeleter>;

  void DropValue() noexcept override;

  Elements elements_;  // Null while there is no value.
};

}  // namespace KIV_BASE
