#pragma once
// A console for tests: it keeps the lines written to it and hands out
// prepared answers, then the end of input.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_file.h"

namespace test_support {

class RecordingSink : public kalp::LineSink {
 public:
  void write_line(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

class PreparedAnswers {
 public:
  explicit PreparedAnswers(std::vector<std::string> answers) : answers_(std::move(answers)) {}

  // Past the prepared answers every read meets the end of input; a caller
  // that keeps reading there would loop for ever, so that fails at once.
  std::optional<std::string> operator()() {
    ++reads_;
    if (reads_ > answers_.size() + 10) throw std::logic_error("kept reading after the end of input");
    if (reads_ > answers_.size()) return std::nullopt;
    return answers_[reads_ - 1];
  }
  std::size_t reads() const { return reads_; }

 private:
  std::vector<std::string> answers_;
  std::size_t reads_ = 0;
};

}  // namespace test_support
