#pragma once
// A one-line label of a fixed width that cuts its text with an ellipsis at the
// end when it does not fit. The whole text is kept, and shown as tool tip.

#include <QLabel>

class TElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit TElidedLabel(QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    const QString& FullText() const { return FFullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowElided();

    QString FFullText;
};
