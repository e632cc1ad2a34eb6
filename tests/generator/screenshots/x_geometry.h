#pragma once
// A window's title and size as the X server reports them (xwininfo).
#include <QMargins>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "tests/generator/support/waits.h"

namespace brelto::generator_test {

struct XGeometry {
  QString name;
  QSize size;
};

// What one of the X tools (xwininfo, xprop, xdotool) prints.
inline QString x_tool_output(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  waited_finished(process);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The frame the window manager put around the window, as it tells the X
// server (_NET_FRAME_EXTENTS); empty until it has framed it. Qt's own
// frameGeometry() can miss the window manager's late answer and stay at
// the bare window.
inline std::optional<QMargins> x_frame_extents(const QWidget& window) {
  const QString text = x_tool_output("xprop", {"-id", QString::number(window.winId()), "_NET_FRAME_EXTENTS"});
  const auto match = QRegularExpression("= (\\d+), (\\d+), (\\d+), (\\d+)").match(text);
  if (!match.hasMatch()) return std::nullopt;
  return QMargins(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
                  match.captured(4).toInt());
}

inline XGeometry x_geometry(const QWidget& window) {
  const QString text = x_tool_output("xwininfo", {"-id", QString::number(window.winId())});
  const auto name = QRegularExpression("xwininfo: Window id: \\S+ \"([^\"]*)\"").match(text);
  const auto width = QRegularExpression("Width: (\\d+)").match(text);
  const auto height = QRegularExpression("Height: (\\d+)").match(text);
  return {name.captured(1), QSize(width.captured(1).toInt(), height.captured(1).toInt())};
}

}  // namespace brelto::generator_test
