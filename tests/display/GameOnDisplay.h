// The fixture of the tests that drive the built game on an Xvfb server of their own: a scratch copy
// of the shipped lists, the server, the game started there, and the search for its windows.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "display/ShippedLists.h"
#include "display/XSession.h"
#include "support/TestSupport.h"

class GameOnDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = MissingXTools(); !missing.empty())
      GTEST_SKIP() << "not installed:" << missing;
    directory = std::make_unique<ScratchState>(ShippedLists());
    session = std::make_unique<XSession>();
    ASSERT_FALSE(session->Display().isEmpty()) << "Xvfb did not start";
  }

  void TearDown() override {
    if (game && game->state() != QProcess::NotRunning) {
      game->kill();
      game->waitForFinished(5000);
    }
    game.reset();
    session.reset();
    directory.reset();
  }

  QString Folder() const { return QString::fromStdString(directory->Path().string()); }

  // The game in the scratch folder; environment: variables set for it beside the session's, as
  // NAME=VALUE.
  void StartGame(const QStringList& environment = {}) {
    game = std::make_unique<QProcess>();
    game->setWorkingDirectory(Folder());
    QProcessEnvironment variables = session->Environment();
    for (const QString& variable : environment)
      variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
    game->setProcessEnvironment(variables);
    game->setProcessChannelMode(QProcess::ForwardedChannels);
    game->start(VERBAMESH_GAME, {});
    ASSERT_TRUE(game->waitForStarted(10000));
  }

  // A visible window of the title whose width passes the test, 0 when none came within the time.
  unsigned long WindowTitled(const QString& title, const std::function<bool(int)>& widthFits,
                             int timeoutMs) {
    unsigned long found = 0;
    XSession::WaitUntil(
        [&] {
          const ToolResult search =
              session->Run("xdotool", {"search", "--onlyvisible", "--name", title});
          for (const QByteArray& id : search.Output.trimmed().split('\n'))
            if (!id.isEmpty() && widthFits(session->Geometry(id.toULong()).width()))
              found = id.toULong();
          return found != 0;
        },
        timeoutMs);
    return found;
  }

  std::unique_ptr<ScratchState> directory;
  std::unique_ptr<XSession> session;
  std::unique_ptr<QProcess> game;
};
