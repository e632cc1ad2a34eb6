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

// What one of the X tools (xwininfo, xprop, xdotool) prints.
inline QString x_tool_output(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(5000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline XGeometry x_geometry(const QWidget& window) {
  const QString text = x_tool_output("xwininfo", {"-id", QString::number(window.winId())});
  const auto name = QRegularExpression("xwininfo: Window id: \\S+ \"([^\"]*)\"").match(text);
  const auto width = QRegularExpression("Width: (\\d+)").match(text);
  const auto height = QRegularExpression("Height: (\\d+)").match(text);
  return {name.captured(1), QSize(width.captured(1).toInt(), height.captured(1).toInt())};
}

}  // namespace generator_test
