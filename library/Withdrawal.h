#pragma once

#include <KivBase/KivBase.h>

namespace KIV_AP {

/// KivUtility::RegisterImplementation is protected, so a utility has to lend it.
using RegisterOperation = KIV_BASE::KivUtility* (*)(KIV_BASE::KivUtility*);

/// What every schema utility does when it is destroyed: if it is still the current implementation,
/// none is afterwards. A std::runtime_error from the base runtime is dropped.
void WithdrawIfCurrent(const KIV_BASE::KivUtility* utility,
                       RegisterOperation registerImplementation);

}  // namespace KIV_AP
