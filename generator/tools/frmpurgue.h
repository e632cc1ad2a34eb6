#pragma once
// Deletes the files that match a pattern in a folder, a folder tree or a drive.
#include <cstdint>

#include "generator/platform_qt/file_lists.h"
#include "generator/platform_qt/form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace brelto {

class frmpurgue : public platform_qt::Form {
  Q_OBJECT
 public:
  explicit frmpurgue(QWidget* owner);

  void txtarchivos_Change();
  void cmbarchivos_Click();
  void lstdirectorio_Change();
  void cmbunidad_Change();
  void btseleccionar_Click();
  void btEliminar_Click();
  void btsalir_Click();

 protected:
  // Closing during a search stops it; the window goes when the walk has returned.
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* lbarchivos;
  QLineEdit* txtarchivos;
  QLabel* lbdirectorios;
  QLineEdit* txtunidir;
  platform_qt::FileList* lstarchivos;
  platform_qt::FolderList* lstdirectorio;
  QGroupBox* framopciones;
  QRadioButton* Option1;
  QRadioButton* Option2;
  QRadioButton* Option3;
  QLabel* Picture1;
  QLabel* lbcombo;
  QComboBox* cmbarchivos;
  QLabel* lbunidades;
  platform_qt::DriveList* cmbunidad;
  QListWidget* lstencuentrarchivo;
  QLabel* lbbuscar;
  QLabel* lbcontador;
  QPushButton* btseleccionar;
  QPushButton* btEliminar;
  QPushButton* btsalir;

  // Every control named as the data set calls it, for tests to find it by.
  void name_controls();
  void deja_sitio_a_la_carpeta();
  void Form_Load();
  void busqueda_recursiva();
  void selecciona_directorio_actual();
  void elimina_archivos();
  void cambia_directorio(const QString& carpeta);
  void unidad_de_directorio();
  void permite_cambios(bool permitidos);
  std::int16_t avisa(const QString& texto, std::int16_t estilo_aviso);

  // The window's own message box variables.
  QString mensaje_;
  QString titulo_;
  std::int16_t estilo_ = 0;
  std::int16_t respuesta_ = 0;
  bool buscando_ = false;
  // The folder the found list was searched from: deleting reaches each
  // listed file from here, through no link.
  QString raiz_busqueda_;
  bool cierre_pendiente_ = false;
};

}  // namespace brelto
