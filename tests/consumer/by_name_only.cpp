// Names no symbol of KivAP, which has to be loaded all the same.

#include <KivBase/KivBase.h>

#include <iostream>

// Static, so it is destroyed after main and still has to find the registry there.
static KIV_BASE::KivObjectAdmin population;

int main() {
  std::cout << population.Create("STRWRK", "CONFIG_CONTROL_DESIGN", 1)->ToString() << '\n';
}
