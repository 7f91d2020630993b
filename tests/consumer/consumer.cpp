// All four schemas in one source, after the macros and names of windows.h where there is one.
#ifdef _WIN32
#include <windows.h>
#endif

#include <KivAP/AP203_E2.h>
#include <KivAP/AP242.h>
#include <KivAP/AUTOMOTIVE_DESIGN.h>
#include <KivAP/CONFIG_CONTROL_DESIGN.h>

#include <iostream>

int main() {
  KIV_BASE::KivObjectAdmin population;
  KIV_BASE::KivEntity* currency = population.Create("CURRENCY", "AP242", 1);
  dynamic_cast<AP242::CURRENCY&>(*currency).name.SetKivString("euro");

  std::cout << currency->ToString() << '\n';
  return currency->ToString() == "#1=CURRENCY($,'euro');" ? 0 : 1;
}
