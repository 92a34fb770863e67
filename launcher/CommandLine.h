// The launcher's command line: verbamesh [--language PAIR] | --list | --help | --version.
#pragma once

#include <QString>
#include <QStringList>

struct Command {
  enum class Action { Play, List, Help, Version, Fault };
  Action What = Action::Play;
  QString Pair;  // the pair of --language
  bool PairGiven = false;
  QString Fault;  // what is wrong with the line, for Action::Fault
};

Command ParseCommandLine(const QStringList& arguments);

QString Usage();
