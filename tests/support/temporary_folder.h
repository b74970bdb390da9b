// A fresh, private folder under the system's temporary folder, for tests that
// write files and for the test run's runtime folder.
#pragma once

#include <string>

namespace test_support {

// Creates the folder `<temp>/<prefix>-XXXXXX` with a unique suffix, readable
// by the owner only, and returns its path; empty when it cannot be created.
// The caller removes it.
std::string MakeTemporaryFolder(const std::string& prefix);

}  // namespace test_support
