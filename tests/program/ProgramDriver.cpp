// Loaded into the built game (LD_PRELOAD) to play one short round on Qt's offscreen platform, where
// no one can press a button: every message box is written to standard output and closed with OK;
// once the main window is up, its word count is written, New is pressed, the number of clues
// is written when the build is over, and the window is closed, which ends the game.
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

void Say(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

QWidget* MainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == "Form1" && widget->isVisible()) return widget;
  return nullptr;
}

struct Round {
  enum class Step { PressNew, AwaitBuild, Done } step = Step::PressNew;
  bool built = false;
};

void Drive() {
  auto* timer = new QTimer(qApp);
  const auto round = std::make_shared<Round>();
  // The timer fires in every event loop: the application's, a box's, the build's pump.
  QObject::connect(timer, &QTimer::timeout, [round] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Say("box: " + box->windowTitle() + " | " + box->text());
      box->button(QMessageBox::Ok)->click();
      return;
    }
    QWidget* form = MainWindow();
    if (!form) return;
    switch (round->step) {
      case Round::Step::PressNew: {
        Say("words: " + form->findChild<QLabel*>("Label1")->text());
        auto* button = form->findChild<QPushButton*>("Button1");
        // Our handler runs after the window's own, so when the build is over. The press itself
        // is posted: a box shown inside this handler would never be answered.
        QObject::connect(button, &QPushButton::clicked, [round] { round->built = true; });
        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
        round->step = Round::Step::AwaitBuild;
        break;
      }
      case Round::Step::AwaitBuild:
        if (!round->built) return;
        Say("clues: " +
            QString::number(form->findChild<QAbstractItemView*>("ListBox1")->model()->rowCount()));
        QMetaObject::invokeMethod(form, &QWidget::close, Qt::QueuedConnection);
        round->step = Round::Step::Done;
        break;
      case Round::Step::Done: break;
    }
  });
  timer->start(20);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Drive)
