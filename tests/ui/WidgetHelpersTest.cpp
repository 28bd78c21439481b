// The shared widget helpers: caption widths and the colours of enabled and
// disabled input controls.

#include "ui/WidgetHelpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QtTest>

// Pins down how captions are measured and cleaned of mnemonics, and which palette colours an input
// control gets when it is disabled and then enabled again.
class WidgetHelpersTest : public QObject {
    Q_OBJECT

private slots:
    void measureTextAddsTwentyPixelsAndHidesMnemonics();
    void setControlEnabledGivesInputOrSurfaceColour();
};

void WidgetHelpersTest::measureTextAddsTwentyPixelsAndHidesMnemonics()
{
    const QFontMetrics metrics(QApplication::font());
    // With no text only the fixed 20 pixels remain.
    QCOMPARE(MeasureText(metrics, QString()), 20);
    const QString caption = QStringLiteral("Show Files");
    QCOMPARE(MeasureText(metrics, caption), metrics.horizontalAdvance(caption) + 20);
    QCOMPARE(MeasureText(metrics, QStringLiteral("&Show Files")), MeasureText(metrics, caption));
    // A doubled ampersand stands for one visible "&", so it counts towards the width, unlike a
    // single one.
    QCOMPARE(MeasureText(metrics, QStringLiteral("A && B")), metrics.horizontalAdvance(QStringLiteral("A & B")) + 20);
    // Words for a tooltip: also without the bracketed mnemonic of Japanese captions.
    QCOMPARE(PlainCaption(QStringLiteral("追加(&A)...")), QStringLiteral("追加..."));
    QCOMPARE(PlainCaption(QStringLiteral("&Add && Go")), QStringLiteral("Add & Go"));
    // These brackets hold more than a mnemonic letter, so they stay and only the ampersand goes.
    QCOMPARE(PlainCaption(QStringLiteral("Mix (&2 ch)")), QStringLiteral("Mix (2 ch)"));
}

void WidgetHelpersTest::setControlEnabledGivesInputOrSurfaceColour()
{
    QLineEdit edit;
    // Separate from the palette of the edit, so the expected colours stay put while
    // SetControlEnabled changes the control.
    const QPalette system;
    SetControlEnabled(&edit, false);
    QVERIFY(!edit.isEnabled());
    QCOMPARE(edit.palette().color(QPalette::Disabled, QPalette::Base), system.color(QPalette::Active, QPalette::Window));
    SetControlEnabled(&edit, true);
    QVERIFY(edit.isEnabled());
    QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Base), system.color(QPalette::Active, QPalette::Base));
}

QTEST_MAIN(WidgetHelpersTest)
#include "WidgetHelpersTest.moc"
