// The desktop window after a session of pointer events and clicks, for the
// browser tests to compare the page with:
//   desktop_figure_dump RASTER_FILE [down|move|up X Y | click CONTROL | print NAME]...
// CONTROL is a panel control as the page's element ids name it (Command3,
// Check1_0, Option2_1); print clicks the print button and answers NAME at
// the prompt. Writes the raster as red, green, blue, alpha bytes to
// RASTER_FILE and the window's caption, the name label's text, the overlay
// items, the panel's widgets and the name prompt as JSON to standard output.

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/main_window_access.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs_translation.h"

namespace {

// The page accepts every page it sends; so does this printer.
class TakingPrintTarget : public ui::PrintTarget {
  public:
    ui::PrintOutcome Print(QWidget*, const QImage&) override {
        return {ui::PrintOutcome::kPrinted, {}};
    }
    void Tell(QWidget*, const ui::PrintOutcome&) override {}
};

struct Prompt {
    QString title;
    QString message;
};

// The panel's widgets under the page's element ids.
std::vector<std::pair<std::string, QWidget*>> NamedControls(const ui::Panel& panel) {
    std::vector<std::pair<std::string, QWidget*>> controls = {
        {"Label1", panel.Label1},     {"Command1", panel.Command1}, {"Command2", panel.Command2},
        {"Command3", panel.Command3}, {"Command4", panel.Command4}, {"Command5", panel.Command5},
        {"Command6", panel.Command6}, {"Check3", panel.Check3},     {"Check4", panel.Check4},
        {"Check5", panel.Check5},     {"Label8", panel.Label8},     {"Label9", panel.Label9},
        {"Label10", panel.Label10}};
    const auto group = [&controls](const char* name, const auto& widgets) {
        for (std::size_t i = 0; i < widgets.size(); ++i)
            controls.emplace_back(std::string(name) + "_" + std::to_string(i), widgets[i]);
    };
    group("Command7", panel.Command7);
    group("Option1", panel.Option1);
    group("Option2", panel.Option2);
    group("Check1", panel.Check1);
    group("Check2", panel.Check2);
    group("Label4", panel.Label4);
    group("Label5", panel.Label5);
    group("Label6", panel.Label6);
    return controls;
}

// The buttons of the name prompt as the program shows them, in their order:
// the program translates Qt's own dialogs into Japanese.
QStringList PromptButtons() {
    QTranslator qtDialogs;
    ui::InstallQtDialogsTranslation(qtDialogs);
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
QJsonArray LinesJson(const std::vector<canvas::LineItem>& lines) {
    QJsonArray array;
    for (const canvas::LineItem& line : lines) {
        array.append(QJsonObject{{"X1", line.X1},
                                 {"Y1", line.Y1},
                                 {"X2", line.X2},
                                 {"Y2", line.Y2},
                                 {"Visible", line.Visible}});
    }
    return array;
}

QJsonArray LabelsJson(const std::vector<canvas::LabelItem>& labels) {
    QJsonArray array;
    for (const canvas::LabelItem& label : labels) {
        array.append(QJsonObject{{"Caption", QString::fromStdString(label.Caption)},
                                 {"Left", label.Left},
                                 {"Top", label.Top},
                                 {"Visible", label.Visible}});
    }
    return array;
}

QJsonObject ShapeJson(const canvas::ShapeItem& shape) {
    return {{"Left", shape.Left},
            {"Top", shape.Top},
            {"Width", shape.Width},
            {"Height", shape.Height},
            {"Visible", shape.Visible}};
}

QJsonObject ControlsJson(const ui::Panel& panel) {
    QJsonObject controls;
    for (const auto& [id, widget] : NamedControls(panel)) {
        QJsonObject control{{"enabled", widget->isEnabled()}, {"visible", !widget->isHidden()}};
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            control["caption"] = label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            control["caption"] = button->text();
            if (button->isCheckable()) control["checked"] = button->isChecked();
        }
        if (const auto* button = qobject_cast<const QPushButton*>(widget))
            control["bold"] = ui::FontBold(button);
        controls[QString::fromStdString(id)] = control;
    }
    return controls;
}

QJsonObject PromptJson(const Prompt& prompt) {
    return {{"title", prompt.title},
            {"message", prompt.message},
            {"buttons", QJsonArray::fromStringList(PromptButtons())}};
}

QAbstractButton* Control(const ui::Panel& panel, const std::string& id) {
    for (const auto& [name, widget] : NamedControls(panel)) {
        if (name == id) return qobject_cast<QAbstractButton*>(widget);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const auto usage = [] {
        std::cerr << "usage: desktop_figure_dump RASTER_FILE [down|move|up X Y | click CONTROL | "
                     "print NAME]...\n";
        return 2;
    };
    if (argc < 2) return usage();
    QApplication application(argc, argv);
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
            if (kind == "down") Access::gamenMouseDown(window, event);
            if (kind == "move") Access::gamenMouseMove(window, event);
            if (kind == "up") Access::gamenMouseUp(window, event);
            i += 3;
        } else if (kind == "click" && i + 1 < argc && Control(window.panel(), argv[i + 1])) {
            Control(window.panel(), argv[i + 1])->click();
            i += 2;
        } else if (kind == "print" && i + 1 < argc) {
            Access::SetNamePrompt(window,
                                  [&prompt, name = QString::fromUtf8(argv[i + 1])](
                                      QWidget*, const QString& title, const QString& message) {
                                      prompt = {title, message};
                                      return name;
                                  });
            window.panel().Command6->click();
            i += 2;
        } else {
            return usage();
        }
    }
    WriteRaster(window.raster(), argv[1]);

    const canvas::OverlayItems& items = window.items();
    const QJsonObject figure{{"title", window.windowTitle()},
                             {"name", QString::fromStdString(items.Label7.Caption)},
                             {"Line1", LinesJson(items.Line1)},
                             {"Line2", LinesJson(items.Line2)},
                             {"Line3", LinesJson(items.Line3)},
                             {"Line4", LinesJson(items.Line4)},
                             {"Line5", LinesJson(items.Line5)},
                             {"Shape1", ShapeJson(items.Shape1)},
                             {"Shape2", ShapeJson(items.Shape2)},
                             {"Shape3", ShapeJson(items.Shape3)},
                             {"Label2", LabelsJson(items.Label2)},
                             {"Label3", LabelsJson(items.Label3)},
                             {"panel", ControlsJson(window.panel())},
                             {"prompt", PromptJson(prompt)}};
    std::cout << QJsonDocument(figure).toJson(QJsonDocument::Compact).toStdString() << "\n";
    return 0;
}
