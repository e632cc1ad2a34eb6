#pragma once
// Message boxes as the programs' users know them: a style number picks the
// buttons and the icon, the answer is a number, and the buttons speak Spanish.
#include <QDialog>
#include <QString>
#include <cstdint>

class QAbstractButton;
class QHBoxLayout;

namespace platform_qt {

// Styles are the sum of a button set and an icon.
namespace estilo {
constexpr std::int16_t aceptar = 0;         // OK, no icon
constexpr std::int16_t si_no_cancelar = 3;  // Yes/No/Cancel
constexpr std::int16_t si_no = 4;           // Yes/No
constexpr std::int16_t icono_pregunta = 32;
constexpr std::int16_t icono_exclamacion = 48;
constexpr std::int16_t icono_informacion = 64;
constexpr std::int16_t informacion = icono_informacion;                        // 64
constexpr std::int16_t pregunta = si_no + icono_pregunta;                      // 36
constexpr std::int16_t pregunta_cancelable = si_no_cancelar + icono_pregunta;  // 35
constexpr std::int16_t aviso = si_no + icono_exclamacion;                      // 52
}  // namespace estilo

namespace respuesta {
constexpr std::int16_t aceptar = 1;
constexpr std::int16_t cancelar = 2;
constexpr std::int16_t si = 6;
constexpr std::int16_t no = 7;
}  // namespace respuesta

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Shows the prompt and waits for the answer code.
  virtual std::int16_t show(const QString& prompt, std::int16_t style, const QString& title) = 0;
};

// The box itself. A Yes/No question has no way out but its two buttons:
// Esc and the close button do nothing, so that unsaved work is never lost by
// a reflex; where Cancel is offered they mean Cancel, on a lone OK they mean OK.
class MessageDialog : public QDialog {
  Q_OBJECT
 public:
  MessageDialog(const QString& prompt, std::int16_t style, const QString& title, QWidget* parent = nullptr);

  QAbstractButton* button(const QString& caption) const;

  void reject() override;

 private:
  void add_button(QHBoxLayout& row, const QString& caption, std::int16_t answer);

  std::int16_t escape_answer_ = 0;  // 0: Esc does nothing
};

class QtMessageBox final : public MessageBox {
 public:
  std::int16_t show(const QString& prompt, std::int16_t style, const QString& title) override;
};

}  // namespace platform_qt
