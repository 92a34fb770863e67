// Options as coreutils take them: --opt=value or --opt value, -- ending the options.
#include "wordtool/CommandLine.h"

#include <QFile>
#include <ostream>

#include "wordtool/ToolError.h"

const char* const ToolVersion = "verbamesh-words (Verbamesh) " VERBAMESH_VERSION;

SubcommandLine::SubcommandLine(const char* usage) : usage_(usage) {
  parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  parser_.addOption({{"h", "help"}, "this text"});
  parser_.addOption({"version", "the version"});
}

bool SubcommandLine::Parse(const std::vector<std::string>& arguments, std::ostream& out) {
  QStringList decoded = {"verbamesh-words"};
  for (const std::string& argument : arguments)
    decoded << QFile::decodeName(QByteArray::fromStdString(argument));
  if (!parser_.parse(decoded)) Refuse(parser_.errorText().toStdString());
  if (parser_.isSet("help")) {
    out << usage_;
    return false;
  }
  if (parser_.isSet("version")) {
    out << ToolVersion << "\n";
    return false;
  }
  // The parser keeps the order of the arguments it did not take as options or their values.
  std::size_t next = 0;
  for (const QString& argument : parser_.positionalArguments()) {
    while (next < arguments.size() &&
           QFile::decodeName(QByteArray::fromStdString(arguments[next])) != argument)
      ++next;
    positional_.push_back(next < arguments.size() ? arguments[next++]
                                                  : QFile::encodeName(argument).toStdString());
  }
  return true;
}

void SubcommandLine::Refuse(const std::string& message) const {
  throw ToolError(2, message + "\n" + usage_);
}
