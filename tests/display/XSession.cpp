// Xvfb, the X tools and screenshots for the tests on a real display.
#include "display/XSession.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>
#include <cstddef>
#include <cstring>

namespace {

// The field is an index, not a byte offset: field 4 begins at byte 16. No length is checked here,
// so the caller has to make sure that the bytes are there.
quint32 BigEndian(const QByteArray& bytes, int field) {
  const auto* p =
      reinterpret_cast<const unsigned char*>(bytes.constData()) + 4 * std::ptrdiff_t{field};
  // Each byte is widened before the shift, because a byte of 0x80 or more shifted by 24 would not
  // fit a signed int.
  return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// The fields of the XWD header used here, by their place among its 25 numbers.
enum XwdField {
  HeaderSize = 0,
  PixmapFormat = 2,
  Width = 4,
  Height = 5,
  ByteOrder = 7,
  BitsPerPixel = 11,
  BytesPerLine = 12,
  RedMask = 14,
  Colours = 19
};

}  // namespace

// Turns a dump into an RGB32 image, or a null image for a format it does not read. The header
// checks come before the image is allocated and before a pixel is read.
QImage ReadXwd(const QByteArray& bytes) {
  // 25 fields of 4 bytes make 100, which covers each header field read below.
  if (bytes.size() < 100) return {};
  const quint32 headerSize = BigEndian(bytes, HeaderSize);
  const int width = static_cast<int>(BigEndian(bytes, Width));
  const int height = static_cast<int>(BigEndian(bytes, Height));
  const quint32 bytesPerLine = BigEndian(bytes, BytesPerLine);
  const bool zPixmap = BigEndian(bytes, PixmapFormat) == 2;
  const quint32 bits = BigEndian(bytes, BitsPerPixel);
  // With red in bits 16 to 23, the low 24 bits of a pixel can be taken over as a QRgb's colour. A
  // width above the range of int turns negative in the cast and is refused here.
  if (!zPixmap || (bits != 24 && bits != 32) || BigEndian(bytes, RedMask) != 0xff0000 || width <= 0)
    return {};
  // Pixels of 24 bits are packed in three bytes, whatever padding the lines have.
  const int pixelBytes = static_cast<int>(bits / 8);
  if (bytesPerLine < quint32(pixelBytes) * quint32(width)) return {};
  // The pixels follow the header and a colour table of 12 bytes an entry: a header of 120 bytes
  // and 256 colours put them at 120 + 3072 = 3192. The sum is done in 64 bits so that large fields
  // do not wrap.
  const qint64 start = qint64(headerSize) + qint64(BigEndian(bytes, Colours)) * 12;
  if (height <= 0 || start + qint64(bytesPerLine) * height > bytes.size()) return {};
  const bool mostSignificantFirst = BigEndian(bytes, ByteOrder) == 1;
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const unsigned char*>(bytes.constData()) + start +
                       qint64(bytesPerLine) * y;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = line + std::ptrdiff_t{pixelBytes} * x;
      quint32 value = 0;
      // b counts from the most significant byte of the value. For the bytes 30 20 10 00, least
      // significant first, it takes p[3] down to p[0] and builds 0x00102030.
      for (int b = 0; b < pixelBytes; ++b)
        value |= quint32(p[mostSignificantFirst ? b : pixelBytes - 1 - b])
                 << (8 * (pixelBytes - 1 - b));
      // A 32-bit pixel's top byte carries no colour, so it is replaced by the 0xff that RGB32
      // expects.
      out[x] = 0xff000000u | (value & 0xffffffu);
    }
  }
  return image;
}

// Blocks until the server is ready or has failed. A failure throws nothing and leaves display_
// empty, which is what callers have to test.
XSession::XSession(QSize screen) : server_(std::make_unique<QProcess>()) {
  // -displayfd 1: the server takes the first free display and prints its number when it is ready.
  server_->setProcessChannelMode(QProcess::SeparateChannels);
  // Without -noreset the server would reset when its last client leaves, and each xdotool or xwd
  // call is such a short-lived client. The depth of 24 suits ReadXwd.
  server_->start("Xvfb", {"-displayfd", "1", "-screen", "0",
                          QString("%1x%2x24").arg(screen.width()).arg(screen.height()), "-nolisten",
                          "tcp", "-noreset"});
  if (!server_->waitForStarted(10000)) return;
  QByteArray printed;
  QElapsedTimer waited;
  waited.start();
  // The number counts only once its newline has come, as a read may end in the middle of it: "1"
  // of "12". A server that exits ends the wait early.
  while (!printed.contains('\n') && waited.elapsed() < 20000 &&
         server_->state() == QProcess::Running) {
    server_->waitForReadyRead(200);
    printed += server_->readAllStandardOutput();
  }
  if (printed.contains('\n')) display_ = ":" + QString::fromLatin1(printed.trimmed());
}

// Asks first, so that the server can remove its lock file and socket, and kills it only after 5
// seconds. The last wait collects a killed process before the QProcess is destroyed.
XSession::~XSession() {
  if (server_->state() != QProcess::NotRunning) {
    server_->terminate();
    if (!server_->waitForFinished(5000)) server_->kill();
    server_->waitForFinished(2000);
  }
}

// Starts from the system's variables so that PATH and the like survive. Forcing xcb and dropping
// WAYLAND_DISPLAY keeps a Qt program off the desktop the tests are run from.
QProcessEnvironment XSession::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display_);
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.remove("WAYLAND_DISPLAY");
  return environment;
}

// A tool that does not start or overruns its time gives the untouched default result, without the
// output it had printed so far.
ToolResult XSession::Run(const QString& program, const QStringList& arguments,
                         int timeoutMs) const {
  QProcess tool;
  tool.setProcessEnvironment(Environment());
  tool.setProcessChannelMode(QProcess::SeparateChannels);
  tool.start(program, arguments);
  ToolResult result;
  if (!tool.waitForStarted(5000)) return result;
  if (!tool.waitForFinished(timeoutMs)) {
    tool.kill();
    tool.waitForFinished(2000);
    return result;
  }
  result.Output = tool.readAllStandardOutput();
  // After a crash the exit code means nothing, so -1 stands in for it.
  result.ExitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
  return result;
}

unsigned long XSession::WaitForWindow(const QString& title, int timeoutMs) const {
  unsigned long found = 0;
  WaitUntil(
      [&] {
        const ToolResult search = Run("xdotool", {"search", "--onlyvisible", "--name", title});
        const QList<QByteArray> ids = search.Output.trimmed().split('\n');
        // With several matches the first one listed is taken. Empty output splits into one empty
        // item, which converts to 0 and keeps the wait going.
        found = search.Ok() && !ids.isEmpty() ? ids.first().toULong() : 0;
        return found != 0;
      },
      timeoutMs);
  return found;
}

bool XSession::WindowVisible(const QString& title) const {
  return Run("xdotool", {"search", "--onlyvisible", "--name", title}).Ok();
}

// The tool prints lines such as WIDTH=640, of which the part after the name is read. Values that
// are not printed stay 0, so a failed call gives an empty rectangle, which Shot tests for.
QRect XSession::Geometry(unsigned long window) const {
  const ToolResult shell =
      Run("xdotool", {"getwindowgeometry", "--shell", QString::number(window)});
  int values[4] = {0, 0, 0, 0};
  const char* names[4] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
  for (const QByteArray& line : shell.Output.split('\n'))
    for (int i = 0; i < 4; ++i)
      if (line.startsWith(names[i])) values[i] = line.mid(int(std::strlen(names[i]))).toInt();
  return {values[0], values[1], values[2], values[3]};
}

QImage XSession::Screen() const {
  const ToolResult shot = Run("xwd", {"-root", "-silent"});
  return shot.Ok() ? ReadXwd(shot.Output) : QImage();
}

// The window is cut out of a picture of the whole screen, so anything lying over it shows in the
// result.
QImage XSession::Shot(unsigned long window) const {
  const QRect where = Geometry(window);
  const QImage screen = Screen();
  if (screen.isNull() || where.isEmpty()) return {};
  return screen.copy(where);
}

void XSession::MovePointer(unsigned long window, QPoint at) const {
  Run("xdotool", {"mousemove", "--window", QString::number(window), QString::number(at.x()),
                  QString::number(at.y())});
}

// The pointer has to move first, because the click is sent without a position and lands where the
// pointer is.
void XSession::Click(unsigned long window, QPoint at, int button) const {
  MovePointer(window, at);
  Run("xdotool", {"click", QString::number(button)});
}

// No window is named, so the keys go to whichever one has the focus.
void XSession::Keys(const QStringList& keys) const {
  Run("xdotool", QStringList{"key", "--delay", "40"} + keys);
}

// The condition is tested before the clock, so it runs at least once even with a timeout of 0. The
// time is checked only between tries, so a slow condition can overrun it.
bool XSession::WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    if (condition()) return true;
    if (waited.elapsed() > timeoutMs) return false;
    QThread::msleep(50);
  }
}

std::string MissingXTools() {
  const std::pair<const char*, const char*> tools[] = {{"Xvfb", "xvfb"},
                                                       {"xdotool", "xdotool"},
                                                       {"xwd", "x11-apps"},
                                                       {"xprop", "x11-utils"}};
  std::string missing;
  for (const auto& [tool, package] : tools)
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      missing += std::string(" ") + tool + " (" + package + ")";
  return missing;
}
