// This program links only KivBase and loads KivAP at run time.

#include "support/Support.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

#ifdef _WIN32
// The DLLs lie beside the program.
void* Load() {
  return LoadLibraryA("KivAP.dll");
}
void Unload(void* library) {
  FreeLibrary(static_cast<HMODULE>(library));
}
bool IsLoaded() {
  return GetModuleHandleA("KivAP.dll") != nullptr;
}
#else
void* Load() {
  return dlopen(KIVAP_FILE, RTLD_NOW);
}
void Unload(void* library) {
  dlclose(library);
}
bool IsLoaded() {
  // RTLD_NOLOAD gives a handle only if the library is already in the process, and null otherwise.
  void* library = dlopen(KIVAP_FILE, RTLD_NOW | RTLD_NOLOAD);
  if (library != nullptr) {
    // A successful dlopen adds a reference even with RTLD_NOLOAD; if kept, it would hold the
    // library in memory after Unload.
    dlclose(library);
  }
  return library != nullptr;
}
#endif

// Reaches a class of KivAP, one of KivIRAIC, a short name and a name map.
void UseTheLibrary() {
  KIV_BASE::KivObjectAdmin population;
  KIV_BASE::KivEntity* offset = population.Create("CUTO", "CONFIG_CONTROL_DESIGN", 1);
  offset->GetMember("sense")->SetKivEnumeration("BEHIND");

  EXPECT_EQ(offset->ToString(), "#1=COORDINATED_UNIVERSAL_TIME_OFFSET($,$,.BEHIND.);");
  EXPECT_EQ(population.Create("GROUP", "AP242", 2)->ToString(), "#2=GROUP($,$);");
}

TEST(Reload, TheLibraryIsReallyGoneAndWorksAgainWhenItComesBack) {
  // The type must be unknown at first, or the rounds would not show that loading registers it.
  ASSERT_EQ(FindType("DATUM_SYSTEM", "AP242"), nullptr);
  const KIV_BASE::KivEntityRuntimeType* firstRecord = nullptr;

  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    void* library = Load();
    ASSERT_TRUE(library != nullptr && IsLoaded());
    if (round == 1) {
      firstRecord = FindType("DATUM_SYSTEM", "AP242");
    }
    UseTheLibrary();
    // The record found in round 1 must still create instances in later rounds, after the library
    // has gone and come back.
    EXPECT_EQ(firstRecord->CreateInstance()->ToString(), "#0=DATUM_SYSTEM($,$,$,$,$);");
    EXPECT_EQ(FindType("DATUM_SYSTEM", "AP242")->GetTypeNumber(), 2255);

    Unload(library);
    ASSERT_FALSE(IsLoaded());
    const auto* registry = KIV_BASE::KivRuntimeRegistry::GetInstance();
    // The registry belongs to KivBase and outlives the library. Equal counts in each round show
    // that unloading removes no entries and that loading again adds none twice.
    EXPECT_EQ(registry->GetEntityRuntimeTypes().size(), 188U + 1216U);
    EXPECT_EQ(registry->GetShortNames("AP242").size(), 1718U);
  }
}

}  // namespace
