#pragma once
// Runs a test inside a fresh folder, so that files are named as the engine
// names them ("DATOS/caso.DAT") and messages can be written out literally.
#include <filesystem>

#include "tests/support/temporary_folder.h"

namespace test_support {

class InTemporaryFolder : public ::testing::Test {
 protected:
  InTemporaryFolder() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.path());
    std::filesystem::create_directory("DATOS");
    std::filesystem::create_directory("RESULT");
  }
  ~InTemporaryFolder() override { std::filesystem::current_path(previous_); }

 private:
  TemporaryFolder folder_;
  std::filesystem::path previous_;
};

}  // namespace test_support
