#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace ui {

// What the user answered at the prompt: the typed text, or none when the
// user cancelled.
using NameAnswer = std::function<void(const std::optional<QString>& name)>;

// A modal text prompt: shows the message under the title and returns at
// once; the answer comes once the user has answered.
using NamePrompt = std::function<void(QWidget* parent, const QString& title, const QString& message,
                                      NameAnswer answer)>;

// The prompt as the user sees it: a Qt input dialog at its default place,
// with no default text, modal for the whole program as a prompt that waits
// would be, without waiting in a loop of its own.
void OpenNamePrompt(QWidget* parent, const QString& title, const QString& message,
                    NameAnswer answer);

}  // namespace ui
