/*
 * Sizes the banner from the widget's font and leaves the drawing to PaintBanner; the fixed
 * vertical policy makes sizeHint decide the height.
 */
#include "ui/BannerWidget.h"

#include "ui/ArtWork.h"

#include <QPainter>

TBannerWidget::TBannerWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TBannerWidget::sizeHint() const
{
    // 54 pixels high with a small font, growing with larger ones.
    const int height = qMax(54, qRound(fontMetrics().height() * 3.6));
    // A font height of 20 gives 72, hence 504 by 72.
    return QSize(height * 7, height);
}

QSize TBannerWidget::minimumSizeHint() const
{
    return QSize(sizeHint().height() * 5, sizeHint().height());
}

void TBannerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintBanner(painter, rect(), font());
}
