#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The binary these tests run takes its first language from the desktop's: every launch here
// starts from a system that names none, whatever the machine running the tests speaks.
class LocaleEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "C", 1);
    }
};

const auto* const kLocale = ::testing::AddGlobalTestEnvironment(new LocaleEnvironment);

}  // namespace
