#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace test_support {

std::string MakeTemporaryFolder(const std::string& prefix) {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return {};
  std::string pattern = (temp / (prefix + "-XXXXXX")).string();
  // mkdtemp creates the folder with mode 0700, as a runtime folder must be.
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace test_support
