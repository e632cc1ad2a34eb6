#pragma once
// The reads into the editor that the scan repeats: each file read whole
// before anything changes; "" or the message that tells why it failed.
#include <QString>

namespace brelto {

class LecturasEditor {
 public:
  virtual ~LecturasEditor() = default;
  // The first case of a data file, as a new data set.
  virtual QString lee_archivo(const QString& archivo) = 0;
  // The occupations and initial coefficients of a result file.
  virtual QString leeres(const QString& archivo) = 0;
};

}  // namespace brelto
