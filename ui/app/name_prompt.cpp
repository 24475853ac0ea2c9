#include "name_prompt.h"

#include <QInputDialog>
#include <QLabel>

namespace ui {

QString PromptModally(QWidget* parent, const QString& title, const QString& message) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setInputMode(QInputDialog::TextInput);
    // Messages separate their lines with bare carriage returns, where a label
    // breaks lines only at line feeds.
    dialog.setLabelText(QString(message).replace(u'\r', u'\n'));
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue();
}

}  // namespace ui
