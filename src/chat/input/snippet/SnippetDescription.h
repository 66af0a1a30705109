#pragma once
// The description part of a code-snippet package ("._properties"): a JSON object with the
// snippet's origin tag, its language name and its line count. The package comes from the
// sender, so every member is taken only when it has the expected kind.

#include <cstdint>
#include <string>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// The origin tag this client writes as the description.
inline constexpr WCHAR kSnippetOriginTag[] = u"From=Win";

struct CodeSnippetDescription {
  Vrel::CStringW description;
  Vrel::CStringW type;
  uint32_t totalLines = 0;
};

// Reads the file whole (opened read-only) and parses it as JSON: false when it cannot be read
// whole or is not JSON, leaving the record as it was. Otherwise true, with "description" and
// "type" copied when they are strings and "total_lines" when it fits an unsigned 32-bit value.
bool ReadSnippetDescription(const WCHAR* path, CodeSnippetDescription& description);

// The same for text already in memory (the fuzz target reads through it).
bool ParseSnippetDescription(const char* data, size_t size, CodeSnippetDescription& description);

// The record as the file holds it: {"description":...,"total_lines":...,"type":...} and one
// line feed, texts in UTF-8.
std::string RenderSnippetDescription(const CodeSnippetDescription& description);

// Writes the rendered record to the file (replacing it); true when every byte was written
// and the file closed.
bool WriteSnippetDescription(const WCHAR* path, const CodeSnippetDescription& description);
