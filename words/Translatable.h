// Marks a text that the logic gives the window, so that the translation tools collect it; the
// window translates the text when it shows it. Free of Qt: the marker is Qt's own, defined alike.
#pragma once

#include <initializer_list>
#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The text with %1, %2, ... replaced by the numbers in their order, as the window's translation
// writes them back.
inline std::string WithNumbers(const char* text, std::initializer_list<long long> numbers) {
  std::string result;
  for (const char* c = text; *c; ++c) {
    const auto index = static_cast<std::size_t>(c[1] - '1');
    if (c[0] == '%' && c[1] >= '1' && c[1] <= '9' && index < numbers.size()) {
      result += std::to_string(numbers.begin()[index]);
      ++c;
    } else {
      result += *c;
    }
  }
  return result;
}
