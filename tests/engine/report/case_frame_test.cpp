#include "engine/report/case_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_console.h"
#include "tests/support/report_values.h"

namespace kalp {
namespace {

using test_support::RecordingSink;

// The two timing lines written out column by column: the integration in
// hours (I3), minutes (I3) and seconds (F5.1), the SCF in minutes and
// seconds under the same columns, its hours left out; 3725.25 s are 1 h,
// 2 min and 5.25 s, 4321 s 1 h, 12 min and 1 s.
TEST(CaseFrame, TimingLinesKeepTheirColumnsInBothFiles) {
  RecordingSink case_file, summary;
  write_timing(case_file, summary, 3725.25, 4321.0);
  const std::vector<std::string> times{"", "    TIEMPO EMPLEADO EN LA INTEGRACION:  1 HORAS  2 MIN.  5.2 SEG.",
                                       "    TIEMPO EMPLEADO EN EL CALCULO SCF:          12 MIN.  1.0 SEG.", "",
                                       "  " + std::string(66, '*')};
  EXPECT_EQ(case_file.lines, times);
  std::vector<std::string> after_blank{"  "};  // a free-form blank line
  after_blank.insert(after_blank.end(), times.begin(), times.end());
  EXPECT_EQ(summary.lines, after_blank);
}

// Comparisons of whole runs hide only the numbers of those lines, field by
// field, so a caption or a column moved still shows.
TEST(CaseFrame, MaskedTimingLinesKeepCaptionsAndColumns) {
  RecordingSink case_file, summary, console;
  write_timing(case_file, summary, 3725.25, 4321.0);
  write_integral_time(console, 59.96);
  std::string report;
  for (const std::string& line : case_file.lines) report += line + "\r\n";
  report += console.lines[1] + "\r\n";
  EXPECT_EQ(test_support::timings_masked(report),
            "\r\n"
            "    TIEMPO EMPLEADO EN LA INTEGRACION:### HORAS### MIN.##### SEG.\r\n"
            "    TIEMPO EMPLEADO EN EL CALCULO SCF:############ MIN.##### SEG.\r\n"
            "\r\n"
            "  " +
                std::string(66, '*') +
                "\r\n"
                "    TIEMPO EMPLEADO EN LA INTEGRACION:### HORAS### MIN.##### SEG.\r\n");
}

}  // namespace
}  // namespace kalp
