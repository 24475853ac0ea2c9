// The desktop window's figure after a pointer session, for the browser tests
// to compare the page with:
//   desktop_figure_dump RASTER_FILE [down|move|up X Y]...
// writes the raster as red, green, blue, alpha bytes to RASTER_FILE and the
// readout texts and overlay items as JSON to standard output.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/ui/main_window_access.h"
#include "ui/main_window.h"

namespace {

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
        quoted += c;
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || (argc - 2) % 3 != 0) {
        std::cerr << "usage: desktop_figure_dump RASTER_FILE [down|move|up X Y]...\n";
        return 2;
    }
    QApplication application(argc, argv);
    ui::MainWindow window;
    for (int i = 2; i + 2 < argc; i += 3) {
        const std::string kind = argv[i];
        const ui::PointerEvent event{1, 0, std::strtof(argv[i + 1], nullptr),
                                     std::strtof(argv[i + 2], nullptr)};
        // Positions between pixels reach the handlers as they are.
        using Access = ui::MainWindowTestAccess;
        if (kind == "down") Access::gamenMouseDown(window, event);
        if (kind == "move") Access::gamenMouseMove(window, event);
        if (kind == "up") Access::gamenMouseUp(window, event);
    }
    WriteRaster(window.raster(), argv[1]);

    const canvas::OverlayItems& items = window.items();
    std::ostream& out = std::cout;
    out << "{\"central\":" << Quoted(window.panel().Label5[0]->text().toStdString())
        << ",\"inscribed\":" << Quoted(window.panel().Label5[1]->text().toStdString());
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
    out << "}\n";
    return 0;
}
