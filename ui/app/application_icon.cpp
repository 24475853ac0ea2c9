#include "application_icon.h"

#include <QApplication>
#include <QDirIterator>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace ui {

namespace {

// Qt's own PNG reader, told the format: guessing it would load every
// image-format plugin to ask it.
class PngReader : public QImageReader {
  public:
    explicit PngReader(const QString& file) : QImageReader(file, "PNG") {
        setAutoDetectImageFormat(false);
    }
};

int Area(const QSize& size) {
    return size.width() * size.height();
}

class PngFilesIconEngine : public QIconEngine {
  public:
    explicit PngFilesIconEngine(const QString& folder) {
        QDirIterator files(folder);
        while (files.hasNext()) {
            const QString file = files.next();
            sizes_.push_back({PngReader(file).size(), file});
        }
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const File& file : sizes_)
            sizes.push_back(file.size);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return Fitted(Nearest(size).size, size);
    }

    // As Qt's own icons do: the nearest file, scaled down where it is
    // larger than asked.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (sizes_.empty()) return {};
        const File& file = Nearest(size);
        QPixmap pixmap = QPixmap::fromImage(PngReader(file.name).read());
        const QSize fitted = Fitted(file.size, size);
        if (fitted == file.size) return pixmap;
        return pixmap.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new PngFilesIconEngine(*this); }

  private:
    struct File {
        QSize size;
        QString name;
    };

    // The smallest file at least as large as asked, or else the largest.
    const File& Nearest(const QSize& size) const {
        const auto smaller = [](const File& a, const File& b) {
            return Area(a.size) < Area(b.size);
        };
        const File* nearest = nullptr;
        for (const File& file : sizes_) {
            if (Area(file.size) >= Area(size) && (!nearest || smaller(file, *nearest)))
                nearest = &file;
        }
        return nearest ? *nearest : *std::max_element(sizes_.begin(), sizes_.end(), smaller);
    }

    static QSize Fitted(QSize available, const QSize& asked) {
        if (available.width() > asked.width() || available.height() > asked.height()) {
            available.scale(asked, Qt::KeepAspectRatio);
        }
        return available;
    }

    // In the folder's order, the order in which the window system gets them.
    std::vector<File> sizes_;
};

QIcon ApplicationIcon() {
    return QIcon(new PngFilesIconEngine(QStringLiteral(":/icons")));
}

// Waits for the window's first expose, which Qt answers by painting and
// flushing the first frame there and then; the icon follows as a call of
// its own, once that has been handled.
class FirstFrameWatch : public QObject {
  public:
    explicit FirstFrameWatch(QWindow* window) : QObject(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            QMetaObject::invokeMethod(
                qApp, [] { QApplication::setWindowIcon(ApplicationIcon()); }, Qt::QueuedConnection);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void SetIconAfterFirstFrame(QWidget& shown) {
    new FirstFrameWatch(shown.windowHandle());
}

}  // namespace ui
