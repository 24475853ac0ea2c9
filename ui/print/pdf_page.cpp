/*
 * Turns an image into a one-page PDF in memory: the sheet's layout fixes the printable area, and
 * the image is scaled and centred within it.
 */
#include "pdf_page.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>

namespace ui {

namespace {

constexpr double kMarginMillimetres = 10;

// A 1600x900 image in a 3200x2000 area becomes 3200x1800, with 100 left free above and below.
QRectF FittedOnSheet(QSizeF image, QRectF printable) {
    const QSizeF fitted = image.scaled(printable.size(), Qt::KeepAspectRatio);
    QRectF placed(QPointF(), fitted);
    placed.moveCenter(printable.center());
    return placed;
}

}  // namespace

QPageLayout LandscapeSheet(const QPageSize& size) {
    return QPageLayout(
        size, QPageLayout::Landscape,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
}

QByteArray PdfPage(const QImage& image, const QPageSize& size) {
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter, then the writer, before the bytes are returned; the
        // PDF is complete only once painting has ended.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(LandscapeSheet(size));
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("inscribed-angle"));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(FittedOnSheet(image.size(), QRectF(painter.viewport())), image);
    }
    return document;
}

}  // namespace ui
