// Reading the command line with Qt's parser, answering in the launcher's own words.
#include "launcher/CommandLine.h"

#include <QCommandLineParser>

#include "launcher/Messages.h"
#include "launcher/Upgrade.h"

namespace {

// The argument as it was given for the option name the parser reports.
QString AsGiven(const QStringList& arguments, const QString& name) {
  // Skips the program's own path and hands back the first argument that fits, value included: for
  // the name colour, -colour=red is cut to -colour, stripped to colour, matched and returned
  // whole.
  for (const QString& argument : arguments.mid(1)) {
    QString bare = argument.section(u'=', 0, 0);
    while (bare.startsWith(u'-')) bare.remove(0, 1);
    // Without the dash test, a plain word equal to the name would be taken for the option.
    if (argument.startsWith(u'-') && bare == name) return argument;
  }
  return QStringLiteral("--") + name;
}

}  // namespace

// Settles the line in a fixed order: a parse fault first, so --help beside an unknown option is
// still a fault; then help or version; then stray arguments; and last --list and --language.
Command ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // -abc is the option abc, as the launcher has no single-letter options to combine but -h.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption list(QStringLiteral("list"));
  const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("PAIR"));
  parser.addOptions({help, version, list, language});

  Command command;
  // parse() only reports a fault, where process() would print Qt's own message and end the
  // program.
  if (!parser.parse(arguments)) {
    command.What = Command::Action::Fault;
    if (!parser.unknownOptionNames().isEmpty())
      command.Fault = QCoreApplication::translate("Launcher", "unknown option: %1")
                          .arg(AsGiven(arguments, parser.unknownOptionNames().first()));
    else
      command.Fault = QCoreApplication::translate("Launcher", "--language needs a pair");
    return command;
  }
  // Of --help and --version, the first given answers.
  for (const QString& name : parser.optionNames()) {
    // The parser reports the spelling that was typed, so -h and --help come as two names.
    if (name == QLatin1String("h") || name == QLatin1String("help"))
      return {Command::Action::Help, {}, false, {}};
    if (name == QLatin1String("version")) return {Command::Action::Version, {}, false, {}};
  }
  // Tested after help and version, so verbamesh --help extra still shows the help.
  if (!parser.positionalArguments().isEmpty())
    return {Command::Action::Fault,
            {},
            false,
            QCoreApplication::translate("Launcher", "unexpected argument: %1")
                .arg(parser.positionalArguments().first())};
  // With --language as well, What stays List; the pair is filled in, but RunLauncher returns
  // before looking at it.
  if (parser.isSet(list)) command.What = Command::Action::List;
  if (parser.isSet(language)) {
    // Given twice, the last --language counts. PairGiven tells --language= with an empty value
    // from no option at all, which Pair alone cannot.
    command.Pair = parser.value(language);
    command.PairGiven = true;
  }
  return command;
}

QString Usage() {
  return QCoreApplication::translate(
             "Launcher",
             "Usage: verbamesh [--language PAIR]\n"
             "       verbamesh --list | --help | --version\n"
             "Starts the bilingual crossword game on the word lists of one language pair.\n"
             "\n"
             "  --language PAIR  play the pair PAIR, one that --list names\n"
             "  --list           name the language pairs there are\n"
             "  --help           show this help\n"
             "  --version        show the version\n"
             "\n"
             "Without --language the game starts on the pair started last, at first %1.\n"
             "The word lists of a pair are in $XDG_DATA_HOME/verbamesh/PAIR (by default\n"
             "~/.local/share/verbamesh/PAIR); a folder there that holds a nouns.dic is a pair\n"
             "of your own.\n")
      .arg(QString::fromLatin1(FirstPair));
}
