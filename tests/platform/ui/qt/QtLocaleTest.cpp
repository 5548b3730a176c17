// Qt switches a character type other than UTF-8 to one and warns; the choice made before it
// starts must leave Qt an environment whose character type is UTF-8 already.
#include <gtest/gtest.h>

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "ui/qt/QtLocale.h"

namespace {

constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_CTYPE", "LANG", "LC_MESSAGES"};

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// The process's locale variables and locale, put back after each case.
class QtLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kLocaleVariables) FSaved[name] = Variable(name);
    FSavedLocale = std::setlocale(LC_ALL, nullptr);
  }
  void TearDown() override {
    for (const auto& [name, value] : FSaved) Set(name.c_str(), value);
    std::setlocale(LC_ALL, FSavedLocale.c_str());
  }
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> FSaved;
  std::string FSavedLocale;
};

struct TCase {
  const char* Name;
  std::map<std::string, std::string> Environment;
  // The variables afterwards; those not named are as they were.
  std::map<std::string, std::optional<std::string>> Expected;
};

TEST_F(QtLocale, QtFindsACharacterTypeOfUtf8) {
  const TCase cases[] = {
      {"no locale at all", {}, {{"LC_CTYPE", "C.UTF-8"}}},
      {"LANG=C", {{"LANG", "C"}}, {{"LC_CTYPE", "C.UTF-8"}, {"LANG", "C"}}},
      {"LC_ALL, which outranks LC_CTYPE",
       {{"LC_ALL", "POSIX"}, {"LC_CTYPE", "C"}},
       {{"LC_ALL", "C.UTF-8"}, {"LC_CTYPE", "C"}}},
      {"LC_CTYPE=C under a LANG of UTF-8",
       {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C"}},
       {{"LC_CTYPE", "C.UTF-8"}}},
      {"a locale this system lacks", {{"LANG", "xx_NO.UTF-8"}}, {{"LC_CTYPE", "C.UTF-8"}}},
      {"UTF-8 already: nothing changes", {{"LANG", "C.UTF-8"}}, {{"LC_CTYPE", std::nullopt}}},
      {"an empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "C.UTF-8"}}, {{"LC_ALL", ""}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const char* name : kLocaleVariables) Set(name, std::nullopt);
    for (const auto& [name, value] : c.Environment) Set(name.c_str(), value);
    std::setlocale(LC_ALL, "C");

    ui::ChooseUtf8CharacterType();

    for (const auto& [name, value] : c.Expected) EXPECT_EQ(value, Variable(name.c_str())) << name;
    // What Qt then does: the locale from the environment, whose character type it checks.
    std::setlocale(LC_ALL, "");
    EXPECT_STREQ("UTF-8", nl_langinfo(CODESET));
  }
}

}  // namespace
