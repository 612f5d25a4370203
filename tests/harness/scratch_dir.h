#pragma once
// A fresh empty folder under the system's temporary folder, for a test's files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace test_harness {

inline std::filesystem::path makeScratchDir(const std::string& prefix) {
  std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
  if (!::mkdtemp(tmpl.data())) ADD_FAILURE() << "cannot make a folder like " << tmpl;
  return tmpl;
}

}  // namespace test_harness
