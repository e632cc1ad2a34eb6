/*
 * Drives one engine run: it takes the folder lock, shows the banner and any refused thread
 * setting, and gets the data-file name. It then runs cases while the data file holds non-blank
 * lines, and ends with the closing lines. engine_main turns each kind of stop that escapes run
 * into a console message and an exit status. One CaseStorage serves every case, with only its case
 * number advanced between them.
 */
#include "engine/run/engine_main.h"

#include <new>
#include <optional>

#include "engine/run/case_loop.h"
#include "engine/common/errors.h"
#include "engine/common/memory.h"
#include "engine/common/thread_count.h"
#include "engine/run/folder_lock.h"
#include "engine/run/run_files.h"
#include "platform/codepage.h"

namespace kalp {
namespace {

constexpr std::string_view authors_console_line = "    AUTORES: GRUPO DE QUIMICA TEORICA, KALP 2000";

// The name the case loop works with, in code page 1252: from the command
// line (UTF-8), or asked for on the console when there is no argument. Two
// or more arguments give none.
std::optional<std::string> data_file_name(const std::vector<std::string>& arguments, Console& console) {
  if (arguments.size() == 1) return platform::utf8_to_cp1252(arguments[0]);
  if (arguments.size() > 1) return std::nullopt;
  console.out.write_free({" INTRODUCIR EL NOMBRE DEL FICHERO DE DATOS"});
  // The prompt holds an accented letter, so it is converted to code page 1252 like the name.
  console.out.write_free({platform::utf8_to_cp1252(" ( SIN EXTENSION: EL PROGRAMA AÑADE .DAT )")});
  console.out.write_blank_lines(1);
  std::optional<std::string> name = read_console_value(console);
  // Input that ends before a name is a file error with its own message, not the no-name result.
  if (!name) throw FileError("FIN DE LA ENTRADA: NO SE HA DADO EL NOMBRE DEL FICHERO DE DATOS");
  console.out.write_blank_lines(7);
  return name;
}

void write_banner(LineSink& console) {
  console.write_blank_lines(25);
  console.write_free({"      PROGRAMA * KALP AGOSTO 2000*"});
  console.write_blank_lines(3);
  console.write_free({authors_console_line});
  console.write_blank_lines(15);
}

void write_closing_lines(LineSink& console, const RunFiles& files) {
  console.write_blank_lines(1);
  console.write_free({"            ...CALCULOS  CONCLUIDOS."});
  console.write_blank_lines(1);
  console.write_free({"               LOS RESULTADOS GLOBALES SE"});
  console.write_free({"               ENCUENTRAN EN EL FICHERO:"});
  console.write_free({"                 " + files.run_result_name()});
  console.write_free({});
}

int run(const std::vector<std::string>& arguments, Console& console) {
  // The lock is held until run returns or throws, so the folder stays locked for every case and is
  // freed before engine_main writes its message.
  const FolderLock one_run_here;
  write_banner(console.out);
  if (const ThreadCount threads = engine_threads_for_run(); threads.refused_setting)
    console.out.write_free(
        {platform::utf8_to_cp1252("KALP_THREADS=\"" + *threads.refused_setting +
                                  "\" NO ES UN NUMERO DE HILOS; HILOS QUE SE USAN: " + std::to_string(threads.count))});
  const std::optional<std::string> name = data_file_name(arguments, console);
  // Only two or more arguments give no name here; console input that ends throws instead.
  if (!name)
    throw FileError("NO SE PUEDE ABRIR EL FICHERO DE DATOS: SE ESPERABA UN SOLO ARGUMENTO, EL NOMBRE DEL FICHERO");
  RunFiles files = open_run_files(*name);
  CaseStorage storage;
  while (data_left_for_another_case(*files.data_file)) {
    // The number is incremented before each case, so the first case is number 1.
    ++storage.case_number;
    run_case(files, storage, console);
  }
  // The data file is closed before the closing lines name the run result file.
  files.data_file.reset();
  write_closing_lines(console.out, files);
  return exit_success;
}

}  // namespace

int engine_main(const std::vector<std::string>& arguments, Console& console) {
  try {
    return run(arguments, console);
  } catch (const FileError& error) {
    console.out.write_free({error.what()});
    return exit_file_error;
  } catch (const FatalStop& stop) {
    // Fatal and memory stops get an empty line before their message; file errors and user stops do
    // not.
    console.out.write_blank_lines(1);
    console.out.write_free({stop.what()});
    return exit_fatal_stop;
  } catch (const UserStop& stop) {
    console.out.write_free({stop.what()});
    return exit_user_stop;
  } catch (const std::bad_alloc&) {
    // Memory that ran out where nothing named what it was for.
    console.out.write_blank_lines(1);
    console.out.write_free({no_memory_message()});
    return exit_fatal_stop;
  } catch (const std::exception& failure) {
    // Nothing else should reach here; if it does, the run still ends with a
    // message and its files closed.
    console.out.write_blank_lines(1);
    console.out.write_free({std::string(" ERROR INTERNO DEL PROGRAMA: ") + failure.what()});
    return exit_fatal_stop;
  }
}

}  // namespace kalp
