#pragma once
// A one-line label of a fixed width that cuts its text with an ellipsis when
// it does not fit. A part of the text can be named as the one to cut (a file
// name in a caption): the rest then stays whole. The whole text is kept, and
// shown as tool tip unless another one is given.

#include <QLabel>

class QFontMetrics;

class TElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit TElidedLabel(QWidget* parent = nullptr);

    // Shows `text`. When it is too long, `elidable` (where it first occurs in
    // `text`) loses its middle, or without it the text its end. The tool tip
    // is `toolTip`, or the text when that is empty.
    void SetFullText(const QString& text, const QString& elidable = QString(), const QString& toolTip = QString());
    const QString& FullText() const { return FFullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowElided();

    QString FFullText;
    QString FElidable;
};

// `text` as it fits into `width` pixels: whole when it fits; else with the
// middle of `elidable` (its first occurrence) cut, the rest kept even when
// that alone is too wide; without `elidable` in it, cut at its end.
QString ElideWithin(const QFontMetrics& metrics, const QString& text, const QString& elidable, int width);
