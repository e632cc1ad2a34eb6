/*
 * Makes a window immovable on X by rewriting its _MOTIF_WM_HINTS at every show. The KeepInPlace
 * filter, owned by the window, calls forbid_moving, which reads the hints, takes moving away and
 * writes them back.
 */
#include "generator/platform_qt/fixed_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace platform_qt {
namespace {

// _MOTIF_WM_HINTS as window managers read it: five 32-bit fields.
struct MotifHints {
  std::uint32_t flags = 0;
  std::uint32_t functions = 0;
  std::uint32_t decorations = 0;
  std::int32_t input_mode = 0;
  std::uint32_t status = 0;
};
constexpr std::uint32_t functions_given = 1u << 0;
// With this bit set the functions listed are the ones taken away.
constexpr std::uint32_t all_functions_but = 1u << 0;
constexpr std::uint32_t move_function = 1u << 2;

// xcb hands back replies allocated with malloc, which the caller frees, hence std::free.
template <class Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

void forbid_moving(xcb_connection_t* connection, xcb_window_t window) {
  const char name[] = "_MOTIF_WM_HINTS";
  // Interns the atom, creating it if it is absent (only_if_exists 0); the length leaves out the
  // terminating null.
  const XReply<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr), &std::free);
  if (!atom) return;
  MotifHints hints;
  const XReply<xcb_get_property_reply_t> current(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window, atom->atom, atom->atom, 0, sizeof hints / 4),
                             nullptr),
      &std::free);
  // Existing hints are kept only when the property holds exactly the 20 bytes of the five fields;
  // otherwise the defaults of zero are used.
  if (current && xcb_get_property_value_length(current.get()) == static_cast<int>(sizeof hints))
    std::memcpy(&hints, xcb_get_property_value(current.get()), sizeof hints);
  // With no functions listed, move becomes the one function taken away. A list of taken-away
  // functions gets move added, and a list of allowed functions loses it.
  if (!(hints.flags & functions_given)) {
    hints.flags |= functions_given;
    hints.functions = all_functions_but | move_function;
  } else if (hints.functions & all_functions_but) {
    hints.functions |= move_function;
  } else {
    hints.functions &= ~move_function;
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom->atom, atom->atom, 32, sizeof hints / 4, &hints);
  // Flushed so that the request reaches the server before the window is mapped.
  xcb_flush(connection);
}

class KeepInPlace final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    // The offscreen platform answers as X too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
      forbid_moving(x11->connection(), static_cast<xcb_window_t>(static_cast<QWidget*>(watched)->winId()));
    // Returning false lets the show go on unchanged.
    return false;
  }
};

}  // namespace

void keep_in_place(QWidget& window) { window.installEventFilter(new KeepInPlace(&window)); }

}  // namespace platform_qt
