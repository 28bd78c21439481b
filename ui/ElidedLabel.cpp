/*
 * Cuts a line of text to a pixel width and keeps a label showing the result: a new text and a new
 * size both lead to ShowElided, which cuts afresh from the stored full text, so cuts never add up.
 */
#include "ui/ElidedLabel.h"

#include <QFontMetrics>

#include <algorithm>

QString ElideWithin(const QFontMetrics& metrics, const QString& text, const QString& elidable, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // An empty string would be found at 0, so it is turned into -1 to reach the cut at the end.
    const qsizetype at = elidable.isEmpty() ? -1 : text.indexOf(elidable);
    if (at < 0)
        return metrics.elidedText(text, Qt::ElideRight, width);
    const QString before = text.left(at);
    const QString after = text.mid(at + elidable.size());
    // Negative when the rest alone is too wide: width 100 and a rest of 130 give -30, taken as 0
    // below.
    const int room = width - metrics.horizontalAdvance(before + after);
    QString cut = metrics.elidedText(elidable, Qt::ElideMiddle, std::max(room, 0));
    if (cut.isEmpty())
        cut = QString(QChar(0x2026));  // at least the mark that something is left out
    return before + cut + after;
}

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent)
{
    // Otherwise a file name that looks like markup could be shown as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void TElidedLabel::SetFullText(const QString& text, const QString& elidable, const QString& toolTip)
{
    FFullText = text;
    FElidable = elidable;
    setToolTip(toolTip.isEmpty() ? text : toolTip);
    ShowElided();
}

QSize TElidedLabel::sizeHint() const
{
    // The width is the layout's to give: a long text never widens the window.
    const QMargins margins = contentsMargins();
    return {minimumWidth(), fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin()};
}

QSize TElidedLabel::minimumSizeHint() const
{
    return sizeHint();
}

void TElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    ShowElided();
}

void TElidedLabel::ShowElided()
{
    setText(ElideWithin(fontMetrics(), FFullText, FElidable, contentsRect().width()));
}
