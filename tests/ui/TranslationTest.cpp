// The windows in German once the German translation is installed; English,
// the texts as written, needs none.

#include "common/Translations.h"
#include "engine/FailureReasons.h"
#include "ui/EncodingSettingsDialog.h"
#include "ui/ConversionSummary.h"
#include "ui/ElidedLabel.h"
#include "ui/MainForm.h"
#include "ui/Progress.h"
#include "ui/UiTestSupport.h"
#include "ui/WidgetHelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

// Checks window and message texts first without a translation, then with the German one installed
// in the application. Qt Test runs the slots in the order they are declared, and they share the
// translators of qApp. That order matters: englishNeedsNoTranslation needs the untouched state,
// mainWindowInGerman installs German, and otherWindowsInGerman installs nothing itself and relies
// on the slot before it.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void englishNeedsNoTranslation();
    void mainWindowInGerman();
    void otherWindowsInGerman();

private:
    // A member, so that the settings point at a fresh temporary folder before the first slot runs
    // and until the test object goes.
    TIsolatedSettings FSettings;
};

void TranslationTest::englishNeedsNoTranslation()
{
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()})
        QVERIFY(!InstallTranslations(*qApp, locale));
    // Shows that the refused installs left the text as written in the source.
    QCOMPARE(FailureReason::SourceMissing().Text, QStringLiteral("The file does not exist."));
}

// Runs after the English test: the translation stays installed from here on.
void TranslationTest::mainWindowInGerman()
{
    // A failed QVERIFY leaves the slot here; the next slot still runs, but then without German
    // texts.
    QVERIFY(InstallTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)));
    // Built only after the install, because tr() looks a text up at the moment it is called.
    const TMainForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Corvantis"));
    QCOMPARE(StripMnemonics(Control<QPushButton>(form, "btnConvert")->text()),
             QStringLiteral("In MP3 umwandeln"));
    QCOMPARE(StripMnemonics(Control<QLabel>(form, "lblFilesToConvert")->text()),
             QStringLiteral("Umzuwandelnde Dateien:"));
    QCOMPARE(StripMnemonics(Control<QPushButton>(form, "btnAddFiles")->text()), QStringLiteral("Hinzufügen..."));
    QCOMPARE(StripMnemonics(Control<QPushButton>(form, "btnAddFolder")->text()),
             QStringLiteral("Ordner hinzufügen..."));
    QCOMPARE(StripMnemonics(Control<QGroupBox>(form, "gbOutputFolder")->title()), QStringLiteral("Ausgabeordner"));
    QCOMPARE(StripMnemonics(Control<QRadioButton>(form, "rbSameFolder")->text()), QStringLiteral("Quellordner"));
    QCOMPARE(StripMnemonics(Control<QLabel>(form, "lblDropFilesTip")->text()),
             QStringLiteral("Sie können Dateien einfach hierher ziehen"));
    const QAbstractItemModel& header = *form.FileList().model();
    QCOMPARE(header.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(header.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ordner"));
    // The line under the list, for one file and for more; the folder as typed.
    QCOMPARE(Control<TElidedLabel>(form, "lblSummary")->FullText(),
             QStringLiteral("0 Dateien · 320 kbit/s konstant · gründlich · neben jeder Quelldatei"));
    // Bitrate is left alone, since the summary of memVBR reads only the quality. One file takes
    // the singular "1 Datei", and with sameFolder false the folder appears as "nach /m/".
    TEncodingSettings encoding;
    encoding.Mode = memVBR;
    encoding.Quality = 2;
    encoding.BestAlgorithms = false;
    QCOMPARE(ConversionSummaryText(1, encoding, false, QStringLiteral("/m/")),
             QStringLiteral("1 Datei · variabel, Qualität 2 · schnell · nach /m/"));
}

void TranslationTest::otherWindowsInGerman()
{
    const TMP3EncodingSettingsForm settings;
    QCOMPARE(settings.windowTitle(), QStringLiteral("MP3-Kodiereinstellungen"));
    QCOMPARE(StripMnemonics(Control<QPushButton>(settings, "btnCancel")->text()), QStringLiteral("Abbrechen"));
    QCOMPARE(CurrentFileCaption(QStringLiteral("Lied.flac"), 3, 12), QStringLiteral("Lied.flac (3 von 12):"));
    // The channel count is filled in as a figure, while the limit "acht" is part of the sentence.
    QCOMPARE(FailureReason::TooManyChannels(10).Text,
             QStringLiteral("Die Datei hat 10 Kanäle; höchstens acht können auf Stereo heruntergemischt werden."));
}

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
