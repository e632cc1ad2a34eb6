#pragma once
// A window's title and size as the X server reports them (xwininfo).
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QWidget>

namespace generator_test {

struct XGeometry {
  QString name;
  QSize size;
};

inline XGeometry x_geometry(const QWidget& window) {
  QProcess xwininfo;
  xwininfo.start("xwininfo", {"-id", QString::number(window.winId())});
  xwininfo.waitForFinished(5000);
  const QString text = QString::fromUtf8(xwininfo.readAllStandardOutput());
  const auto name = QRegularExpression("xwininfo: Window id: \\S+ \"([^\"]*)\"").match(text);
  const auto width = QRegularExpression("Width: (\\d+)").match(text);
  const auto height = QRegularExpression("Height: (\\d+)").match(text);
  return {name.captured(1), QSize(width.captured(1).toInt(), height.captured(1).toInt())};
}

}  // namespace generator_test
