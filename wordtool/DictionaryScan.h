// One dictionary file as the game reads it, beside its raw bytes, and the findings of its lines.
#pragma once

#include <string>
#include <vector>

#include "words/LineReader.h"
#include "words/WordPool.h"
#include "wordtool/Findings.h"

struct ReadPiece {
  int Line = 0;            // the line of the file the piece began on
  bool Continued = false;  // not the first piece of its line: the rest of a line that was cut
  Words Pair;
  std::string Ignored;  // the words after the answer, which the pool ignores, one space apart
};

struct ScannedDictionary {
  std::string Name;  // relative to the working directory, as the game opens it
  LineReader::OpenResult Open = LineReader::OpenResult::NoRegularFile;
  std::vector<ReadPiece> Pieces;  // every pair the game reads, the pool's capacity aside
  int StoppedAtLine = 0;  // a zero byte that starts a piece ends the reading here; 0: it did not
  std::string Bytes;      // the whole file
};

// Reads the file of the working directory through the game's line reader.
ScannedDictionary ScanDictionary(const std::string& name);

// The findings of the file's lines and bytes; shownName names the file in them.
Findings LineFindings(const ScannedDictionary& file, const std::string& shownName);

// "'clue' / 'answer'": a pair as the game takes it.
std::string ShownPair(const Words& pair);
