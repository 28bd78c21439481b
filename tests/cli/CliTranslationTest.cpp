// corvantis-cli speaks the language of the user's locale: German where the
// locale says German, French and Spanish where it says those, English (the
// texts as written) where the program has no translation.

#include "support/QtPrinters.h"
#include "support/CliProcess.h"
#include "cli/CliOptions.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using TVariables = std::vector<std::pair<const char*, const char*>>;

// The test's own environment with no language set but `variables`.
QProcessEnvironment Locale(const TVariables& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All four variables can choose the language, so each is removed; otherwise a developer's own
    // LC_ALL would override the LANG of a case such as KGerman. The rest of the environment stays
    // as it is for the program.
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : variables)
        environment.insert(QString::fromLatin1(name), QString::fromUtf8(value));
    return environment;
}

const TVariables KGerman{{"LANG", "de_DE.UTF-8"}};
const TVariables KEnglish{{"LANG", "C"}};

}  // namespace

TEST(CliTranslationTest, TheLocaleChoosesTheLanguage)
{
    const struct {
        TVariables variables;
        bool german;
    } cases[] = {
        {KGerman, true},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "C"}}, true},
        {{{"LC_MESSAGES", "de_AT.UTF-8"}}, true},
        {{{"LANG", "de_CH.UTF-8"}, {"LC_ALL", "C.UTF-8"}}, false},  // LC_ALL decides
        {KEnglish, false},
        {{}, false},
        {{{"LANG", "en_GB.UTF-8"}}, false},
        {{{"LANG", "cy_GB.UTF-8"}}, false},  // no Welsh translation: English
        {{{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, false},  // English first among the user's languages
        // LANGUAGE counts only where the locale is not the C locale, as in gettext.
        {{{"LANGUAGE", "de:en"}, {"LC_ALL", "C"}}, false},
        {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}}, false},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, false},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, false},
        {{{"LANGUAGE", "de"}}, false},  // no locale at all is the C locale
        {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "C"}}, true},
        {{{"LANG", "cy_GB.UTF-8"}, {"LANGUAGE", "de:cy"}}, true},
        {{{"LANG", "cy_GB.UTF-8"}, {"LANGUAGE", "cy:de"}}, true},  // no Welsh: the next one
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, true},      // empty is not set
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE.UTF-8"}}, true},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "C"}}, true},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli({QStringLiteral("--help")}, Locale(c.variables));
        ASSERT_EQ(run.exitCode, 0);
        const QString first = run.out.section(u'\n', 0, 0);
        if (c.german)
            EXPECT_EQ(first, QStringLiteral("Aufruf: corvantis-cli [Optionen] DATEI|ORDNER..."));
        else
            EXPECT_EQ(run.out, CliHelpText()) << first.toStdString();  // English, word for word
    }
}

// The other built-in languages by their locales, territory or not.
TEST(CliTranslationTest, TheLocaleChoosesFrenchAndSpanish)
{
    const struct {
        TVariables variables;
        const char* firstLine;
    } cases[] = {
        {{{"LANG", "fr_FR.UTF-8"}}, "Utilisation\u00a0: corvantis-cli [options] FICHIER|DOSSIER..."},
        {{{"LC_MESSAGES", "fr_CA.UTF-8"}}, "Utilisation\u00a0: corvantis-cli [options] FICHIER|DOSSIER..."},
        {{{"LANG", "es_ES.UTF-8"}}, "Uso: corvantis-cli [opciones] ARCHIVO|CARPETA..."},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es_MX:de"}}, "Uso: corvantis-cli [opciones] ARCHIVO|CARPETA..."},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli({QStringLiteral("--help")}, Locale(c.variables));
        ASSERT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out.section(u'\n', 0, 0), QString::fromUtf8(c.firstLine));
    }
}

TEST(CliTranslationTest, ReasonsSummariesAndUsageErrorsInGerman)
{
    QTemporaryDir work;
    // Nothing is created under this name in the fresh folder, so the conversion has to fail, and a
    // single path gives a known reason and a summary of 0 out of 1.
    const QString missing = QDir::toNativeSeparators(work.filePath(QStringLiteral("gone.wav")));

    const CliRun german = RunCli({missing}, Locale(KGerman));
    EXPECT_EQ(german.exitCode, 1);
    EXPECT_EQ(german.out, QStringLiteral("fehlgeschlagen: %1: Die Datei existiert nicht.\n"
                                         "0 von 1 Datei umgewandelt, 1 fehlgeschlagen.\n")
                              .arg(missing));

    const CliRun english = RunCli({missing}, Locale(KEnglish));
    EXPECT_EQ(english.exitCode, 1);
    EXPECT_EQ(english.out, QStringLiteral("failed: %1: The file does not exist.\n"
                                          "0 of 1 file converted, 1 failed.\n")
                               .arg(missing));

    // 12 lies outside 0 to 9, so this is a usage error: exit code 2 and text on standard error,
    // whereas a file that fails gives 1 and is reported on standard output.
    const CliRun usage = RunCli({QStringLiteral("--vbr"), QStringLiteral("12"), missing}, Locale(KGerman));
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.err,
              QStringLiteral("corvantis-cli: --vbr erwartet eine Qualität von 0 (beste) bis 9, nicht „12“\n"
                             "„corvantis-cli --help“ gibt weitere Informationen.\n"));
}
