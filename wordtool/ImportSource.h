// The pairs of an import's input: UTF-8 text of one pair a line, or a KVTML vocabulary document.
#pragma once

#include <QString>
#include <string>
#include <vector>

struct SourcePair {
  int Line = 0;  // of the input, from 1
  QString Clue;
  QString Answer;
};

struct Refusal {
  int Line = 0;  // 0: the input as a whole
  std::string Message;
};

enum class SourceFormat { Automatic, Tab, Csv, Dash, Kvtml };

struct SourceOptions {
  SourceFormat Format = SourceFormat::Automatic;
  QString ClueLanguage = "0";  // KVTML: an identifier's id or its locale
  QString AnswerLanguage = "1";
};

struct SourceText {
  std::vector<SourcePair> Pairs;
  std::vector<Refusal> Refused;  // lines that give no pair
  std::string Error;             // set when the input cannot be read at all
};

// The format's name as --format takes it; false for an unknown one.
bool FormatNamed(const std::string& name, SourceFormat& format);

// Reads the input's bytes; name says whether it is a .kvtml file when the format is automatic.
SourceText ReadSource(const std::string& name, const std::string& bytes,
                      const SourceOptions& options);
