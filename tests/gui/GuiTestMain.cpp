// The runner of the window tests: one QApplication on Qt's offscreen platform for all of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  QApplication::setApplicationName("Verbamesh");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
