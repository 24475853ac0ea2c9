// The desktop window after a session of pointer events and clicks, for the
// browser tests to compare the page with:
//   desktop_figure_dump RASTER_FILE [down|move|up X Y | click CONTROL | print NAME |
//                                    key KEYS]...
// CONTROL is a panel control's id, as the page's element carries it
// (memoButton, lineSlot1, lineColourGreen); print clicks the print button and answers NAME at
// the prompt; KEYS is a key as Qt writes it (P, Right, Shift+Right), pressed on
// the drawing area. The window speaks the environment's language, as the
// program does. Writes the raster as red, green, blue, alpha bytes to
// RASTER_FILE and the window's caption, the name label's text, the overlay
// items, the panel's widgets, the name prompt, what assistive technology
// finds of the panel and the drawing area, and the radius limits as JSON to
// standard output.

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "lesson/panel_controls.h"
#include "lesson/translation.h"
#include "model/pointer_drag.h"
#include "tests/ui/main_window_access.h"
#include "ui/app/command_line.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_dialogs_translation.h"

namespace {

// The page accepts every page it sends; so does this printer.
class TakingPrintTarget : public ui::PrintTarget {
  public:
    void Print(const QImage&, Answer answer) override { answer({ui::PrintOutcome::kPrinted, {}}); }
    void Tell(const ui::PrintOutcome&) override {}
};

struct Prompt {
    QString title;
    QString message;
};

// The panel's widgets under their controls' ids, which the page's elements
// carry too.
std::vector<std::pair<std::string, QWidget*>> NamedControls(const ui::MainWindow& window) {
    std::vector<std::pair<std::string, QWidget*>> controls;
    lesson::ForEachControl(window.panel(), [&](const lesson::ControlEntry& name, const auto&...) {
        controls.emplace_back(name.id, window.panelView().widget(name.id));
    });
    return controls;
}

// The buttons of the name prompt as the program shows them, in their order:
// the program translates Qt's own dialogs into the window's language.
QStringList PromptButtons() {
    QTranslator qtDialogs;
    ui::InstallQtDialogsTranslation(qtDialogs, lesson::Language());
    QInputDialog dialog;
    dialog.setLabelText(QStringLiteral("-"));
    dialog.adjustSize();
    QList<QPushButton*> buttons =
        dialog.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
    QStringList captions;
    for (const QPushButton* button : buttons)
        captions << button->text();
    QCoreApplication::removeTranslator(&qtDialogs);
    return captions;
}

void WriteRaster(const canvas::RasterLayer& raster, const char* path) {
    std::vector<char> rgba;
    rgba.reserve(static_cast<std::size_t>(canvas::kRasterWidth) * canvas::kRasterHeight * 4);
    for (int y = 0; y < canvas::kRasterHeight; ++y) {
        for (int x = 0; x < canvas::kRasterWidth; ++x) {
            const canvas::Rgb pixel = raster.pixel(x, y);
            rgba.push_back(static_cast<char>(pixel >> 16));
            rgba.push_back(static_cast<char>(pixel >> 8));
            rgba.push_back(static_cast<char>(pixel));
            rgba.push_back(static_cast<char>(0xFF));
        }
    }
    std::ofstream(path, std::ios::binary)
        .write(rgba.data(), static_cast<std::streamsize>(rgba.size()));
}

// The numbers are single-precision values; Qt writes each double in the
// fewest digits that read back as the same double, so they read back exactly.
QJsonObject Json(const canvas::LineItem& line) {
    return {{"x1", line.x1},
            {"y1", line.y1},
            {"x2", line.x2},
            {"y2", line.y2},
            {"visible", line.visible}};
}

QJsonObject Json(const canvas::LabelItem& label) {
    return {{"caption", QString::fromStdString(label.caption)},
            {"left", label.left},
            {"top", label.top},
            {"visible", label.visible}};
}

QJsonObject Json(const canvas::ShapeItem& shape) {
    return {{"left", shape.left},
            {"top", shape.top},
            {"width", shape.width},
            {"height", shape.height},
            {"visible", shape.visible}};
}

// The items under the names the page's module gives them; the name is
// compared apart, as the page shows the printed name as the desktop's paper
// does.
QJsonObject ItemsJson(const canvas::OverlayItems& items) {
    QJsonObject json;
    canvas::ForEachNamedItem(
        [&json](const canvas::ItemName& name, const auto& item) {
            if (name.field != "nameLabel") json[QString::fromStdString(name.text())] = Json(item);
        },
        items);
    return json;
}

QJsonObject ControlsJson(const ui::MainWindow& window) {
    QJsonObject controls;
    for (const auto& [id, widget] : NamedControls(window)) {
        QJsonObject control{{"enabled", widget->isEnabled()}, {"visible", !widget->isHidden()}};
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            control["caption"] = label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            control["caption"] = button->text();
            if (button->isCheckable()) control["checked"] = button->isChecked();
        }
        if (const auto* button = qobject_cast<const QPushButton*>(widget))
            control["bold"] = button->font().bold();
        controls[QString::fromStdString(id)] = control;
    }
    return controls;
}

QJsonObject PromptJson(const Prompt& prompt) {
    return {{"title", prompt.title},
            {"message", prompt.message},
            {"buttons", QJsonArray::fromStringList(PromptButtons())}};
}

QString RoleName(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
            return QStringLiteral("button");
        case QAccessible::CheckBox:
            return QStringLiteral("checkBox");
        case QAccessible::RadioButton:
            return QStringLiteral("option");
        case QAccessible::StaticText:
            return QStringLiteral("text");
        default:
            return QString::number(role);
    }
}

// Each control's role and name, and the drawing area's, as assistive
// technology reads them, and the controls' ids in the order the window
// builds them, which the keyboard follows.
QJsonObject AccessibleJson(ui::MainWindow& window) {
    QJsonObject controls;
    for (const auto& [id, widget] : NamedControls(window)) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        controls[QString::fromStdString(id)] =
            QJsonObject{{"role", RoleName(node->role())}, {"name", node->text(QAccessible::Name)}};
    }
    QAccessibleInterface* area =
        QAccessible::queryAccessibleInterface(window.drawingArea()->surface());
    QJsonArray order;
    for (const auto& [id, widget] : NamedControls(window))
        order.append(QString::fromStdString(id));
    return {{"controls", controls},
            {"order", order},
            {"figureName", area->text(QAccessible::Name)},
            {"figureDescription", area->text(QAccessible::Description)}};
}

// A key pressed and released on the drawing area, as the keyboard sends it.
void PressKey(ui::MainWindow& window, const QString& keys) {
    const QKeyCombination key = QKeySequence::fromString(keys)[0];
    QWidget* surface = window.drawingArea()->surface();
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(surface, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(surface, &release);
}

QAbstractButton* Control(const ui::MainWindow& window, const std::string& id) {
    for (const auto& [name, widget] : NamedControls(window)) {
        if (name == id) return qobject_cast<QAbstractButton*>(widget);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const auto usage = [] {
        std::cerr << "usage: desktop_figure_dump RASTER_FILE [down|move|up X Y | click CONTROL | "
                     "print NAME | key KEYS]...\n";
        return 2;
    };
    if (argc < 2) return usage();
    QApplication application(argc, argv);
    lesson::SetLanguage(ui::EnvironmentLanguage());
    ui::MainWindow window;
    using Access = ui::MainWindowTestAccess;
    Access::SetPrintTarget(window, std::make_unique<TakingPrintTarget>());
    Prompt prompt;
    for (int i = 2; i < argc;) {
        const std::string kind = argv[i];
        if ((kind == "down" || kind == "move" || kind == "up") && i + 2 < argc) {
            const ui::PointerEvent event{lesson::kLeftButton, 0, std::strtof(argv[i + 1], nullptr),
                                         std::strtof(argv[i + 2], nullptr)};
            // Positions between pixels reach the handlers as they are.
            if (kind == "down") Access::PointerDown(window, event);
            if (kind == "move") Access::PointerMove(window, event);
            if (kind == "up") Access::PointerUp(window, event);
            i += 3;
        } else if (kind == "click" && i + 1 < argc && Control(window, argv[i + 1])) {
            Control(window, argv[i + 1])->click();
            i += 2;
        } else if (kind == "key" && i + 1 < argc) {
            PressKey(window, QString::fromUtf8(argv[i + 1]));
            i += 2;
        } else if (kind == "print" && i + 1 < argc) {
            Access::SetNamePrompt(window,
                                  [&prompt, name = QString::fromUtf8(argv[i + 1])](
                                      QWidget*, const QString& title, const QString& message) {
                                      prompt = {title, message};
                                      return name;
                                  });
            window.panelView().widget<QPushButton>("printButton")->click();
            // The window hears the prompt's answer once the click is over,
            // and the print system's once that answer's call is over.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents();
            i += 2;
        } else {
            return usage();
        }
    }
    WriteRaster(window.raster(), argv[1]);

    const QJsonObject figure{{"title", window.windowTitle()},
                             {"name", QString::fromStdString(window.items().nameLabel.caption)},
                             {"items", ItemsJson(window.items())},
                             {"panel", ControlsJson(window)},
                             {"prompt", PromptJson(prompt)},
                             {"accessible", AccessibleJson(window)},
                             {"radiusLimits", QJsonObject{{"lower", model::kRadiusLowerLimit},
                                                          {"upper", model::kRadiusUpperLimit}}}};
    std::cout << QJsonDocument(figure).toJson(QJsonDocument::Compact).toStdString() << "\n";
    return 0;
}
