// The numbers of the populations. The records keep a population's instance lists under its number,
// so a number must not be handed out again while its population lives, however many came and went.
#pragma once

#include <climits>
#include <mutex>
#include <set>

namespace KIV_BASE {

class AdminNumbers {
 public:
  /// Numbers run from 1 to `highest`, then start again at 1.
  explicit AdminNumbers(unsigned highest = UINT_MAX) : highest_(highest) {}

  /// The one used by every population of the process. It is never destroyed, so that it outlives
  /// every static object of a host.
  static AdminNumbers& OfProcess();

  /// The first number after the one taken last that is not in use. Throws std::length_error if
  /// every number is.
  unsigned Take();
  /// Makes the number free to be taken again.
  void GiveBack(unsigned number);

 private:
  std::mutex mutex_;  // Populations may be made and destroyed on any thread.
  unsigned highest_;
  unsigned last_ = 0;
  std::set<unsigned> inUse_;
};

}  // namespace KIV_BASE
