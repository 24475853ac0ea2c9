#include "name_prompt.h"

#include <QInputDialog>
#include <QLabel>

namespace ui {

void OpenNamePrompt(QWidget* parent, const QString& title, const QString& message,
                    NameAnswer answer) {
    auto* dialog = new QInputDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setInputMode(QInputDialog::TextInput);
    // Messages separate their lines with bare carriage returns, where a label
    // breaks lines only at line feeds.
    dialog->setLabelText(QString(message).replace(u'\r', u'\n'));
    for (QLabel* label : dialog->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, answer](int result) {
        if (result == QDialog::Accepted) {
            answer(dialog->textValue());
        } else {
            answer(std::nullopt);
        }
    });
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

}  // namespace ui
