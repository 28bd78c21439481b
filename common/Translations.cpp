#include "common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace {

// Loads the translation `name`_<language> for `language` from `folder`; on
// success the translator is handed to `app`.
bool Install(QCoreApplication& app, const QLocale& language, const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(language, name, QStringLiteral("_"), folder))
        return false;
    translator->setParent(&app);
    return QCoreApplication::installTranslator(translator.release());
}

// The locale name without ".encoding" and "@modifier".
QString WithoutEncoding(const QString& locale)
{
    const qsizetype cut = locale.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    return cut < 0 ? locale : locale.left(cut);
}

bool IsCLocale(const QString& name)
{
    const QString bare = WithoutEncoding(name);
    return bare.isEmpty() || bare == QStringLiteral("C") || bare == QStringLiteral("POSIX");
}

}  // namespace

QStringList MessageLanguages(const QProcessEnvironment& environment)
{
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(variable));
        if (!locale.isEmpty())
            break;
    }
    if (IsCLocale(locale))
        return {QStringLiteral("C")};
    QStringList languages;
    for (const QString& entry : environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts))
        languages += WithoutEncoding(entry);
    if (languages.isEmpty())
        languages += WithoutEncoding(locale);
    return languages;
}

bool InstallTranslations(QCoreApplication& app, const QStringList& languages)
{
    // QTranslator::load(locale, ...) would pass over a leading English, the
    // language of the source texts, and take a later language instead.
    for (const QString& name : languages) {
        if (IsCLocale(name))
            return false;
        const QLocale language(name);
        if (language.language() == QLocale::C)
            continue;  // not a language
        if (language.language() == QLocale::English)
            return false;
        if (Install(app, language, QStringLiteral("corvantis"), QStringLiteral(":/translations"))) {
            // Qt's own texts (the buttons of message boxes, the file dialog),
            // where the system has them.
            Install(app, language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return true;
        }
    }
    return false;
}

bool InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    return InstallTranslations(app, locale.uiLanguages());
}

bool InstallTranslations(QCoreApplication& app)
{
#ifdef _WIN32
    return InstallTranslations(app, QLocale::system());
#else
    return InstallTranslations(app, MessageLanguages(QProcessEnvironment::systemEnvironment()));
#endif
}
