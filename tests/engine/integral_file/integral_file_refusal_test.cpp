/*
 * Checks that integral-file writing and reading refuse bad input with the exact message. A missing
 * file is a FileError and nothing is created. A case with no integral file name stops both writer
 * and reader with a FatalStop. A file written for a differently shaped case stops, naming the
 * property that differs. A malformed file is a FileError naming its line. Each test writes through
 * write_case_integral_file or write_bytes and reads back into a case from case_before_reading,
 * inside the fixture's temporary folder.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/common/errors.h"
#include "engine/integral_file/integral_file.h"
#include "tests/engine/integral_file/integral_file_cases.h"
#include "tests/support/in_temporary_folder.h"

#include "tests/support/messages.h"

namespace kalp {
namespace {

using test_support::case_before_reading;
using test_support::computed_case;
using test_support::IntegralCaseShape;
using test_support::names_in;
using test_support::read_bytes;
using test_support::write_bytes;
using test_support::write_case_integral_file;

// Each test runs inside a temporary folder, so the RESULT and DATOS folders it inspects start out
// as the fixture leaves them.
class IntegralFileRefusal : public test_support::InTemporaryFolder {};

using test_support::message_of;

// Reads into the case and returns the text of the FatalStop thrown, dropping the progress the
// reader fills in.
std::string read_message_for(CaseStorage storage) {
  IntegralProgress progress;
  return message_of<FatalStop>([&] { read_integral_file(storage, progress); });
}

TEST_F(IntegralFileRefusal, MissingFileIsReportedAndNotCreated) {
  // The shape lists the method code, radial kind, cut-off kind, basis function count and nucleus
  // count; "LEE" is the reading method.
  CaseStorage storage = case_before_reading({"LEE", 'E', 0, 2, 1});
  IntegralProgress progress;
  // A missing file is a FileError, not a FatalStop, and its message carries the path the case
  // would use.
  EXPECT_EQ(message_of<FileError>([&] { read_integral_file(storage, progress); }),
            "NO SE PUEDE ABRIR EL FICHERO \"RESULT/caso.int\": el fichero no existe");
  // Reading must not leave an empty file behind when the open fails.
  EXPECT_EQ(names_in("RESULT"), std::set<std::string>{});
}

TEST_F(IntegralFileRefusal, CaseWithoutAnIntegralFileNameCannotCheckpoint) {
  CaseStorage storage = computed_case({"GSS", 'E', 0, 2, 1});
  // Both the name and the path are cleared, so neither can supply the file's location.
  storage.input.integral_file_name.clear();
  storage.input.integral_file_path.clear();
  // Stage 3 with counter 0: a progress the writer would otherwise accept.
  IntegralProgress progress{3, 0};
  const std::string message = " CASO 2: FALTA EL NOMBRE DEL FICHERO DE INTEGRALES";
  // Writer and reader refuse with the same case-numbered message before touching the disk.
  EXPECT_EQ(message_of<FatalStop>([&] { write_case_integral_file(storage, progress); }), message);
  EXPECT_EQ(message_of<FatalStop>([&] { read_integral_file(storage, progress); }), message);
  // The folder holds only its two subfolders afterwards, and RESULT stays empty, so no file was
  // created by either call.
  EXPECT_EQ(names_in("."), (std::set<std::string>{"DATOS", "RESULT"}));
  EXPECT_EQ(names_in("RESULT"), std::set<std::string>{});
}

TEST_F(IntegralFileRefusal, FileOfAnotherCaseStopsNamingTheDifference) {
  const std::string file = " EL FICHERO DE INTEGRALES \"RESULT/caso.int\" NO CORRESPONDE AL CASO 2: ";
  // Each row writes a file for one shape and reads it into a case that differs in exactly one
  // property. Lower-case kinds count as their upper-case ones. Cut-off kinds 1 and 2 both count as
  // cut. Zero nuclei is a shape the writer accepts.
  const struct {
    IntegralCaseShape written;
    IntegralCaseShape read;
    std::string message;
  } cases[] = {
      {{"ANL", 'E', 0, 3, 1}, {"LEE", 'E', 0, 4, 1}, "NUMERO DE FUNCIONES DE BASE 3 EN EL FICHERO Y 4 EN EL CASO"},
      {{"HAS", 'G', 0, 3, 1}, {"LEE", 'G', 0, 2, 1}, "NUMERO DE FUNCIONES DE BASE 3 EN EL FICHERO Y 2 EN EL CASO"},
      {{"GSS", 'E', 0, 3, 1}, {"LEE", 'G', 0, 3, 1}, "FUNCIONES EXPONENCIALES EN EL FICHERO Y GENERICAS EN EL CASO"},
      {{"HAL", 'g', 0, 3, 1}, {"LEE", 'e', 0, 3, 1}, "FUNCIONES GENERICAS EN EL FICHERO Y EXPONENCIALES EN EL CASO"},
      {{"HAM", 'G', 1, 3, 2}, {"LEE", 'G', 0, 3, 2}, "FUNCIONES RECORTADAS EN EL FICHERO Y SIN RECORTAR EN EL CASO"},
      {{"RND", 'E', 0, 3, 2}, {"LEE", 'E', 2, 3, 2}, "FUNCIONES SIN RECORTAR EN EL FICHERO Y RECORTADAS EN EL CASO"},
      {{"GSS", 'E', 0, 3, 2}, {"LEE", 'E', 0, 3, 1}, "NUMERO DE NUCLEOS 2 EN EL FICHERO Y 1 EN EL CASO"},
      {{"GSS", 'E', 1, 3, 0}, {"LEE", 'E', 1, 3, 3}, "NUMERO DE NUCLEOS 0 EN EL FICHERO Y 3 EN EL CASO"},
  };
  for (const auto& c : cases) {
    const CaseStorage written = computed_case(c.written);
    // Stage 3, counter 0: the file holds the one-electron blocks but no two-electron integral.
    write_case_integral_file(written, {3, 0});
    // The reader reports only the first difference it finds, appended to the fixed prefix.
    EXPECT_EQ(read_message_for(case_before_reading(c.read)), file + c.message);
  }
}

// The file layer's report, with the line: a file cut short, a number that
// is none, a line where another belongs, a counter beyond the case's list,
// a method that writes no integral file, an index that is no integer.
TEST_F(IntegralFileRefusal, MalformedFileIsAFileErrorAtItsLine) {
  // Two functions give three packed pairs and six two-electron integrals, so counter 6 at stage 4
  // stores all of them.
  const IntegralCaseShape shape{"ANL", 'E', 0, 2, 1};
  const CaseStorage written = computed_case(shape);
  write_case_integral_file(written, {4, 6});
  // The valid file's bytes, from which each case below derives one broken variant.
  const std::string good = read_bytes("RESULT/caso.int");
  // Returns the valid text with the first occurrence of from replaced, so each variant breaks a
  // single spot.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Common prefix of the line-numbered FileError messages; the number and detail follow.
  const std::string where = "ERROR DE LECTURA EN EL FICHERO \"RESULT/caso.int\", LINEA ";
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {good.substr(0, good.find("  INTEGRALES BIELECTRONICAS")),
       "ERROR DE LECTURA EN EL FICHERO \"RESULT/caso.int\", LINEA 62: FIN DEL FICHERO; SE ESPERABA UNA LINEA"},
      {replaced("  4           6  ANL", "  4           7  ANL"),
       where + "2: NUMERO DE INTEGRALES BIELECTRONICAS FUERA DE LA LISTA DEL CASO (7)"},
      {replaced("  4           6  ANL", "  9           6  ANL"), where + "2: CLASES DE MATRICES NO PREVISTAS (9)"},
      {replaced("  4           6  ANL", "  4           6  LEE"),
       where + "2: METODO DE INTEGRACION NO PREVISTO EN UN FICHERO DE INTEGRALES (LEE)"},
      {replaced("  4           6  ANL", "  4           6  anl"),
       where + "2: METODO DE INTEGRACION NO PREVISTO EN UN FICHERO DE INTEGRALES (anl)"},
      {replaced("\r\n 1 2 1 2  ", "\r\n 1 2 1e309"),
       where + "65: COLUMNAS 7-8: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"e3\""},
      {replaced("\r\n 2\r\n", "\r\n dos\r\n"), where + "4: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"dos\""},
      {replaced("  NRO DE FUNCIONES DE BASE: ", "  NUMERO DE FUNCIONES:"),
       where + "3: SE ESPERABA \"NUMERO DE POLIGONALES Y N\xBA DE VERTICES:\" O \"NRO DE FUNCIONES DE BASE:\" Y SE "
               "ENCONTRO \"  NUMERO DE FUNCIONES:\""},
      {replaced("  ERROR MAXIMO:\r\n  0.002000", "  ERROR MAXIMO:\r\n  0.00x000"),
       where + "21: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"0.00x000\""},
  };
  // Each variant overwrites the same file and is read into a fresh case, so one case's damage
  // never carries into the next.
  for (const auto& c : cases) {
    write_bytes("RESULT/caso.int", c.text);
    CaseStorage storage = case_before_reading(shape);
    IntegralProgress progress;
    // A malformed file is a FileError, unlike the shape mismatches above, which are FatalStops.
    EXPECT_EQ(message_of<FileError>([&] { read_integral_file(storage, progress); }), c.message);
  }
}

}  // namespace
}  // namespace kalp
