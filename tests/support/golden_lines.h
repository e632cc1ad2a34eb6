#pragma once
// Expected report lines kept as files under tests/fixtures/golden: code page
// 1252 bytes with CR LF line ends, exactly as the engine writes them.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::string> read_golden_lines(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(PROJECT_SOURCE_DIR) / "tests" / "fixtures" / "golden" / name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("no golden file " + path.string());
  std::stringstream content;
  content << in.rdbuf();
  const std::string bytes = content.str();
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) throw std::runtime_error(path.string() + ": last line has no CR LF");
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace test_support
