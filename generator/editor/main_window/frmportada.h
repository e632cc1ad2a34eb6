#pragma once
// The main window: menus, toolbar, background picture, the editing tabs
// (hidden until a data set exists) and the month calendar. Its commands are
// carried out by the parts it owns: the engine run, the viewer, the save,
// the leaving question and the tool windows.
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>

#include "generator/editor/main_window/lecturas_editor.h"

class QAction;
class QCalendarWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
namespace platform_qt {
class Animation;
}

namespace brelto {

class EjecucionCaso;
class GuardadoCaso;
class PaginaFunciones;
class PaginaGeneral;
class PaginaNucleos;
class PortadaHerramientas;
struct PaginasCaso;
class Salida;
class TablaPeriodica;
class VentanasHerramientas;
class VisorArchivos;

class frmportada : public QMainWindow, public LecturasEditor {
  Q_OBJECT
 public:
  // Loads the window: folders, toolbar, colours (Form_Load).
  explicit frmportada(QWidget* parent = nullptr);
  ~frmportada() override;

  static constexpr int ancho_twips = 9510;
  static constexpr int alto_twips = 6795;

  // Caption and the enabling of save, run and view, after every edit of the
  // data set.
  void cambia_titulo();
  // "Lee *.res" of the occupations: the occupations and coefficients of a
  // chosen result file.
  void btleeres_Click();

  // On failure nothing changes.
  QString lee_archivo(const QString& archivo) override;
  QString leeres(const QString& archivo) override;
  // Checks the form and copies it into caso; false after the one box that
  // names what is wrong.
  bool validar_archivo();

  // Toolbar button at position 1..20, separators included.
  QAction* boton_barra(int posicion) const { return botones_.at(posicion - 1); }
  int alto_actual_twips() const { return alto_actual_twips_; }
  const VentanasHerramientas& herramientas() const { return *herramientas_; }
  const VisorArchivos& visor() const { return *visor_; }
  // What the batch and scan windows act through.
  PortadaHerramientas& para_herramientas() const { return *portada_herramientas_; }

  // The commands of the toolbar and the menus.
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
  // New and open ask first about unsaved edits.
  void nuevoarchivo_Click();
  void abrefich_Click();
  void guardafich_Click();
  void btejecutar_Click();
  void ver_archivo(int cual);
  void escribir_archivo_pantalla(const QString& archivo);
  void apaga_Click();
  // Asks before the program ends; true when the window may close.
  bool confirma_salida();
  void salir_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void create_menus();
  void create_toolbar();
  void create_pages();
  void create_calendar();
  void create_parts();
  int alto_barra_twips() const;
  void inicia_programa(const QStringList& candidatos, const QString& aviso);
  // The new data set behind nuevoarchivo_Click, asking nothing.
  void nuevo_caso();
  // Run and view come back once the data set is on disk.
  void permite_ejecutar();
  void textfichdat_Change();
  // The three editing pages, as the reader, the check and a new data set take them.
  PaginasCaso paginas() const;

  QAction* nuevoarchivo_ = nullptr;
  QAction* guardafich_ = nullptr;
  QAction* ejecutar_ = nullptr;
  QAction* barra_ = nullptr;
  QAction* calendar_ = nullptr;
  QWidget* fondo_ = nullptr;  // the client area below the menus, where the controls sit
  QToolBar* Toolbar_ = nullptr;
  QFrame* SSFrame1_ = nullptr;
  QLabel* imgfondo_ = nullptr;
  QTabWidget* SSTab1_ = nullptr;
  QWidget* pagina_nucleos_ = nullptr;
  QWidget* pagina_funciones_ = nullptr;
  // The editing pages, named for tests to find them by, and the data-file
  // name box of the General page.
  PaginaGeneral* pagina_general_ = nullptr;
  PaginaNucleos* nucleos_ = nullptr;
  PaginaFunciones* funciones_ = nullptr;
  QLineEdit* textfichdat_ = nullptr;
  TablaPeriodica* frmtp_ = nullptr;               // on the "Núcleos" page
  QPushButton* btejecutar_ = nullptr;             // on the "General" page
  platform_qt::Animation* Animation1_ = nullptr;  // on the "General" page
  platform_qt::Animation* Animation2_ = nullptr;  // on the "Núcleos" page
  QCalendarWidget* calendario_ = nullptr;
  std::array<QAction*, 20> botones_{};
  int alto_actual_twips_ = alto_twips;
  int sstab1_top_twips_ = 0;

  std::unique_ptr<EjecucionCaso> ejecucion_;
  std::unique_ptr<VisorArchivos> visor_;
  std::unique_ptr<GuardadoCaso> guardado_;
  std::unique_ptr<Salida> salida_;
  std::unique_ptr<PortadaHerramientas> portada_herramientas_;
  std::unique_ptr<VentanasHerramientas> herramientas_;
};

}  // namespace brelto
