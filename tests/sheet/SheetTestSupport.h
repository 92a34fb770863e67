// What the sheet tests share: the tool and poppler run as programs, the game's build of a seed
// in this process, and pages read back as text and pictures.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "grid/Grid.h"

struct ProgramRun {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

// Runs a program to its end; environment entries "NAME=value" are added to the test's own.
ProgramRun RunProgram(const QString& program, const QStringList& args,
                      const QStringList& environment = {});

// verbamesh-words sheet with the arguments.
ProgramRun RunSheetTool(const QStringList& args, const QStringList& environment = {});

// The text of one page (1 = the first) of a PDF.
QString PdfPageText(const std::filesystem::path& pdf, int page);

// The number of pages and the page size line of pdfinfo, "595.276 x 841.89 pts (A4)".
int PdfPageCount(const std::filesystem::path& pdf);
QString PdfPageSize(const std::filesystem::path& pdf);

// One page rasterised by pdftoppm at the given resolution, in colour.
QImage PdfPageImage(const std::filesystem::path& pdf, int page, int dotsPerInch);

// A shipped pair's folder, such as "en-pl".
std::filesystem::path ShippedPair(const std::string& folder);

// The crossword the game builds in the folder after being seeded with seed: nouns.dic, the
// folder's national letters, the size. Leaves it in Grid and PlacedWords.
void BuildAsGame(const std::filesystem::path& folder, std::int32_t size, std::uint32_t seed);

// The placed words' numbers as printed crosswords give them: start cells in reading order.
std::vector<int> ExpectedNumbers();
