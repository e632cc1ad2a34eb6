#pragma once
// The readers take a path: each fuzz input is written to one file of the
// process, replaced for every input.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fuzz_support {

inline const std::filesystem::path& input_file_path() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kalp-fuzz-input-" + std::to_string(::getpid()));
  return path;
}

inline const std::filesystem::path& write_input_file(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& path = input_file_path();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
  return path;
}

}  // namespace fuzz_support
