// The languages of messages as gettext reads them from the environment.

#include "support/QtPrinters.h"
#include "common/Translations.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// LC_ALL goes before LC_MESSAGES, and that before LANG; an empty one counts as not set. LANGUAGE
// then replaces the result with its own list, except where the result is C or POSIX. The codeset
// and the modifier are dropped: "sr_RS.UTF-8@latin" gives "sr_RS". Empty entries of LANGUAGE are
// skipped, so ":pt_BR::de:" gives two languages.
TEST(TranslationsTest, MessageLanguagesFollowTheRulesOfGettext)
{
    using TVariables = std::vector<std::pair<const char*, const char*>>;
    const struct {
        TVariables variables;
        QStringList languages;
    } cases[] = {
        {{}, {QStringLiteral("C")}},
        {{{"LANG", "de_DE.UTF-8"}}, {QStringLiteral("de_DE")}},
        {{{"LANG", "sr_RS.UTF-8@latin"}}, {QStringLiteral("sr_RS")}},
        {{{"LANGUAGE", "de:en"}, {"LC_ALL", "C"}}, {QStringLiteral("C")}},
        {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}}, {QStringLiteral("C")}},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, {QStringLiteral("C")}},
        {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "C"}}, {QStringLiteral("de_DE")}},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, {QStringLiteral("fr_FR")}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_AT.UTF-8"}, {"LANG", "fr_FR"}}, {QStringLiteral("de_AT")}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de:fr"}}, {QStringLiteral("de"), QStringLiteral("fr")}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", ":pt_BR::de:"}}, {QStringLiteral("pt_BR"), QStringLiteral("de")}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", ""}}, {QStringLiteral("fr_FR")}},
    };
    for (const auto& c : cases) {
        // Starts empty for each row, so neither the variables of the process that runs the tests
        // nor those of an earlier row can change the answer.
        QProcessEnvironment environment;
        for (const auto& [name, value] : c.variables)
            environment.insert(QString::fromLatin1(name), QString::fromUtf8(value));
        EXPECT_EQ(MessageLanguages(environment), c.languages) << environment.toStringList().join(u' ').toStdString();
    }
}
