#pragma once

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>

#include "ui/app/main_window.h"

// A PDF as it would come out of the printer: its page count and its first
// page rendered by poppler, with the window's image located on it.
class PrintedPage {
  public:
    static constexpr int kDotsPerInch = 100;

    explicit PrintedPage(const QString& pdf) {
        pages_ = CountPages(pdf);
        const QString base = QFileInfo(pdf).absolutePath() + QStringLiteral("/rendered");
        QProcess render;
        render.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QString::number(kDotsPerInch), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), pdf, base});
        render.waitForFinished();
        image_ = QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        box_ = InkBox(image_);
    }

    int pages() const { return pages_; }
    const QImage& image() const { return image_; }
    // The window's image on the page: everything that is not paper white, as
    // the window's edges are all pale green panel.
    QRect windowBox() const { return box_; }

    // The page's colour at a point of the window's client area.
    QColor at(QPointF window) const { return QColor(image_.pixel(OnPage(window))); }

    // Pixels dark enough to read, within a rectangle of the client area.
    int darkPixelsIn(const QRectF& window) const {
        const QRect area(OnPage(window.topLeft()), OnPage(window.bottomRight()));
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(image_.pixel(x, y)) < 96;
        }
        return count;
    }

    // The client-area x of the rightmost dark pixel in the band of rows, or
    // -1 where the band holds none.
    double rightmostDarkX(const QRectF& window) const {
        const QRect area(OnPage(window.topLeft()), OnPage(window.bottomRight()));
        for (int x = area.right(); x >= area.left(); --x) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                if (qGray(image_.pixel(x, y)) < 96) return ToWindowX(x);
            }
        }
        return -1;
    }

    static int CountPages(const QString& pdf) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished();
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                .match(QString::fromUtf8(info.readAllStandardOutput()));
        return pages.hasMatch() ? pages.captured(1).toInt() : 0;
    }

  private:
    static QRect InkBox(const QImage& image) {
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 250)
                    box = box.united(QRect(x, y, 1, 1));
            }
        }
        return box;
    }

    static constexpr QSize kClient = ui::MainWindow::kClientSize;

    QPoint OnPage(QPointF window) const {
        return QPoint(box_.left() + static_cast<int>(window.x() * box_.width() / kClient.width()),
                      box_.top() + static_cast<int>(window.y() * box_.height() / kClient.height()));
    }
    double ToWindowX(int pageX) const {
        return (pageX - box_.left() + 0.5) * kClient.width() / box_.width();
    }

    int pages_ = 0;
    QImage image_;
    QRect box_;
};
