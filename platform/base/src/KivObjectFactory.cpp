#include <KivBase/KivObjectFactory.h>

#include <memory>
#include <utility>

namespace KIV_BASE {

KivObjectFactory::KivObjectFactory() {
  // A factory is never freed, and its library's pointer to it goes when that is unloaded. With the
  // address kept here, a host's leak checker does not report it as lost.
  static auto* const factories = new std::vector<const void*>;
  factories->push_back(this);
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): a member by contract.
void KivObjectFactory::Add(std::vector<std::string>*& list, std::string name, bool startNew) {
  if (!startNew) {
    list->push_back(std::move(name));
    return;
  }
  auto opened = std::make_unique<std::vector<std::string>>();
  opened->push_back(std::move(name));
  list = opened.release();
}

}  // namespace KIV_BASE
