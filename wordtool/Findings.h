// What a check finds: one record per problem, its kind named by one table.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

enum class FindingKind {
  LongLine,
  Tab,
  CarriageReturn,
  ZeroByte,
  EndOfFileByte,
  ControlByte,
  BlankLine,
  MissingAnswer,
  ExtraWords,
  UndefinedLetter,
  HighByte,
  Utf8Text,
  NeverFits,
  Duplicate,
  TooManyPairs,
  Unreadable,
  NotListed,
  CharsetUnreadable,
  NoStartupList,
  TooFewPairs,
  SlowBuild,
};

struct FindingKindName {
  FindingKind Kind;
  const char* Name;  // as --json writes it
};

inline constexpr std::array<FindingKindName, 21> FindingKindNames = {{
    {FindingKind::LongLine, "long-line"},
    {FindingKind::Tab, "tab"},
    {FindingKind::CarriageReturn, "carriage-return"},
    {FindingKind::ZeroByte, "zero-byte"},
    {FindingKind::EndOfFileByte, "end-of-file-byte"},
    {FindingKind::ControlByte, "control-byte"},
    {FindingKind::BlankLine, "blank-line"},
    {FindingKind::MissingAnswer, "missing-answer"},
    {FindingKind::ExtraWords, "extra-words"},
    {FindingKind::UndefinedLetter, "undefined-letter"},
    {FindingKind::HighByte, "high-byte"},
    {FindingKind::Utf8Text, "utf-8"},
    {FindingKind::NeverFits, "never-fits"},
    {FindingKind::Duplicate, "duplicate"},
    {FindingKind::TooManyPairs, "too-many-pairs"},
    {FindingKind::Unreadable, "unreadable"},
    {FindingKind::NotListed, "not-listed"},
    {FindingKind::CharsetUnreadable, "charset-unreadable"},
    {FindingKind::NoStartupList, "no-nouns"},
    {FindingKind::TooFewPairs, "too-few-pairs"},
    {FindingKind::SlowBuild, "slow-build"},
}};

const char* NameOf(FindingKind kind);

struct Finding {
  FindingKind Kind;
  std::string
      File;      // the file's path as the check names it; the folder's for the folder as a whole
  int Line = 0;  // from 1; 0 for the file or folder as a whole
  std::string Message;
};

using Findings = std::vector<Finding>;

// A byte string shown in a message: printable ASCII as it is, a tab as \t, any other byte as \xNN.
std::string Shown(std::string_view bytes);

// "'text'" with the bytes shown as above.
std::string Quoted(std::string_view bytes);
