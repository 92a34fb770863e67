// The names of the kinds of findings and the way their texts show bytes.
#include "wordtool/Findings.h"

#include <cstdio>

// Gives findings the names of their table and turns raw bytes into printable text for their
// messages.
const char* NameOf(FindingKind kind) {
  for (const FindingKindName& entry : FindingKindNames)
    if (entry.Kind == kind) return entry.Name;
  return "unknown";
}

std::string Shown(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\t') {
      text += "\\t";
    } else if (byte == '\\') {
      // Doubled, so that a backslash in the file cannot be taken for the start of an escape.
      text += "\\\\";
    } else if (byte >= 32 && byte < 127) {
      text += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      text += escaped;
    }
  }
  return text;
}

std::string Quoted(std::string_view bytes) { return "'" + Shown(bytes) + "'"; }
