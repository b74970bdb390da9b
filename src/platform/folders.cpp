#include "platform/folders.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

std::vector<std::string> SplitPatterns(const std::string& patterns) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= patterns.size()) {
    const std::size_t end = std::min(patterns.find(';', start), patterns.size());
    std::string part = patterns.substr(start, end - start);
    while (!part.empty() && part.front() == ' ') part.erase(part.begin());
    while (!part.empty() && part.back() == ' ') part.pop_back();
    if (!part.empty()) parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

}  // namespace

std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return std::nullopt;
  std::vector<FolderEntry> entries;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string name = entry->d_name;
    if (name.empty() || name.front() == '.') continue;
    FolderEntry listed;
    listed.name = name;
    struct stat status {};
    const std::string path = JoinPath(folder, name);
    // A broken link still shows, as the file it names.
    if (::stat(path.c_str(), &status) == 0 || ::lstat(path.c_str(), &status) == 0) {
      listed.isFolder = S_ISDIR(status.st_mode);
      listed.size = status.st_size;
      listed.modified = status.st_mtime;
    }
    entries.push_back(std::move(listed));
  }
  return entries;
}

bool MatchesPatterns(const std::string& name, const std::string& patterns) {
  for (const std::string& pattern : SplitPatterns(patterns)) {
    if (pattern == "*.*" || ::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
  }
  return false;
}

bool IsFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool PathExists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

std::optional<std::string> ResolvedFolder(const std::string& path) {
  char resolved[PATH_MAX];
  if (!::realpath(path.c_str(), resolved) || !IsFolder(resolved)) return std::nullopt;
  return std::string(resolved);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + '/' + name;
}

std::string FolderOfPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOfPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace platform
