#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

// A modal text prompt: shows the message under the title and returns the
// typed text, or the empty text when the user cancels.
using NamePrompt =
    std::function<QString(QWidget* parent, const QString& title, const QString& message)>;

// The prompt as the user sees it: a Qt input dialog at its default place,
// with no default text.
QString PromptModally(QWidget* parent, const QString& title, const QString& message);

}  // namespace ui
