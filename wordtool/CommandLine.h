// The command line of one subcommand on Qt's parser: its options, its help and --version, and
// its arguments as the bytes they were given in.
#pragma once

#include <QCommandLineParser>
#include <iosfwd>
#include <string>
#include <vector>

// The version --version prints.
extern const char* const ToolVersion;

class SubcommandLine {
 public:
  // usage: the help text, which names the options.
  explicit SubcommandLine(const char* usage);

  void Add(const QCommandLineOption& option) { parser_.addOption(option); }

  // False when --help or --version was answered (exit 0). Throws ToolError 2 on a usage error.
  bool Parse(const std::vector<std::string>& arguments, std::ostream& out);

  bool IsSet(const QString& name) const { return parser_.isSet(name); }
  QString Value(const QString& name) const { return parser_.value(name); }
  QStringList Values(const QString& name) const { return parser_.values(name); }

  // The arguments after the options, byte for byte as given (file names need not be UTF-8).
  const std::vector<std::string>& Positional() const { return positional_; }

  // A usage error: the message and the help text, exit 2.
  [[noreturn]] void Refuse(const std::string& message) const;

 private:
  const char* usage_;
  QCommandLineParser parser_;
  std::vector<std::string> positional_;
};
