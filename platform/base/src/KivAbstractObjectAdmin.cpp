#include <KivBase/KivAbstractObjectAdmin.h>

#include <atomic>

namespace KIV_BASE {
namespace {

std::atomic<unsigned> lastAdminNumber = 0;

}  // namespace

KivAbstractObjectAdmin::KivAbstractObjectAdmin() : adminNumber_(++lastAdminNumber) {}

KivAbstractObjectAdmin::~KivAbstractObjectAdmin() = default;

unsigned KivAbstractObjectAdmin::GetAdminNumber() const {
  return adminNumber_;
}

}  // namespace KIV_BASE
