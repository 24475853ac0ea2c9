#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "lesson/shortcuts.h"

namespace web {

// Text as the page's markup takes it.
std::string Escaped(std::string_view text);

// The list of keys's rows: the drawing area's keys, then each shortcut's,
// with the caption of the button it clicks. Each text of its own sits in an
// element of its own, so that the page can show it in its language.
std::string KeyRows(const std::function<std::string(const lesson::Shortcut& shortcut)>& captionOf);

// Every catalogue the lesson speaks besides its source language, the
// pseudo-language's too, for the page's scripts: a JSON object with the
// source language, the languages shipped, the pseudo-language and each
// catalogue's translations by their source texts. It is written into the
// page, so no "</" may appear in it.
std::string PageTextsJson();

}  // namespace web
