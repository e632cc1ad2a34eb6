#pragma once
// The main window: menus, toolbar, background picture, the editing tabs
// (hidden until a data set exists), the month calendar and the tool windows.
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>

#include "generator/editor/main_window/servicios_portada.h"
#include "generator/platform_qt/animation.h"
#include "generator/platform_qt/form.h"

class Convert;
class Datos;
class PaginaFunciones;
class PaginaGeneral;
class PaginaNucleos;
class PortadaHerramientas;
class QAction;
class QCalendarWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class TablaPeriodica;
class frmAbout;
class frmpurgue;
class frmscan;
class frmvarias;
struct AjustesEscritura;

class frmportada : public QMainWindow, public ServiciosPortada {
  Q_OBJECT
 public:
  // Loads the window: folders, toolbar, colours (Form_Load).
  explicit frmportada(QWidget* parent = nullptr);
  ~frmportada() override;

  static constexpr int ancho_twips = 9510;
  static constexpr int alto_twips = 6795;

  // What the pages use of this window.
  void cambia_titulo() override;
  void validanumfloat(std::int16_t nmax, std::int16_t& tecla, const QString& cadena) override;
  void btrada1_Click(std::int16_t Index) override;
  void btleeres_Click() override;
  QString metodo_elegido() const override;

  // The first case of a data file into the editor, as a new data set; on
  // failure nothing changes. "" or the message that tells why.
  QString lee_archivo(const QString& archivo);
  // Occupations and initial coefficients of a result file into the data set
  // and the grids; on failure nothing changes. "" or the message.
  QString leeres(const QString& archivo);
  // Checks the form and copies it into caso; false after the one box that
  // names what is wrong.
  bool validar_archivo();
  // Writes caso as a case of the data file at that full path: modo 0 as its
  // whole content, 2 after the cases already in it. Returns "" on success,
  // else why the file could not be written (the old one is then unchanged).
  QString guarda_archivo(const QString& archivo, std::int16_t modo);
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
  // Actions that belong to the data set's own editors. New and open ask
  // first about unsaved edits.
  void nuevoarchivo_Click();
  void abrefich_Click();
  void guardafich_Click();
  void btejecutar_Click();
  void ver_archivo(int cual);
  void apaga_Click();
  // Asks before a modified data set is replaced: Yes saves it, No drops
  // it, Cancel or Esc keeps it. True when it may be replaced.
  bool deja_datos_actuales();
  // Asks before the program ends; true when the window may close (the
  // program was ended, or the data set written).
  bool confirma_salida();
  void salir_Click();
  void textfichdat_KeyPress(std::int16_t& tecla);
  void textfichdat_Change();

  // Menu entries.
  QAction* nuevoarchivo = nullptr;
  QAction* abrefich = nullptr;
  QAction* guardafich = nullptr;
  QAction* ejecutar = nullptr;
  QAction* varios = nullptr;
  QAction* salir = nullptr;
  QAction* barra = nullptr;
  QAction* calculadora = nullptr;
  QAction* unit = nullptr;
  QAction* editor = nullptr;
  QAction* calendar = nullptr;
  QAction* apaga = nullptr;
  QAction* purgue = nullptr;
  QAction* ayudadebrelto = nullptr;
  QAction* acercadebrelto = nullptr;

  QWidget* fondo = nullptr;  // the client area below the menus, where the controls sit
  QToolBar* Toolbar = nullptr;
  QFrame* SSFrame1 = nullptr;
  QLabel* imgfondo = nullptr;
  QTabWidget* SSTab1 = nullptr;
  PaginaGeneral* pagina_general = nullptr;
  QWidget* pagina_nucleos = nullptr;
  TablaPeriodica* frmtp = nullptr;  // on the "Núcleos" page
  QWidget* pagina_funciones = nullptr;
  PaginaNucleos* nucleos = nullptr;
  PaginaFunciones* funciones = nullptr;
  QLineEdit* textfichdat = nullptr;  // both on the "General" page
  QPushButton* btejecutar = nullptr;
  platform_qt::Animation* Animation1 = nullptr;  // on the "General" page
  platform_qt::Animation* Animation2 = nullptr;  // on the "Núcleos" page
  QCalendarWidget* calendario = nullptr;

  platform_qt::WindowSlot<Convert> ventana_convert;
  platform_qt::WindowSlot<frmpurgue> ventana_purgue;
  platform_qt::WindowSlot<frmvarias> ventana_varias;
  platform_qt::WindowSlot<frmAbout> ventana_about;
  platform_qt::WindowSlot<frmscan> ventana_scan;
  platform_qt::WindowSlot<Datos> ventana_datos;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void Form_Unload(bool& Cancel);
  // Ends the program, or during a run only closes this window (see salida.cpp).
  void termina_programa();
  bool saliendo_ = false;  // the leaving question was answered already
  void valores_por_defecto();
  // The new data set behind nuevoarchivo_Click, asking nothing.
  void nuevo_caso();
  // "El archivo de datos ha cambiado. ¿Deseas guardar los cambios?" in
  // that style; its answer.
  std::int16_t pregunta_guardar_cambios(std::int16_t estilo);
  // The save behind guardafich_Click; true when the file was written.
  bool guarda();
  bool guarda_con_aviso(const QString& ruta);
  // The settings the writer takes from the controls, not from caso.
  AjustesEscritura ajustes_escritura() const;
  void create_menus();
  void create_toolbar();
  void create_pages();
  void create_calendar();
  int alto_barra_twips() const;
  void inicia_programa(const QStringList& candidatos, const QString& aviso);
  template <class Window, class... Arguments>
  void muestra(platform_qt::WindowSlot<Window>& ventana, Arguments&... arguments);
  // What the batch and scan windows use of this window, made when first asked.
  PortadaHerramientas& herramientas();
  struct BorraHerramientas {
    void operator()(PortadaHerramientas* herramientas) const;
  };
  std::unique_ptr<PortadaHerramientas, BorraHerramientas> herramientas_;

  std::array<QAction*, 20> botones_{};
  int alto_actual_twips_ = alto_twips;
  int sstab1_top_twips_ = 0;
};
