#include "accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <cmath>
#include <map>
#include <tuple>

#include "model/angle_readouts.h"

namespace ui {

namespace {

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void Name(QWidget* control, const char* name) {
    control->setAccessibleName(Text(name));
}

const char* const kReadoutMeanings[2] = {"中心角", "円周角"};

// The drawing surface as a canvas. The description is written when asked:
// the figure changes at every drag step, and nothing has to keep it current.
class DrawingAreaAccessible : public QAccessibleWidget {
  public:
    DrawingAreaAccessible(QWidget* surface, std::function<QString()> describe)
        : QAccessibleWidget(surface, QAccessible::Canvas), describe_(std::move(describe)) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) return describe_();
        return QAccessibleWidget::text(kind);
    }

  private:
    std::function<QString()> describe_;
};

std::map<QObject*, std::function<QString()>>& Describers() {
    static std::map<QObject*, std::function<QString()>> describers;
    return describers;
}

QAccessibleInterface* DrawingAreaFactory(const QString&, QObject* object) {
    const auto found = Describers().find(object);
    if (found == Describers().end()) return nullptr;
    return new DrawingAreaAccessible(static_cast<QWidget*>(object), found->second);
}

// Tenths of a degree or a pixel are as fine as a listener needs.
QString Rounded(double value) {
    return QString::fromStdString(model::NumberText(std::round(value * 10) / 10));
}

QString SelectionName(model::DragTarget selection) {
    switch (selection) {
        case model::DragTarget::kP:
            return Text("点P");
        case model::DragTarget::kA:
            return Text("点A");
        case model::DragTarget::kB:
            return Text("点B");
        case model::DragTarget::kHandle:
            return Text("半径の取っ手");
        default:
            return Text("なし");
    }
}

// Sets a name that changes with what the control shows; assistive
// technology hears of the change only when there is one.
void Rename(QWidget* control, const QString& name) {
    if (control->accessibleName() != name) control->setAccessibleName(name);
}

}  // namespace

void NameControls(Panel& panel) {
    Name(panel.Label1, "題名 円周角");
    const char* lineColours[4] = {"直線の色 赤", "直線の色 緑", "直線の色 青", "直線の色 白"};
    for (int i = 0; i < 4; ++i)
        Name(panel.Option2[i], lineColours[i]);
    for (int k = 0; k < 5; ++k)
        panel.Check1[k]->setAccessibleName(Text("直線 %1").arg(k + 1));
    Name(panel.Label4[0], "メモ 太字");
    Name(panel.Label4[1], "メモ 細字");
    const char* pens[8] = {"メモ 細字 赤", "メモ 細字 緑", "メモ 細字 青", "メモ 細字 消しゴム",
                           "メモ 太字 赤", "メモ 太字 緑", "メモ 太字 青", "メモ 太字 消しゴム"};
    for (int i = 0; i < 8; ++i)
        Name(panel.Option1[i], pens[i]);
    Name(panel.Command1, "初期画面");
    Name(panel.Check2[0], "中心角を表示");
    Name(panel.Check2[1], "円周角を表示");
    Name(panel.Label6[0], "中心角の単位 度");
    Name(panel.Label6[1], "円周角の単位 度");
    Name(panel.Check5, "円周角に対する弧");
    Name(panel.Label10, "円周角に対する弧を切り替えるとメモは消去される");
    Name(panel.Label8, "跡は５カ所まで");
    Name(panel.Command7[0], "跡を残す");
    Name(panel.Label9, "跡は新しい跡から順に消える");
    Name(panel.Command7[1], "跡を消す");
    Name(panel.Check4, "補助線");
    Name(panel.Check3, "nonClear 動かした跡を消さない");
    Name(panel.Command6, "印刷");
    Name(panel.Command2, "終了");
    NameReadouts(panel);
}

void NameReadouts(const Panel& panel) {
    for (int i = 0; i < 2; ++i) {
        QLabel* readout = panel.Label5[i];
        Rename(readout, Text("%1 %2°").arg(Text(kReadoutMeanings[i]), readout->text()));
    }
}

void NameToolStates(const lesson::Panel& data, const Panel& panel) {
    const std::tuple<QPushButton*, const lesson::Button&, const char*> tools[] = {
        {panel.Command3, data.Command3, "メモ"},
        {panel.Command4, data.Command4, "方眼"},
        {panel.Command5, data.Command5, "直線"}};
    for (const auto& [button, tool, name] : tools)
        Rename(button, tool.bold ? Text(name) + Text(" オン") : Text(name));
}

void NameDrawingArea(QWidget* surface, std::function<QString()> describe) {
    static const bool installed = [] {
        QAccessible::installFactory(DrawingAreaFactory);
        return true;
    }();
    (void)installed;
    Describers()[surface] = std::move(describe);
    QObject::connect(surface, &QObject::destroyed, [surface] { Describers().erase(surface); });
    surface->setAccessibleName(Text("円周角の図"));
}

void DrawingAreaChanged(QWidget* surface) {
    QAccessibleEvent event(surface, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString DescribeFigure(const model::FigureState& state, model::DragTarget keySelection) {
    const model::AngleReadouts readouts = model::ComputeAngleReadouts(state);
    const QString inscribed =
        model::PLiesOnFarArc(state)
            ? Text("円周角 %1°").arg(QString::fromStdString(readouts.inscribed))
            : Text("点Pは弧ABの上にあり円周角の印はない");
    return Text(
               "点P %1°、点A %2°、点B %3°、半径 %4。中心角 %5°、%6。"
               "P、A、B、Rで動かすものを選び、矢印キーで1°か1ピクセル、Shiftと一緒で10ずつ動かす。"
               "選択中: %7")
        .arg(Rounded(state.angleP), Rounded(state.angleA), Rounded(state.angleB),
             Rounded(state.radius), QString::fromStdString(readouts.central), inscribed,
             SelectionName(keySelection));
}

}  // namespace ui
