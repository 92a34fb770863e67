// The table of the shipped language pairs, data/pairs.tsv, and the folders it names.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

struct LanguagePair {
  std::string Folder;        // the folder under data/, such as "en-fr"
  std::string Clues;         // the language of the clues, such as "English"
  std::string Answers;       // the language of the answers
  int Charset = 0;           // the font character set of the answers, line 1 of charset.nor
  std::wstring ClueLetters;  // the letters besides a to z that the clues may hold
};

// Tests over the pairs show the folder's name.
void PrintTo(const LanguagePair& pair, std::ostream* out);

struct PairTable {
  std::vector<LanguagePair> Pairs;
  std::vector<std::string> Faults;  // rows that could not be read, and why
};

// The shipped data folder: one folder per language pair, and the table.
std::filesystem::path ShippedDataDir();

// The rows of the table in their order; comment lines (#) are skipped, a bad row is a fault.
PairTable ReadPairTable();

std::filesystem::path FolderOf(const LanguagePair& pair);

// The files every pair's folder holds, as data/pair-files.txt names them; the list the game starts
// from first.
std::vector<std::string> PairFiles();
