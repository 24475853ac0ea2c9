#pragma once

#include <string>
#include <string_view>

#include "lesson/translation.h"

namespace test_support {

// Shows the lesson's texts in a language while it lives, and in the one
// shown before once it goes, so that no test leaves its language to the next.
class ShownLanguage {
  public:
    explicit ShownLanguage(std::string_view language) : before_(lesson::Language()) {
        lesson::SetLanguage(language);
    }
    ~ShownLanguage() { lesson::SetLanguage(before_); }
    ShownLanguage(const ShownLanguage&) = delete;
    ShownLanguage& operator=(const ShownLanguage&) = delete;

  private:
    std::string before_;
};

}  // namespace test_support
