#pragma once
// A set of properties (byte texts: key = value) as the code editor's property file defines
// them, with an optional parent set that answers the keys this one lacks. It reads the file
// format (joined lines, comments, module sections, conditions), answers lookups by key or by
// file name through families of keys ending in file patterns, and expands references
// written "$(name)".
//
// Property files come from outside the module, so reading and expanding are bounded: a
// joined line longer than kPropSetMaxLine bytes is dropped whole, a file larger than
// kPropSetMaxFile bytes is not read, and an expansion stops before its text would grow past
// kPropSetMaxExpanded bytes (the rest keeps its references, as when its budget runs out).

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "win32/WinTypes.h"

constexpr size_t kPropSetMaxLine = 256 * 1024;
constexpr size_t kPropSetMaxFile = 16 * 1024 * 1024;
constexpr size_t kPropSetMaxExpanded = 1024 * 1024;

// Which module sections of a file apply: with includes, only those named; else all but the
// excluded. A section without a name always applies.
struct ModuleFilter {
  std::set<std::string> excludes;
  std::set<std::string> includes;
};

class PropSetFile {
 public:
  PropSetFile() = default;
  PropSetFile(const PropSetFile& other) = default;
  // Replaces every entry and takes over the other set's parent.
  PropSetFile& operator=(const PropSetFile& other);
  virtual ~PropSetFile();

  // Not owned; null ends the chain.
  void SetParent(PropSetFile* parent) { m_parent = parent; }
  PropSetFile* GetParent() const { return m_parent; }

  // A length of -1 takes the text up to its terminating zero; an empty key stores nothing.
  void Set(const char* key, const char* value, int keyLength = -1, int valueLength = -1);
  // One "key=value" line (up to a zero byte or a line feed); a line without "=" sets its
  // text to "1".
  void SetLine(const char* line);
  // The value here or in the nearest parent that has the key; empty when none has it.
  std::string Get(const char* key) const;
  // One reference's value: a plain key, or "escape KEY", "star PREFIX", "scale NUMBER".
  std::string ResolveVariable(const std::string& text) const;
  // Get with every reference expanded (innermost first), at most 200 replacements; a
  // reference to a key being expanded is empty.
  std::string GetExpanded(const char* key) const;
  // The expanded value's leading decimal number; `defaultValue` when it is empty.
  int GetNumber(const char* key, int defaultValue = 0) const;
  // The value of the first key made of `keyBase` and ";"-separated file patterns that
  // matches the file name (letters compared without case); the key base itself matches any
  // name when its turn comes. Empty when nothing matches.
  std::string GetForFile(const char* keyBase, const char* fileName) const;
  // GetForFile with references resolved by the same file name, at most 1000 replacements.
  std::string GetForFileExpanded(const char* keyBase, const char* fileName) const;

  // Reads a whole property text into the set.
  void ReadText(const char* bytes, size_t length, const ModuleFilter& filter);
  // True when a non-empty file was read (a leading UTF-8 mark skipped); false for a missing,
  // empty, unreadable or oversized file, which leaves the set as it was.
  bool ReadFile(const WCHAR* path, const ModuleFilter& filter);

 private:
  enum class ReadState { kActive, kModuleExcluded, kConditionFalse };
  struct ExpansionChain {
    const std::string& name;
    const ExpansionChain* next;
  };

  ReadState ParseLine(const char* line, ReadState state, const ModuleFilter& filter);
  int ExpandVariables(std::string& text, int budget, const ExpansionChain* chain) const;

  std::map<std::string, std::string> m_entries;
  PropSetFile* m_parent = nullptr;
};

// One read of `count` bytes from an open file: the bytes read, 0 for a count of 0 or a
// failed read.
DWORD ReadFileBytes(HANDLE file, void* buffer, DWORD count);
// The open file's size in bytes; 0 when it cannot be had.
unsigned long long GetFileSize64(HANDLE file);
