/*
 * Runs JSON, the encrypted preferences and scene loading under a German locale, whose decimal sign
 * is a comma, to show that their numbers keep the point. The global locale belongs to the process,
 * so the test sets the classic one again at its end.
 */
#include "foundation/application/VRXApplication.h"
#include "foundation/json/DictHelper.h"
#include "foundation/json/JsonCodec.h"
#include "foundation/prefs/LocalPlayerPrefs.h"
#include "foundation/prefs/SecurePlayerPrefs.h"
#include "support/EngineTest.h"

#include <clocale>

namespace {

using LocaleTest = EngineTest;

TEST_F(LocaleTest, NumbersKeepTheirPointWhereTheUserWritesAComma)
{
    // Compiled here, because a machine may have no locale installed but "C".
    ASSERT_EQ(std::system(fmt::format("localedef -i de_DE -f ISO-8859-1 '{}/de_DE'", userFolder).c_str()), 0);
    // The C library looks for compiled locales here, so this must be set before the locale is
    // constructed by name.
    setenv("LOCPATH", userFolder.c_str(), 1);
    setenv("LANG", "de_DE", 1);
    std::locale::global(std::locale("de_DE"));
    // Without the comma in effect, the checks below would pass and prove nothing.
    ASSERT_EQ(std::to_string(0.5), "0,500000");
    EXPECT_EQ(VRXApplication::systemLanguage(), "de");

    const JsonValue tree = JsonCodec::jsonDecode(R"({"number": 1234.5, "text": "2.5", "comma": "2,5"})");
    EXPECT_EQ(JsonCodec::jsonEncode(tree), R"({"number":1234.5,"text":"2.5","comma":"2,5"})");
    EXPECT_EQ(DictHelper::GetFloatValue(tree.get<JsonDict>(), "text", 0), 2.5f);
    // A comma is no decimal sign even here, so the fallback is returned and not 2 or 2.5.
    EXPECT_EQ(DictHelper::GetFloatValue(tree.get<JsonDict>(), "comma", -1), -1);

    SecurePlayerPrefs::SetFloat("fuel", 1234.5f);
    const std::string stored = LocalPlayerPrefs::GetString(SecurePlayerPrefs::HashString("fuel"));
    EXPECT_EQ(SecurePlayerPrefs::DecryptPlayerPrefsValue(stored), "1234.5");
    EXPECT_EQ(SecurePlayerPrefs::GetFloat("fuel", 0), 1234.5f);

    load("objects: [{name: a, at: [0.25, 0, 0]}]");
    EXPECT_EQ(at("a").position().x, 0.25f);
    std::locale::global(std::locale::classic());
}

} // namespace
