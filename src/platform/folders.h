// Folders as the file system's bytes, for the file dialog's byte listing:
// the toolkit's folder listings leave out every name that is not valid
// UTF-8, so a Latin-1 "Müller.kvt" from an old archive cannot be picked
// there.
// Paths are bytes as in files.h.
// Defined in folders.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FolderEntry {
  std::string name;  // the entry's own bytes
  bool isFolder = false;  // also through a link
  std::int64_t size = 0;
  std::int64_t modified = 0;  // seconds since the epoch
};

// The entries of `folder` in the system's order, without "." and ".." and
// without hidden names (a leading '.'); nullopt when it cannot be read.
std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder);

// Whether `name` matches one of `patterns` ("*.kvt;*.kv2"). Letter case is
// ignored, as on the systems the program's files come from ("PLAN.KVT"
// is a project), and "*.*" matches every name, also one without a dot.
bool MatchesPatterns(const std::string& name, const std::string& patterns);

bool IsFolder(const std::string& path);
bool PathExists(const std::string& path);

// The folder with links, "." and ".." resolved; nullopt when it is none.
std::optional<std::string> ResolvedFolder(const std::string& path);

// "/a/b" and "x" give "/a/b/x"; "/" and "x" give "/x".
std::string JoinPath(const std::string& folder, const std::string& name);
// The part before the last '/': "/a/b/x" gives "/a/b", "/x" gives "/",
// a name without '/' gives "".
std::string FolderOfPath(const std::string& path);
// The part after the last '/'.
std::string NameOfPath(const std::string& path);

}  // namespace platform
