// The encoding settings dialog: what it shows for stored values, what OK makes
// of the user's choices, that Cancel, Esc and the close box change nothing,
// the number of files converted at once, the keyboard order, and that its
// layout holds its texts.

#include "ui/EncodingSettingsDialog.h"
#include "ui/WidgetHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Casts the number to the enum without a check, so that a row can pass modes such as 7 or 255, for
// which the dialog has no button.
TEncodingSettings Settings(int mode, std::int32_t bitrate, std::int32_t quality, bool best)
{
    return {static_cast<TMP3EncodingMode>(mode), bitrate, quality, best};
}

// Packs the four encoding values into one text, so that a data row can state its result as a
// string and a failed comparison shows all of them together. The mode is printed as its number:
// memAuto is 0, memCBR 1 and memVBR 2.
QString Describe(const TEncodingSettings& settings)
{
    return QStringLiteral("mode %1, bitrate %2, quality %3, best %4")
        .arg(int(settings.Mode))
        .arg(settings.Bitrate)
        .arg(settings.Quality)
        .arg(settings.BestAlgorithms ? "on" : "off");
}

// An index of -1 reads as "nothing", so a list without a choice differs from one with an item
// chosen. The pointer must not be null; Observe checks that before it calls this.
QString DescribeList(const QComboBox* list)
{
    const QString choice = list->currentIndex() < 0 ? QStringLiteral("nothing") : list->currentText();
    return list->isEnabled() ? choice : choice + QStringLiteral(" (disabled)");
}

// What the user sees: the checked mode, both lists and the check box.
QString Observe(const QWidget& form)
{
    // Stays if none of the three buttons is checked, which is what a stored mode such as 7 must
    // lead to.
    QString mode = QStringLiteral("no mode");
    for (const char* name : {"rbAuto", "rbCBR", "rbVBR"}) {
        const auto* const button = form.findChild<QRadioButton*>(QLatin1String(name));
        if (button && button->isChecked())
            mode = QLatin1String(name);
    }
    const auto* const bitrate = form.findChild<QComboBox*>(QStringLiteral("cmbBitrate"));
    const auto* const quality = form.findChild<QComboBox*>(QStringLiteral("cmbQuality"));
    const auto* const best = form.findChild<QCheckBox*>(QStringLiteral("chkBestAlgorithms"));
    // A renamed or missing control ends as a readable mismatch in the caller's comparison, not as
    // a crash on a null pointer.
    if (!bitrate || !quality || !best)
        return QStringLiteral("controls missing");
    return QStringList{mode, DescribeList(bitrate), DescribeList(quality),
                       best->isChecked() ? QStringLiteral("best on") : QStringLiteral("best off")}
        .join(QStringLiteral("; "));
}

// Does one user action: "click <button>" or "choose <list> <item text>".
// Disabled controls refuse, as they do for the user. Returns why it failed.
QString Act(QWidget& form, const QString& step)
{
    // The step is cut at its spaces: "choose cmbBitrate 192 kbit/s" gives the verb "choose" and
    // the name "cmbBitrate". Object names in a step can therefore hold no space.
    const QString verb = step.section(u' ', 0, 0);
    const QString name = step.section(u' ', 1, 1);
    if (verb == QLatin1String("click")) {
        auto* const button = form.findChild<QAbstractButton*>(name);
        // click() on a disabled button silently does nothing, so without this check a step that
        // had no effect would count as done.
        if (!button || !button->isEnabled())
            return step + QStringLiteral(": no enabled button");
        button->click();
        return {};
    }
    if (verb == QLatin1String("choose")) {
        auto* const list = form.findChild<QComboBox*>(name);
        // setCurrentIndex works on a disabled list too, so the refusal a user would meet has to be
        // made here.
        if (!list || !list->isEnabled())
            return step + QStringLiteral(": no enabled list");
        // Takes everything from the third field on, since item texts hold spaces themselves: "192
        // kbit/s" or "0 (Highest)". The match is exact, so "1" cannot pick another item that
        // merely contains a 1.
        const int index = list->findText(step.section(u' ', 2), Qt::MatchExactly);
        if (index < 0)
            return step + QStringLiteral(": no such item");
        list->setCurrentIndex(index);
        return {};
    }
    return step + QStringLiteral(": unknown step");
}

// Stops at the first step that fails, because the later ones may rely on it, as when a click on a
// mode enables the list that is chosen from next. No steps at all count as success.
QString ActAll(QWidget& form, const QStringList& steps)
{
    for (const QString& step : steps) {
        const QString failure = Act(form, step);
        if (!failure.isEmpty())
            return failure;
    }
    return {};
}

// Gives a text even when nothing has the focus, so that keyboardOrder can list it among the
// visited names instead of using a null pointer.
QString FocusName()
{
    const QWidget* const focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(no focus)");
}

// Finds the dialog from outside, since ShowEncodingSettings does not hand it to its caller. A
// dialog with a parent is still a top-level widget, so the one opened in enterConfirms is found as
// well. Hidden forms are passed over.
TMP3EncodingSettingsForm* OpenForm()
{
    for (QWidget* const widget : QApplication::topLevelWidgets()) {
        auto* const form = qobject_cast<TMP3EncodingSettingsForm*>(widget);
        if (form && form->isVisible())
            return form;
    }
    return nullptr;
}

// Runs `act` on the dialog once ShowEncodingSettings has opened it. A dialog
// that `act` leaves open is cancelled so that the test cannot hang; `failure`
// then says so.
void WhenFormOpens(QString& failure, std::function<QString(TMP3EncodingSettingsForm&)> act)
{
    // Call this before the dialog is shown: showing it blocks the test, and the timer fires from
    // the event loop that runs meanwhile. `failure`, and whatever `act` holds by reference, must
    // live until then, which locals of the test do as it waits in Show().
    QTimer::singleShot(0, [&failure, act = std::move(act)] {
        TMP3EncodingSettingsForm* const form = OpenForm();
        if (!form) {
            failure = QStringLiteral("the dialog did not open");
            return;
        }
        // Overwrites what an earlier use left behind, so a test may pass the same string for two
        // openings in a row.
        failure = act(*form);
        // Confirming and cancelling both hide the dialog at once, so a form still visible here got
        // neither from `act`.
        if (form->isVisible()) {
            form->reject();
            // A message from `act` is kept, because a failed step is usually the reason why the
            // dialog stayed open.
            if (failure.isEmpty())
                failure = QStringLiteral("the dialog stayed open");
        }
    });
}

// Stands in for the caller's variables: OK changes these members in place, and the tests read them
// afterwards. Tests fill it by position, so the order of the members matters; the defaults of the
// last two let most rows give the encoding values alone.
struct TShownSettings {
    TMP3EncodingMode Mode;
    std::int32_t Bitrate;
    std::int32_t Quality;
    bool BestAlgorithms;
    std::int32_t Jobs = 0;
    bool SplitLongFiles = true;

    // Returns true for OK and false for each way of closing without it. It does not return while
    // the dialog is open, so WhenFormOpens has to come first.
    bool Show(QWidget* parent = nullptr)
    {
        return ShowEncodingSettings(Mode, Bitrate, Quality, BestAlgorithms, Jobs, SplitLongFiles, parent);
    }
    // Leaves out Jobs and SplitLongFiles, which their own tests compare directly.
    TEncodingSettings Values() const { return {Mode, Bitrate, Quality, BestAlgorithms}; }
};

}  // namespace

// Qt Test runs a slot once for each row of the slot of the same name ending in _data. Tests of the
// widgets alone build the form and fill it with LoadValues; tests of what comes back to the caller
// go through TShownSettings::Show, with WhenFormOpens playing the user.
class MP3EncodingSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void listsOfferTheirItems();
    void toolTipsSayWhatTheChoicesMean();
    void opensWithStoredValues_data();
    void opensWithStoredValues();
    void disabledListsLookLikeTheDialog();
    void okTakesTheChoice_data();
    void okTakesTheChoice();
    void autoKeepsBitrateAndQualityForNextOpening();
    void filesAtOnceOffersItsChoices();
    void filesAtOnce_data();
    void filesAtOnce();
    void everyCoreForLongFiles_data();
    void everyCoreForLongFiles();
    void enterConfirms();
    void closingWithoutOkChangesNothing_data();
    void closingWithoutOkChangesNothing();
    void replayGainChoice();
    void keyboardOrder_data();
    void keyboardOrder();
    void arrowKeysChooseTheMode();
    void layoutHoldsItsTexts_data();
    void layoutHoldsItsTexts();

private:
    // Read while the test object is built, which QTEST_MAIN does after the application exists. A
    // static object would be built before that.
    const QFont FOriginalFont = QApplication::font();
};

// Qt Test calls this after every test function and every data row, also after a failed one, so the
// font that layoutHoldsItsTexts sets cannot change the sizes in a later test.
void MP3EncodingSettingsTest::cleanup()
{
    QApplication::setFont(FOriginalFont);
}

// The exact texts matter beyond this test, since the steps in okTakesTheChoice_data pick items by
// them.
void MP3EncodingSettingsTest::listsOfferTheirItems()
{
    const TMP3EncodingSettingsForm form;
    const auto* const bitrate = form.findChild<QComboBox*>(QStringLiteral("cmbBitrate"));
    const auto* const quality = form.findChild<QComboBox*>(QStringLiteral("cmbQuality"));
    // A failed QVERIFY returns from the test, so the pointers can be used below without further
    // checks.
    QVERIFY(bitrate && quality);

    QStringList bitrateItems;
    for (int i = 0; i < bitrate->count(); ++i)
        bitrateItems << bitrate->itemText(i);
    QStringList qualityItems;
    for (int i = 0; i < quality->count(); ++i)
        qualityItems << quality->itemText(i);

    // Whole lists are compared, so a missing, added or moved item fails as well as a changed text.
    QCOMPARE(bitrateItems, QStringList({"32 kbit/s", "40 kbit/s", "48 kbit/s", "56 kbit/s", "64 kbit/s", "80 kbit/s",
                                        "96 kbit/s", "112 kbit/s", "128 kbit/s", "160 kbit/s", "192 kbit/s",
                                        "224 kbit/s", "256 kbit/s", "320 kbit/s"}));
    QCOMPARE(qualityItems,
             QStringList({"0 (Highest)", "1", "2", "3", "4", "5", "6", "7", "8", "9 (Lowest)"}));
    // Before values are loaded neither list has a choice.
    QCOMPARE(bitrate->currentIndex(), -1);
    QCOMPARE(quality->currentIndex(), -1);
}

// The last column is the text Observe gives. A known mode enables only the list it uses, while the
// other list still shows its stored value: "cbr" with 192 and 4 reads "192 kbit/s; 4 (disabled)".
void MP3EncodingSettingsTest::opensWithStoredValues_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("best");
    QTest::addColumn<QString>("shown");

    QTest::newRow("defaults") << int(memAuto) << 320 << 0 << true
                              << "rbAuto; 320 kbit/s (disabled); 0 (Highest) (disabled); best on";
    QTest::newRow("cbr") << int(memCBR) << 192 << 4 << false << "rbCBR; 192 kbit/s; 4 (disabled); best off";
    QTest::newRow("vbr") << int(memVBR) << 32 << 9 << true << "rbVBR; 32 kbit/s (disabled); 9 (Lowest); best on";
    // A mode without a button leaves all three unchecked and both lists enabled.
    QTest::newRow("mode unknown") << 7 << 128 << 5 << false << "no mode; 128 kbit/s; 5; best off";
    QTest::newRow("mode 255") << 255 << 40 << 1 << true << "no mode; 40 kbit/s; 1; best on";
    // 100 is not among the items, so the list shows no choice rather than a neighbour such as 96
    // or 112.
    QTest::newRow("bitrate not offered") << int(memCBR) << 100 << 3 << true << "rbCBR; nothing; 3 (disabled); best on";
    QTest::newRow("bitrate 0") << int(memCBR) << 0 << 3 << true << "rbCBR; nothing; 3 (disabled); best on";
    // 10 and, in the next row, -1 lie just outside the offered range of 0 to 9.
    QTest::newRow("quality above 9") << int(memVBR) << 320 << 10 << true
                                     << "rbVBR; 320 kbit/s (disabled); nothing; best on";
    QTest::newRow("quality below 0") << int(memVBR) << 320 << -1 << true
                                     << "rbVBR; 320 kbit/s (disabled); nothing; best on";
}

void MP3EncodingSettingsTest::opensWithStoredValues()
{
    QFETCH(int, mode);
    QFETCH(int, bitrate);
    QFETCH(int, quality);
    QFETCH(bool, best);
    QFETCH(QString, shown);

    TMP3EncodingSettingsForm form;
    form.LoadValues(Settings(mode, bitrate, quality, best));
    QCOMPARE(Observe(form), shown);

    // Loading again over other values shows the new ones only.
    TMP3EncodingSettingsForm reused;
    // The first load sets values that the second must fully replace: in the row "mode unknown" the
    // checked rbCBR has to become unchecked, and in "bitrate not offered" the 64 kbit/s has to
    // give way to no choice. The check box starts out reversed for the same reason.
    reused.LoadValues(Settings(memCBR, 64, 2, !best));
    reused.LoadValues(Settings(mode, bitrate, quality, best));
    QCOMPARE(Observe(reused), shown);
}

// A list that the mode does not use takes the window's colour as its background, an enabled one
// the normal colour of input fields.
void MP3EncodingSettingsTest::disabledListsLookLikeTheDialog()
{
    TMP3EncodingSettingsForm form;
    form.LoadValues(Settings(memCBR, 192, 4, true));
    const auto* const bitrate = form.findChild<QComboBox*>(QStringLiteral("cmbBitrate"));
    const auto* const quality = form.findChild<QComboBox*>(QStringLiteral("cmbQuality"));
    QVERIFY(bitrate && quality);
    const QPalette application = QApplication::palette();
    QCOMPARE(bitrate->palette().color(QPalette::Base), application.color(QPalette::Base));
    QCOMPARE(quality->palette().color(QPalette::Base), application.color(QPalette::Window));

    // The colours have to follow a click as well as a load, so the mode is switched and both lists
    // are expected to swap.
    QCOMPARE(Act(form, QStringLiteral("click rbVBR")), QString());
    QCOMPARE(bitrate->palette().color(QPalette::Base), application.color(QPalette::Window));
    QCOMPARE(quality->palette().color(QPalette::Base), application.color(QPalette::Base));
}

// Each row gives the stored values, the steps taken before OK and the text Describe must give
// afterwards. The rule they test is that OK takes a bitrate only in CBR mode and a quality only in
// VBR mode; otherwise the stored number stays.
void MP3EncodingSettingsTest::okTakesTheChoice_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("best");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("result");

    QTest::newRow("nothing changed") << int(memVBR) << 256 << 6 << false << QStringList{}
                                     << "mode 2, bitrate 256, quality 6, best off";
    QTest::newRow("cbr 192 keeps quality")
        << int(memAuto) << 320 << 0 << true << QStringList{"click rbCBR", "choose cmbBitrate 192 kbit/s"}
        << "mode 1, bitrate 192, quality 0, best on";
    QTest::newRow("vbr 4 keeps bitrate")
        << int(memAuto) << 320 << 0 << true << QStringList{"click rbVBR", "choose cmbQuality 4"}
        << "mode 2, bitrate 320, quality 4, best on";
    // The order of the steps is forced, because a list can be chosen from only while its mode is
    // on. 256 is picked under CBR and 1 under VBR, then Auto drops both, so the stored 128 and 5
    // come back.
    QTest::newRow("auto ignores both lists")
        << int(memCBR) << 128 << 5 << false
        << QStringList{"choose cmbBitrate 256 kbit/s", "click rbVBR", "choose cmbQuality 1", "click rbAuto"}
        << "mode 0, bitrate 128, quality 5, best off";
    // The quality 2 is picked while VBR is still on. The later change to CBR discards it, so 5
    // stays and only the bitrate becomes 64.
    QTest::newRow("cbr ignores the quality list")
        << int(memVBR) << 96 << 5 << true
        << QStringList{"choose cmbQuality 2", "click rbCBR", "choose cmbBitrate 64 kbit/s"}
        << "mode 1, bitrate 64, quality 5, best on";
    QTest::newRow("vbr ignores the bitrate list")
        << int(memCBR) << 96 << 5 << true
        << QStringList{"choose cmbBitrate 320 kbit/s", "click rbVBR", "choose cmbQuality 0 (Highest)"}
        << "mode 2, bitrate 96, quality 0, best on";
    QTest::newRow("check box alone") << int(memCBR) << 160 << 3 << true << QStringList{"click chkBestAlgorithms"}
                                     << "mode 1, bitrate 160, quality 3, best off";

    // A mode of no button: OK keeps it, and whatever the lists say with it,
    // but still takes the check box.
    QTest::newRow("mode unknown")
        << 7 << 192 << 3 << true
        << QStringList{"choose cmbBitrate 64 kbit/s", "choose cmbQuality 8", "click chkBestAlgorithms"}
        << "mode 7, bitrate 192, quality 3, best off";
    QTest::newRow("mode unknown, then cbr") << 7 << 192 << 3 << false << QStringList{"click rbCBR"}
                                            << "mode 1, bitrate 192, quality 3, best off";

    // Values the lists do not offer stay as they are until the user picks an item.
    QTest::newRow("cbr with bitrate not offered") << int(memCBR) << 100 << 3 << true << QStringList{}
                                                  << "mode 1, bitrate 100, quality 3, best on";
    // The click enables a list with no choice in it, and OK must then return the stored 100, not a
    // value made from the missing choice.
    QTest::newRow("to cbr with bitrate not offered") << int(memAuto) << 100 << 3 << true << QStringList{"click rbCBR"}
                                                     << "mode 1, bitrate 100, quality 3, best on";
    QTest::newRow("bitrate not offered, then picked")
        << int(memCBR) << 100 << 3 << true << QStringList{"choose cmbBitrate 320 kbit/s"}
        << "mode 1, bitrate 320, quality 3, best on";
    // 12 has no item, so the list's index is -1; the expected 12 shows that the stored number is
    // returned and not that index.
    QTest::newRow("vbr with quality not offered") << int(memVBR) << 320 << 12 << true << QStringList{}
                                                  << "mode 2, bitrate 320, quality 12, best on";
    QTest::newRow("to vbr with quality -1") << int(memCBR) << 320 << -1 << false << QStringList{"click rbVBR"}
                                            << "mode 2, bitrate 320, quality -1, best off";
    QTest::newRow("quality not offered, then picked")
        << int(memVBR) << 320 << 12 << true << QStringList{"choose cmbQuality 9 (Lowest)"}
        << "mode 2, bitrate 320, quality 9, best on";

    // Every item stands for its own value.
    for (const int kbps : {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}) {
        // Must be spelled exactly as the list's item. Each row starts from 100, which is not
        // offered, so the expected bitrate can come only from the pick.
        const QString item = QStringLiteral("%1 kbit/s").arg(kbps);
        QTest::addRow("bitrate item %s", qPrintable(item))
            << int(memCBR) << 100 << 0 << true << QStringList{"choose cmbBitrate " + item}
            << QStringLiteral("mode 1, bitrate %1, quality 0, best on").arg(kbps);
    }
    const QStringList qualityItems{"0 (Highest)", "1", "2", "3", "4", "5", "6", "7", "8", "9 (Lowest)"};
    // The position in the list is the quality itself: "0 (Highest)" gives 0 and "9 (Lowest)" gives
    // 9. The stored -5 differs from all ten, so even quality 0 has to come from the pick.
    for (int quality = 0; quality < qualityItems.size(); ++quality) {
        QTest::addRow("quality item %s", qPrintable(qualityItems[quality]))
            << int(memVBR) << 320 << -5 << true << QStringList{"choose cmbQuality " + qualityItems[quality]}
            << QStringLiteral("mode 2, bitrate 320, quality %1, best on").arg(quality);
    }
}

void MP3EncodingSettingsTest::okTakesTheChoice()
{
    QFETCH(int, mode);
    QFETCH(int, bitrate);
    QFETCH(int, quality);
    QFETCH(bool, best);
    QFETCH(QStringList, steps);
    QFETCH(QString, result);

    // Jobs and SplitLongFiles keep their defaults here.
    TShownSettings values{static_cast<TMP3EncodingMode>(mode), bitrate, quality, best};
    QString failure;
    WhenFormOpens(failure, [&steps](TMP3EncodingSettingsForm& form) {
        const QString stepFailure = ActAll(form, steps);
        // OK is clicked only if all steps worked. Otherwise the step's message is returned, and
        // WhenFormOpens cancels the dialog that is still open.
        return stepFailure.isEmpty() ? Act(form, QStringLiteral("click btnOK")) : stepFailure;
    });
    // Kept in a variable so that `failure` is compared first: a step that went wrong is then
    // reported by name instead of as a dialog that was not confirmed.
    const bool confirmed = values.Show();
    QCOMPARE(failure, QString());
    QVERIFY(confirmed);
    QCOMPARE(Describe(values.Values()), result);
}

// Auto uses neither the bitrate nor the quality, but both must survive an OK in that mode, so that
// a later change to CBR or VBR finds the earlier numbers. The second opening works on the values
// the first one left.
void MP3EncodingSettingsTest::autoKeepsBitrateAndQualityForNextOpening()
{
    TShownSettings values{memCBR, 128, 5, false};
    QString failure;
    WhenFormOpens(failure, [](TMP3EncodingSettingsForm& form) {
        return ActAll(form, {QStringLiteral("click rbAuto"), QStringLiteral("click chkBestAlgorithms"),
                             QStringLiteral("click btnOK")});
    });
    QVERIFY(values.Show());
    QCOMPARE(failure, QString());
    QCOMPARE(Describe(values.Values()), QStringLiteral("mode 0, bitrate 128, quality 5, best on"));

    QString shown;
    WhenFormOpens(failure, [&shown](TMP3EncodingSettingsForm& form) {
        // Read before the click, while the dialog still shows what it was opened with.
        shown = Observe(form);
        return Act(form, QStringLiteral("click btnCancel"));
    });
    QVERIFY(!values.Show());
    QCOMPARE(failure, QString());
    QCOMPARE(shown, QStringLiteral("rbAuto; 128 kbit/s (disabled); 5 (disabled); best on"));
}

void MP3EncodingSettingsTest::filesAtOnceOffersItsChoices()
{
    const TMP3EncodingSettingsForm form;
    const auto* const label = form.findChild<QLabel*>(QStringLiteral("lblJobs"));
    const auto* const jobs = form.findChild<QSpinBox*>(QStringLiteral("cmbJobs"));
    QVERIFY(label && jobs);
    QCOMPARE(StripMnemonics(label->text()), QStringLiteral("Files converted at once:"));
    // The buddy is the control that receives the focus when the label's mnemonic is pressed.
    QCOMPARE(label->buddy(), jobs);
    // A spin box from "Automatic" (0, one per core) to 32, not a list of 33.
    QCOMPARE(jobs->minimum(), 0);
    QCOMPARE(jobs->maximum(), 32);
    // A spin box shows this text in place of its minimum, so the value 0 is never seen as "0".
    QCOMPARE(jobs->specialValueText(), QStringLiteral("Automatic"));
}

// What the list shows for a stored value, and what comes back: the item
// chosen with OK, the stored value with Cancel. The encoding values stay.
void MP3EncodingSettingsTest::filesAtOnce_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("choice");  // empty: none
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QTest::newRow("automatic kept") << 0 << "Automatic" << "" << "btnOK" << 0;
    QTest::newRow("automatic to one") << 0 << "Automatic" << "1" << "btnOK" << 1;
    QTest::newRow("four to thirty-two") << 4 << "4" << "32" << "btnOK" << 32;
    QTest::newRow("eight to automatic") << 8 << "8" << "Automatic" << "btnOK" << 0;
    // A spin box limits 40 to 32 by itself, so showing "Automatic" takes a check of the stored
    // number beforehand. Unlike a bitrate that is not offered, the stored number is not kept: OK
    // returns 0.
    QTest::newRow("above 32 shows automatic") << 40 << "Automatic" << "" << "btnOK" << 0;
    QTest::newRow("below 0 shows automatic") << -2 << "Automatic" << "" << "btnOK" << 0;
    // 16 is typed in and then dropped by Cancel, so the stored 4 comes back.
    QTest::newRow("cancel keeps the stored value") << 4 << "4" << "16" << "btnCancel" << 4;
}

void MP3EncodingSettingsTest::filesAtOnce()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(QString, choice);
    QFETCH(QString, button);
    QFETCH(int, result);

    TShownSettings values{memCBR, 192, 4, false, stored};
    QString failure;
    QString seen;
    WhenFormOpens(failure, [&](TMP3EncodingSettingsForm& form) {
        auto* const jobs = form.findChild<QSpinBox*>(QStringLiteral("cmbJobs"));
        // The text is read, not the value, because the rows tell "Automatic" from a number.
        seen = jobs->text();
        if (!choice.isEmpty()) {
            // Typed: 0 is "Automatic".
            jobs->selectAll();
            // The typed digits replace the selected text; without selectAll() they would be added
            // to the number already there.
            QTest::keyClicks(jobs, choice == "Automatic" ? QStringLiteral("0") : choice);
            // Turns the typed text into the value now, without waiting for Enter or a change of
            // focus.
            jobs->interpretText();
        }
        return Act(form, "click " + button);
    });
    // Show() runs the whole dialog inside this comparison; `failure`, `seen` and the values are
    // filled only once it has returned.
    QCOMPARE(values.Show(), button == "btnOK");
    QCOMPARE(failure, QString());
    QCOMPARE(seen, shown);
    QCOMPARE(values.Jobs, result);
    QCOMPARE(Describe(values.Values()), QStringLiteral("mode 1, bitrate 192, quality 4, best off"));
}

// The check box shows the stored choice; OK takes a click on it, Cancel not.
void MP3EncodingSettingsTest::everyCoreForLongFiles_data()
{
    // The box is clicked in every row, so OK must return the opposite of the stored choice and
    // Cancel the stored choice itself.
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("result");

    QTest::newRow("on, clicked, OK") << true << "btnOK" << false;
    QTest::newRow("off, clicked, OK") << false << "btnOK" << true;
    QTest::newRow("on, clicked, Cancel") << true << "btnCancel" << true;
}

void MP3EncodingSettingsTest::everyCoreForLongFiles()
{
    QFETCH(bool, stored);
    QFETCH(QString, button);
    QFETCH(bool, result);

    TShownSettings values{memAuto, 320, 0, true, 0, stored};
    QString failure;
    // Starts as the opposite of what is expected, so the comparison below can pass only if the
    // dialog was really read.
    bool shown = !stored;
    QString text;
    WhenFormOpens(failure, [&](TMP3EncodingSettingsForm& form) {
        const auto* const check = form.findChild<QCheckBox*>(QStringLiteral("chkSplitLongFiles"));
        if (!check)
            return QStringLiteral("no check box");
        shown = check->isChecked();
        text = check->text();
        return ActAll(form, {QStringLiteral("click chkSplitLongFiles"), "click " + button});
    });
    QCOMPARE(values.Show(), button == "btnOK");
    QCOMPARE(failure, QString());
    QCOMPARE(shown, stored);
    QCOMPARE(StripMnemonics(text), QStringLiteral("Use every core for long files"));
    QCOMPARE(values.SplitLongFiles, result);
    QCOMPARE(Describe(values.Values()), QStringLiteral("mode 0, bitrate 320, quality 0, best on"));
}

// Covers two things the other tests do not: Enter as a way to confirm, and that the dialog gets
// the caller's window as its parent.
void MP3EncodingSettingsTest::enterConfirms()
{
    QWidget owner;
    TShownSettings values{memAuto, 320, 0, true};
    bool ownedByCaller = false;
    QString failure;
    WhenFormOpens(failure, [&owner, &ownedByCaller](TMP3EncodingSettingsForm& form) {
        ownedByCaller = form.parentWidget() == &owner;
        const QString stepFailure =
            ActAll(form, {QStringLiteral("click rbCBR"), QStringLiteral("choose cmbBitrate 192 kbit/s")});
        auto* const bitrate = form.findChild<QComboBox*>(QStringLiteral("cmbBitrate"));
        // If only the list is missing, the returned text is empty and the dialog stays open, which
        // WhenFormOpens then reports.
        if (!stepFailure.isEmpty() || !bitrate)
            return stepFailure;
        // Enter in a list passes on to the dialog, whose default button is OK.
        QTest::keyClick(bitrate, Qt::Key_Return);
        // Spelled out because the lambda's return type is deduced, and all its returns must have
        // the same type.
        return QString();
    });
    QVERIFY(values.Show(&owner));
    QCOMPARE(failure, QString());
    QVERIFY(ownedByCaller);
    QCOMPARE(Describe(values.Values()), QStringLiteral("mode 1, bitrate 192, quality 0, best on"));
}

// The three ways end differently in the dialog but must look the same to the caller: Show()
// returns false and the values are untouched.
void MP3EncodingSettingsTest::closingWithoutOkChangesNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("close box") << "close";
}

void MP3EncodingSettingsTest::closingWithoutOkChangesNothing()
{
    QFETCH(QString, way);

    TShownSettings values{memCBR, 128, 5, false};
    QString failure;
    WhenFormOpens(failure, [&way](TMP3EncodingSettingsForm& form) {
        // Changes the quality to 7, the check box to on and the bitrate to 32 first, so that any
        // of them reaching the caller would show in the final comparison with 128, 5 and off.
        const QString stepFailure = ActAll(
            form, {QStringLiteral("click rbVBR"), QStringLiteral("choose cmbQuality 7"),
                   QStringLiteral("click chkBestAlgorithms"), QStringLiteral("click rbCBR"),
                   QStringLiteral("choose cmbBitrate 32 kbit/s")});
        if (!stepFailure.isEmpty())
            return stepFailure;
        if (way == QLatin1String("cancel"))
            return Act(form, QStringLiteral("click btnCancel"));
        // The key goes to the dialog itself, and QDialog rejects on Esc; close() below takes the
        // path of the window's close box.
        if (way == QLatin1String("escape"))
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            form.close();
        return QString();
    });
    QVERIFY(!values.Show());
    QCOMPARE(failure, QString());
    QCOMPARE(Describe(values.Values()), QStringLiteral("mode 1, bitrate 128, quality 5, best off"));
}

// Works on the form without opening it: LoadValues must select the item whose data is the stored
// mode, and ReadValues must return the mode of the item selected now.
void MP3EncodingSettingsTest::replayGainChoice()
{
    TMP3EncodingSettingsForm form;
    auto* const list = form.findChild<QComboBox*>(QStringLiteral("cmbReplayGain"));
    QVERIFY(list);
    QVERIFY(!list->toolTip().isEmpty());
    QCOMPARE(list->count(), 3);
    for (const TReplayGainMode mode : {rgKeep, rgNone, rgMeasure}) {
        TEncodingSettings settings;
        settings.ReplayGain = mode;
        form.LoadValues(settings);
        QCOMPARE(list->currentData().toInt(), int(mode));
        // Moves on to the next item and from the last back to the first: with three items, index 2
        // gives (2 + 1) % 3 = 0.
        list->setCurrentIndex((list->currentIndex() + 1) % list->count());
        // `settings` still holds the old mode, so a result that merely repeated the values passed
        // in would fail here.
        QCOMPARE(form.ReadValues(settings).ReplayGain, TReplayGainMode(list->currentData().toInt()));
    }
}

// Each order starts and ends with btnCancel, so a row covers one full round of the dialog and
// shows that Tab wraps from the last control to the first.
void MP3EncodingSettingsTest::keyboardOrder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("order");

    // Tab stops once in the mode group, on its checked button, and passes
    // over a disabled list; the arrow keys move within the group. The number
    // of files at once comes after the check box, every core for long files
    // after it, then what to do with an existing file, the name pattern and
    // ReplayGain.
    QTest::newRow("auto") << int(memAuto)
                          << QStringList{"btnCancel", "rbAuto", "chkBestAlgorithms", "cmbJobs", "chkSplitLongFiles",
                                         "cmbExistingFiles", "edNamePattern", "cmbReplayGain", "btnOK", "btnCancel"};
    QTest::newRow("cbr") << int(memCBR)
                         << QStringList{"btnCancel", "rbCBR", "cmbBitrate", "chkBestAlgorithms", "cmbJobs",
                                        "chkSplitLongFiles", "cmbExistingFiles", "edNamePattern", "cmbReplayGain", "btnOK",
                                        "btnCancel"};
    QTest::newRow("vbr") << int(memVBR)
                         << QStringList{"btnCancel", "rbVBR", "cmbQuality", "chkBestAlgorithms", "cmbJobs",
                                        "chkSplitLongFiles", "cmbExistingFiles", "edNamePattern", "cmbReplayGain", "btnOK",
                                        "btnCancel"};
    // With no button checked, Tab enters the mode group at its first button, and both lists are
    // stops because neither is disabled.
    QTest::newRow("no mode, both lists usable")
        << 7 << QStringList{"btnCancel", "rbAuto", "cmbBitrate", "cmbQuality", "chkBestAlgorithms", "cmbJobs",
                            "chkSplitLongFiles", "cmbExistingFiles", "edNamePattern", "cmbReplayGain", "btnOK", "btnCancel"};
}

void MP3EncodingSettingsTest::keyboardOrder()
{
    QFETCH(int, mode);
    QFETCH(QStringList, order);

    TMP3EncodingSettingsForm form;
    form.LoadValues(Settings(mode, 320, 0, true));
    form.show();
    form.activateWindow();
    // Only an active window has a focus widget, so the keys below would have nowhere to go before
    // this.
    QVERIFY(QTest::qWaitForWindowActive(&form));

    auto* const first = form.findChild<QWidget*>(order.first());
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);
    QStringList visited{FocusName()};
    // The expected length ends the loop even if Tab goes astray: the ten names of "auto" take nine
    // key presses. Losing the focus ends it early, as there is no widget left to send a key to,
    // and the shorter list then fails the comparison.
    while (visited.size() < order.size() && QApplication::focusWidget()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << FocusName();
    }
    QCOMPARE(visited, order);
}

// An arrow key must do what a click does: move the focus, check the button and enable the list of
// that mode.
void MP3EncodingSettingsTest::arrowKeysChooseTheMode()
{
    TMP3EncodingSettingsForm form;
    form.LoadValues(Settings(memAuto, 320, 0, true));
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(FocusName(), QStringLiteral("rbAuto"));  // the checked mode

    // The focus widget is asked for anew at each key press, since the previous one moved the focus
    // to another button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(FocusName(), QStringLiteral("rbCBR"));
    QCOMPARE(Observe(form), QStringLiteral("rbCBR; 320 kbit/s; 0 (Highest) (disabled); best on"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(FocusName(), QStringLiteral("rbVBR"));
    QCOMPARE(Observe(form), QStringLiteral("rbVBR; 320 kbit/s (disabled); 0 (Highest); best on"));
}

// 0 stands for leaving the font alone; the other rows set a small and a large size to test that
// the layout follows the font.
void MP3EncodingSettingsTest::layoutHoldsItsTexts_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("system font") << 0;
    QTest::newRow("small font") << 7;
    QTest::newRow("large font") << 20;
}

void MP3EncodingSettingsTest::layoutHoldsItsTexts()
{
    QFETCH(int, pointSize);
    if (pointSize > 0) {
        QFont font = QApplication::font();
        font.setPointSize(pointSize);
        // Has to happen before the form is built, so that the form is laid out with this font from
        // the start; cleanup() restores the old one.
        QApplication::setFont(font);
    }

    TMP3EncodingSettingsForm form;
    form.LoadValues(Settings(memAuto, 320, 0, true));
    form.show();
    // Being exposed is enough here: sizes are read but no key is sent, so the window need not be
    // active.
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.windowTitle(), QStringLiteral("MP3 Encoding Settings"));
    QCOMPARE(form.minimumSize(), form.maximumSize());  // the user cannot resize it

    const auto* const group = form.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    QVERIFY(group);
    QCOMPARE(StripMnemonics(group->title()), QStringLiteral("Output Bitrate"));

    // Every control gets at least the room its text asks for, and lies
    // inside the dialog.
    const QList<QWidget*> controls = form.findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively);
    // Counts the controls that were really measured, because the loop would also pass if it
    // skipped them all.
    int checked = 0;
    for (const QWidget* const control : controls) {
        // Group boxes, line edits and plain containers are left out; only buttons, labels, combo
        // boxes and spin boxes are measured.
        if (!qobject_cast<const QAbstractButton*>(control) && !qobject_cast<const QLabel*>(control)
            && !qobject_cast<const QComboBox*>(control) && !qobject_cast<const QSpinBox*>(control))
            continue;
        if (control->objectName().isEmpty())
            continue;  // the parts Qt makes inside a combo box
        ++checked;
        // A control's own position is relative to its parent, such as the group box, so it is
        // mapped to the dialog before it is compared with the dialog's area.
        const QRect place(control->mapTo(&form, QPoint(0, 0)), control->size());
        QVERIFY2(form.rect().contains(place), qPrintable(control->objectName()));
        // The width must reach the preferred size, so that no text is cut off, while for the
        // height the smaller minimum is enough.
        QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(control->objectName()));
        QVERIFY2(control->height() >= control->minimumSizeHint().height(), qPrintable(control->objectName()));
    }
    // 3 radio buttons, 7 labels (the name example among them), 4 lists and
    // the spin box, the two check boxes, 2 buttons
    QCOMPARE(checked, 19);
}

// The captions stay as they are; the tooltips tell what "Auto-select" and
// each VBR quality mean in kbit/s, the closed list that of its choice.
void MP3EncodingSettingsTest::toolTipsSayWhatTheChoicesMean()
{
    // No values are loaded, so the tooltips have to be there from the moment the form is built.
    TMP3EncodingSettingsForm dialog;
    QVERIFY(dialog.findChild<QRadioButton*>("rbAuto")->toolTip().startsWith("Constant 320 kbit/s"));
    QVERIFY(dialog.findChild<QRadioButton*>("rbVBR")->toolTip().contains("245 kbit/s"));
    QComboBox* const quality = dialog.findChild<QComboBox*>("cmbQuality");
    QVERIFY(quality);
    // Indexed by quality, so quality 2 must announce about 190 kbit/s. The list may have no more
    // items than there are numbers here; listsOfferTheirItems checks that it has ten.
    const QList<int> averages = {245, 225, 190, 175, 165, 130, 115, 100, 85, 65};
    for (int index = 0; index < quality->count(); ++index) {
        const QString tip = quality->itemData(index, Qt::ToolTipRole).toString();
        QVERIFY2(tip.startsWith(QStringLiteral("About %1 kbit/s on average").arg(averages[index])), qPrintable(tip));
    }
    // The closed list must take over the tooltip of the item just chosen, here the one for quality
    // 2.
    quality->setCurrentIndex(2);
    QCOMPARE(quality->toolTip(), quality->itemData(2, Qt::ToolTipRole).toString());
    QCOMPARE(quality->itemText(0), QStringLiteral("0 (Highest)"));
}

// Creates the QApplication that the widgets need before it builds the test object and runs its
// slots.
QTEST_MAIN(MP3EncodingSettingsTest)
#include "MP3EncodingSettingsTest.moc"
