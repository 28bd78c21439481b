#pragma once
// The banner across the top of the main window, drawn at whatever size and
// pixel density the window has.

#include <QWidget>

class TBannerWidget : public QWidget {
    Q_OBJECT
public:
    explicit TBannerWidget(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
