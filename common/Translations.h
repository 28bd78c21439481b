#pragma once
// The program's texts in the user's language. The English texts are the
// source texts and need no translation; other languages come from the
// translations built into the program (":/translations/corvantis_de.qm"),
// together with Qt's own for the texts of its standard dialogs and buttons.

#include <QLocale>
#include <QProcessEnvironment>
#include <QStringList>

class QCoreApplication;

// The languages that the user asks messages in, first choice first, as
// gettext reads them from `environment`: the locale of messages is the first
// of LC_ALL, LC_MESSAGES and LANG that is set and not empty; when it is the
// C locale (unset, "C", "POSIX", "C.UTF-8") the answer is {"C"} and LANGUAGE
// is not looked at; otherwise the colon-separated list of LANGUAGE when it
// names any, else that locale alone. Names come without their encoding and
// modifier ("de_DE.UTF-8@euro" gives "de_DE").
QStringList MessageLanguages(const QProcessEnvironment& environment);

// Installs into `app`, which owns them, the translations for the first of
// `languages` that is English, the C locale or has a translation (names that
// are no language are passed over). True when the program's texts are
// translated; false for English and for languages without a translation,
// whose users get the English texts.
bool InstallTranslations(QCoreApplication& app, const QStringList& languages);

// The same for the languages of `locale` (QLocale::uiLanguages).
bool InstallTranslations(QCoreApplication& app, const QLocale& locale);

// The same for the user's languages: those of MessageLanguages for the
// process's environment (the system's user interface languages on Windows).
bool InstallTranslations(QCoreApplication& app);
