#include "ui/ElidedLabel.h"

#include <QFontMetrics>

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void TElidedLabel::SetFullText(const QString& text)
{
    FFullText = text;
    setToolTip(text);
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
    setText(fontMetrics().elidedText(FFullText, Qt::ElideRight, contentsRect().width()));
}
