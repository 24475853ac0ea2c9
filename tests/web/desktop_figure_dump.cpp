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
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/main_window_access.h"
#include "ui/main_window.h"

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
    if (qtDialogs.load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtDialogs);
    }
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

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (c == '\n' || c == '\r') {
            quoted += c == '\n' ? "\\n" : "\\r";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// Every number as JSON reads it back: single-precision values exactly.
std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

void WriteLines(std::ostream& out, const char* name, const std::vector<canvas::LineItem>& lines) {
    out << "," << Quoted(name) << ":[";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const canvas::LineItem& line = lines[i];
        out << (i ? "," : "") << "{\"X1\":" << Number(line.X1) << ",\"Y1\":" << Number(line.Y1)
            << ",\"X2\":" << Number(line.X2) << ",\"Y2\":" << Number(line.Y2)
            << ",\"Visible\":" << (line.Visible ? "true" : "false") << "}";
    }
    out << "]";
}

void WriteLabels(std::ostream& out, const char* name,
                 const std::vector<canvas::LabelItem>& labels) {
    out << "," << Quoted(name) << ":[";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const canvas::LabelItem& label = labels[i];
        out << (i ? "," : "") << "{\"Caption\":" << Quoted(label.Caption)
            << ",\"Left\":" << Number(label.Left) << ",\"Top\":" << Number(label.Top)
            << ",\"Visible\":" << (label.Visible ? "true" : "false") << "}";
    }
    out << "]";
}

void WriteShape(std::ostream& out, const char* name, const canvas::ShapeItem& shape) {
    out << "," << Quoted(name) << ":{\"Left\":" << Number(shape.Left)
        << ",\"Top\":" << Number(shape.Top) << ",\"Width\":" << Number(shape.Width)
        << ",\"Height\":" << Number(shape.Height)
        << ",\"Visible\":" << (shape.Visible ? "true" : "false") << "}";
}

void WriteControls(std::ostream& out, const ui::Panel& panel) {
    out << ",\"panel\":{";
    const char* separator = "";
    for (const auto& [id, widget] : NamedControls(panel)) {
        out << separator << Quoted(id)
            << ":{\"enabled\":" << (widget->isEnabled() ? "true" : "false")
            << ",\"visible\":" << (widget->isHidden() ? "false" : "true");
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            out << ",\"caption\":" << Quoted(label->text().toStdString());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            out << ",\"caption\":" << Quoted(button->text().toStdString());
            if (button->isCheckable())
                out << ",\"checked\":" << (button->isChecked() ? "true" : "false");
        }
        if (const auto* button = qobject_cast<const QPushButton*>(widget))
            out << ",\"bold\":" << (ui::FontBold(button) ? "true" : "false");
        out << "}";
        separator = ",";
    }
    out << "}";
}

void WritePrompt(std::ostream& out, const Prompt& prompt) {
    out << ",\"prompt\":{\"title\":" << Quoted(prompt.title.toStdString())
        << ",\"message\":" << Quoted(prompt.message.toStdString()) << ",\"buttons\":[";
    const QStringList buttons = PromptButtons();
    for (qsizetype i = 0; i < buttons.size(); ++i)
        out << (i ? "," : "") << Quoted(buttons[i].toStdString());
    out << "]}";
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
    std::ostream& out = std::cout;
    out << "{\"title\":" << Quoted(window.windowTitle().toStdString())
        << ",\"name\":" << Quoted(items.Label7.Caption);
    WriteLines(out, "Line1", items.Line1);
    WriteLines(out, "Line2", items.Line2);
    WriteLines(out, "Line3", items.Line3);
    WriteLines(out, "Line4", items.Line4);
    WriteLines(out, "Line5", items.Line5);
    WriteShape(out, "Shape1", items.Shape1);
    WriteShape(out, "Shape2", items.Shape2);
    WriteShape(out, "Shape3", items.Shape3);
    WriteLabels(out, "Label2", items.Label2);
    WriteLabels(out, "Label3", items.Label3);
    WriteControls(out, window.panel());
    WritePrompt(out, prompt);
    out << "}\n";
    return 0;
}
