#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>

namespace ui {

// The sheet the window is printed on: landscape, with a margin that every
// printer can print within.
QPageLayout LandscapeSheet(const QPageSize& size);

// A one-page PDF document, made in memory, with the image as large as the
// sheet's printable area allows, its shape kept, in the middle.
QByteArray PdfPage(const QImage& image, const QPageSize& size);

}  // namespace ui
