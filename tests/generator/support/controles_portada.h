/*
 * Gives tests named handles on the main window's toolbar, tabs, animations, calendar, buttons and
 * menu actions. It also provides reference accessors for the editing pages and the data-file name
 * box. All named lookups go through control_llamado, which searches the whole window and ends the
 * run on a missing or mistyped object. The accessors can therefore dereference its result
 * directly.
 */
#pragma once
// The main window's own controls, found by their names as a user finds them
// on screen: its menu entries, toolbar, tabs, calendar and clips.
#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/nucleos/tabla_periodica.h"
#include "generator/platform_qt/animation.h"
#include "tests/generator/support/controles_general.h"

namespace brelto::generator_test {

struct ControlesPortada {
  // Members are set in declaration order, and pagina_nucleos reads SSTab1, which is declared just
  // before it; reordering them would use SSTab1 before it is set.
  explicit ControlesPortada(const frmportada& portada)
      : Toolbar(control_llamado<QToolBar>(portada, "Toolbar")), imgfondo(control_llamado<QLabel>(portada, "imgfondo")),
        SSTab1(control_llamado<QTabWidget>(portada, "SSTab1")), pagina_nucleos(SSTab1->widget(1)),
        frmtp(control_llamado<TablaPeriodica>(portada, "frmtp")),
        btejecutar(control_llamado<QPushButton>(portada, "btejecutar")),
        Animation1(control_llamado<platform_qt::Animation>(portada, "Animation1")),
        Animation2(control_llamado<platform_qt::Animation>(portada, "Animation2")),
        calendario(control_llamado<QCalendarWidget>(portada, "calendario")),
        guardafich(control_llamado<QAction>(portada, "guardafich")),
        ejecutar(control_llamado<QAction>(portada, "ejecutar")), salir(control_llamado<QAction>(portada, "salir")),
        barra(control_llamado<QAction>(portada, "barra")), unit(control_llamado<QAction>(portada, "unit")),
        editor(control_llamado<QAction>(portada, "editor")), calendar(control_llamado<QAction>(portada, "calendar")),
        apaga(control_llamado<QAction>(portada, "apaga")),
        acercadebrelto(control_llamado<QAction>(portada, "acercadebrelto")) {}

  QToolBar* Toolbar;
  QLabel* imgfondo;
  QTabWidget* SSTab1;
  // The tab widget's page at index 1, the second tab. QTabWidget::widget gives nullptr when there
  // are fewer tabs, and unlike the named lookups this one does not stop the run.
  QWidget* pagina_nucleos;
  TablaPeriodica* frmtp;
  QPushButton* btejecutar;
  platform_qt::Animation* Animation1;
  platform_qt::Animation* Animation2;
  QCalendarWidget* calendario;
  // The actions are QObjects found by the same name search as the widgets, since findChild only
  // needs a QObject-derived type.
  QAction* guardafich;
  QAction* ejecutar;
  QAction* salir;
  QAction* barra;
  QAction* unit;
  QAction* editor;
  QAction* calendar;
  QAction* apaga;
  QAction* acercadebrelto;
};

inline ControlesPortada controles_portada(const frmportada& portada) { return ControlesPortada(portada); }

// The editing pages and the General page's data-file name box.
inline PaginaGeneral& pagina_general_de(const frmportada& portada) {
  // control_llamado ends the run rather than return nullptr, so the returned reference always
  // refers to a page that was found.
  return *control_llamado<PaginaGeneral>(portada, "pagina_general");
}
inline PaginaNucleos& nucleos_de(const frmportada& portada) {
  return *control_llamado<PaginaNucleos>(portada, "nucleos");
}
inline PaginaFunciones& funciones_de(const frmportada& portada) {
  return *control_llamado<PaginaFunciones>(portada, "funciones");
}
inline QLineEdit& textfichdat_de(const frmportada& portada) {
  return *control_llamado<QLineEdit>(portada, "textfichdat");
}

}  // namespace brelto::generator_test
