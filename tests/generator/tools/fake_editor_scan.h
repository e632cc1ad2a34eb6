#pragma once
// A data-set editor for the scan: a data file here is one line per nucleus,
// "<tab caption> <x> <y> <z>", one per basis function, "funcion <x> <y> <z>",
// with " centrada" when it follows its nucleus, then a line "coeficientes
// <text>"; a result file is one line of coefficients. Saving writes the
// nuclei and the coefficients, so a test reads what each step saved.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <map>

#include "generator/shared_state/mdkalp.h"
#include "generator/tools/editor_scan.h"

namespace brelto::generator_test {

class FakeEditorScan final : public EditorScan {
 public:
  bool deja_datos_actuales() override {
    ++asked_to_leave;
    return lets_go;
  }
  QString lee_archivo(const QString& archivo) override {
    calls << "lee " + QFileInfo(archivo).fileName();
    QFile file(archivo);
    if (!file.open(QIODevice::ReadOnly)) return "no se puede abrir " + archivo;
    nuclei.clear();
    names.clear();
    origins.clear();
    centred.clear();
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
      const QStringList words = line.split(' ');
      if (words[0] == "coeficientes") {
        coefficients = words.mid(1).join(' ');
        continue;
      }
      if (words[0] == "funcion") {
        origins.push_back({words[1], words[2], words[3]});
        centred.push_back(words.size() > 4);
        continue;
      }
      names << words[0];
      nuclei.push_back({words[1], words[2], words[3]});
    }
    return {};
  }
  std::vector<Coordenadas> posiciones() const override { return nuclei; }
  QStringList nombres_nucleos() const override { return names; }
  void pon_posicion(int nucleo, const Coordenadas& p) override {
    nuclei.at(nucleo - 1) = p;
    written << QString("%1: %2 %3 %4").arg(nucleo).arg(p.x, p.y, p.z);
  }
  std::vector<Coordenadas> origenes() const override { return origins; }
  bool sigue_a_su_nucleo(int funcion) const override { return centred.at(funcion - 1); }
  void pon_origen(int funcion, const Coordenadas& p) override {
    origins.at(funcion - 1) = p;
    written << QString("f%1: %2 %3 %4").arg(funcion).arg(p.x, p.y, p.z);
  }
  void pon_nombre_archivo(const QString& nombre) override { name_box = nombre; }
  QString leeres(const QString& archivo) override {
    calls << "leeres " + QFileInfo(archivo).fileName();
    QFile file(archivo);
    if (!file.open(QIODevice::ReadOnly)) return "no se puede abrir " + archivo;
    coefficients = QString::fromUtf8(file.readAll()).trimmed();
    return {};
  }
  QString valida_y_guarda(const QString& archivo) override {
    calls << "guarda " + QFileInfo(archivo).fileName();
    if (auto failure = failures.find(QFileInfo(archivo).fileName()); failure != failures.end()) return failure->second;
    QFile file(archivo);
    if (!file.open(QIODevice::WriteOnly)) return "no se puede escribir " + archivo;
    mdkalp.modificado = false;
    if (saved_form) {
      file.write(saved_form(*this));
      return {};
    }
    for (std::size_t i = 0; i < nuclei.size(); ++i)
      file.write(QString("%1 %2 %3 %4\n").arg(names[i], nuclei[i].x, nuclei[i].y, nuclei[i].z).toUtf8());
    file.write(("coeficientes " + coefficients + "\n").toUtf8());
    return {};
  }

  std::vector<Coordenadas> nuclei;
  QStringList names;
  std::vector<Coordenadas> origins;
  std::vector<bool> centred;
  QString coefficients;
  QString name_box;
  QStringList calls;
  QStringList written;                  // "<nucleus>: x y z" and "f<function>: x y z", in order
  std::map<QString, QString> failures;  // data-file name -> cause
  int asked_to_leave = 0;               // times the scan asked before replacing the data set
  bool lets_go = true;                  // the answer
  // What a save writes instead of the form above (an engine data file).
  std::function<QByteArray(const FakeEditorScan&)> saved_form;
};

}  // namespace brelto::generator_test
