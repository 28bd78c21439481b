#include "common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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

}  // namespace

bool InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    // QTranslator::load(locale, ...) would pass over a leading English, the
    // language of the source texts, and take a later language instead.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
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
