#pragma once
// The main window: menus, toolbar, background picture, the editing tabs
// (hidden until a data set exists), the month calendar and the tool windows.
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>

#include "generator/editor/datos.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/form.h"
#include "generator/tools/convert.h"
#include "generator/tools/frmabout.h"
#include "generator/tools/frmpurgue.h"
#include "generator/tools/frmscan.h"
#include "generator/tools/frmvarias.h"

class QAction;
class QCalendarWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class PaginaGeneral;
class TablaPeriodica;
namespace platform_qt {
class StepArrows;
}
class PortadaHerramientas;
class QTabWidget;
class QToolBar;
class PaginaFunciones;
class PaginaNucleos;

class frmportada : public QMainWindow {
  Q_OBJECT
 public:
  // Loads the window: folders, toolbar, colours (Form_Load).
  explicit frmportada(QWidget* parent = nullptr);
  ~frmportada() override;

  static constexpr int ancho_twips = 9510;
  static constexpr int alto_twips = 6795;

  // Caption and the enabling of save, run and view after an edit.
  void cambia_titulo();
  // The decimal key filter; marks the data set modified unless the box was full.
  void validanumfloat(std::int16_t nmax, std::int16_t& tecla, const QString& cadena);
  // "Definir" of basis-function row Index: opens the basis-function editor on it.
  void btrada1_Click(std::int16_t Index);
  // Code of the chosen integration method, "" while none is chosen.
  QString metodo_elegido() const;
  // Shuts the computer down, unless edits are unsaved.
  void apagar();
  // Shows a text file in the viewer; a box says when it cannot be read.
  void escribir_archivo_pantalla(const QString& archivo);

  // Toolbar button at position 1..20, separators included.
  QAction* boton(int posicion) const { return botones_.at(posicion - 1); }
  int alto_actual_twips() const { return alto_actual_twips_; }

  // Handlers of the toolbar and the menus.
  void Toolbar_ButtonClick(QAction* pulsado);
  void barra_Click();
  void calculadora_Click();
  void editor_Click();
  void calendar_Click();
  void ayudadebrelto_Click();
  void unit_Click();
  void purgue_Click();
  void varios_Click();
  void acercadebrelto_Click();
  void muestra_scan();
  // Actions that belong to the data set's own editors.
  void nuevoarchivo_Click();
  void abrefich_Click();
  void guardafich_Click();
  void btejecutar_Click();
  void ver_archivo(int cual);
  void apaga_Click();
  void confirma_salida();
  void salir_Click();

  // Menu entries.
  QAction* nuevoarchivo;
  QAction* abrefich;
  QAction* guardafich;
  QAction* ejecutar;
  QAction* varios;
  QAction* salir;
  QAction* barra;
  QAction* calculadora;
  QAction* unit;
  QAction* editor;
  QAction* calendar;
  QAction* apaga;
  QAction* purgue;
  QAction* ayudadebrelto;
  QAction* acercadebrelto;

  QWidget* fondo;  // the client area below the menus, where the controls sit
  QToolBar* Toolbar;
  QFrame* SSFrame1;
  QLabel* imgfondo;
  QTabWidget* SSTab1;
  PaginaGeneral* pagina_general = nullptr;
  QWidget* pagina_nucleos;
  TablaPeriodica* frmtp;  // on the "Núcleos" page
  QWidget* pagina_funciones;
  PaginaNucleos* nucleos;
  PaginaFunciones* funciones;
  QLineEdit* textfichdat;  // both on the "General" page
  QPushButton* btejecutar;
  QCalendarWidget* calendario;

  platform_qt::WindowSlot<Convert> ventana_convert;
  platform_qt::WindowSlot<frmpurgue> ventana_purgue;
  platform_qt::WindowSlot<frmvarias> ventana_varias;
  platform_qt::WindowSlot<frmAbout> ventana_about;
  platform_qt::WindowSlot<frmscan> ventana_scan;
  platform_qt::WindowSlot<Datos> ventana_datos;

 private:
  void Form_Load();
  void valores_por_defecto();
  void create_menus();
  void create_toolbar();
  void create_pages();
  void create_calendar();
  int alto_barra_twips() const;
  void inicia_programa(const QStringList& candidatos, const QString& aviso);
  template <class Window, class... Arguments>
  void muestra(platform_qt::WindowSlot<Window>& ventana, Arguments&... arguments);

  // What the batch and scan windows use of this window.
  std::unique_ptr<PortadaHerramientas> herramientas_;

  std::array<QAction*, 20> botones_{};
  int alto_actual_twips_ = alto_twips;
  int sstab1_top_twips_ = 0;
};
