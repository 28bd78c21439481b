/*
 * Turns captions into the text that is drawn, measured or read out, with StripMnemonics as the
 * shared parser, and adjusts palettes and opens folders.
 */
#include "ui/WidgetHelpers.h"

#include "common/FileUrls.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QPalette>
#include <QRegularExpression>
#include <QUrl>
#include <QWidget>

void ExploreFolder(const QString& folder)
{
    QDesktopServices::openUrl(LocalFileUrl(folder));
}

void SetControlEnabled(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    QPalette palette = control->palette();
    // Asks the control, not the argument: under a disabled parent it stays disabled even after
    // setEnabled(true).
    const QPalette::ColorRole source = control->isEnabled() ? QPalette::Base : QPalette::Window;
    // A fresh QPalette holds the application's colours, not the Base set by an earlier call.
    const QColor colour = QPalette().color(QPalette::Active, source);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    control->setPalette(palette);
}

QString PlainCaption(const QString& text)
{
    // Must run before StripMnemonics, which removes the '&' this pattern needs; "(&&)" does not
    // match.
    static const QRegularExpression KBracketed(QStringLiteral("[(（]&[^&][)）]"));
    return StripMnemonics(QString(text).remove(KBracketed));
}

QString StripMnemonics(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 >= text.size())
                break;
            // The character after '&' is copied unexamined, so "a&&&b" gives "a&b".
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

int MeasureText(const QFontMetrics& metrics, const QString& text)
{
    return metrics.horizontalAdvance(StripMnemonics(text)) + 20;
}
