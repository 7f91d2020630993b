#include <KivBase/KivAggregation.h>
#include <KivBase/KivAttributeVisitor.h>

#include "Misuse.h"

namespace KIV_BASE {

struct KivAggregation::OwningList {
  void Append(std::unique_ptr<KivAttribute> element) {
    pointers.push_back(nullptr);
    pointers.back() = element.release();
  }

  std::list<KivAttribute*> pointers;
};

void KivAggregation::OwningListDeleter::operator()(OwningList* list) const noexcept {
  for (KivAttribute* element : list->pointers) {
    delete element;
  }
  delete list;
}

KivAggregation::KivAggregation(const KivAggregation& other) : KivAttribute(other) {
  if (other.elements_) {
    elements_.reset(new OwningList);
    for (const KivAttribute* element : other.elements_->pointers) {
      elements_->Append(element->Clone());
    }
  }
}

KivAggregation& KivAggregation::operator=(const KivAggregation& other) {
  KivAggregation copy(other);  // The source may be one of this aggregate's own elements.
  KivAttribute::operator=(copy);
  elements_.swap(copy.elements_);
  return *this;
}

void KivAggregation::AddValue(KivAttribute* element) {
  std::unique_ptr<KivAttribute> owned(element);
  if (!owned) {
    Refuse(*this, "cannot hold a null element");
  }
  if (elements_) {
    elements_->Append(std::move(owned));
    return;
  }
  Elements elements(new OwningList);
  elements->Append(std::move(owned));
  elements_ = std::move(elements);
  MarkProvided();
}

std::string KivAggregation::ToString() const {
  if (!elements_) {
    return KivAttribute::ToString();
  }
  std::string text = "(";
  const char* separator = "";
  for (const KivAttribute* element : elements_->pointers) {
    text += separator;
    text += element->ToString();
    separator = ",";
  }
  return text + ')';
}

void KivAggregation::Accept(KivAttributeVisitor* visitor) {
  if (visitor != nullptr) {
    visitor->VisitKivAggregation(this);
  }
}

const std::list<KivAttribute*>* KivAggregation::GetElementList() const {
  return elements_ ? &elements_->pointers : nullptr;
}

std::unique_ptr<KivAttribute> KivAggregation::Clone() const {
  return std::make_unique<KivAggregation>(*this);
}

void KivAggregation::SetEmpty() {
  elements_.reset(new OwningList);
  MarkProvided();
}

void KivAggregation::DropValue() noexcept {
  elements_.reset();
}

}  // namespace KIV_BASE
