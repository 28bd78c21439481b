#pragma once
// The program's texts in the user's language. The English texts are the
// source texts and need no translation; other languages come from the
// translations built into the program (":/translations/corvantis_de.qm"),
// together with Qt's own for the texts of its standard dialogs and buttons.

#include <QLocale>

class QCoreApplication;

// Installs into `app`, which owns them, the translations for the first of the
// locale's languages (QLocale::uiLanguages: LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG for the system locale) that is English or has a translation. True
// when the program's texts are translated; false for English and for
// languages without a translation, whose users get the English texts.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());
