#pragma once
// A Windows path as the common library handles it, with the folder lookups the module
// builds its paths from.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace Vrel {

class CFileName : public CStringW {
 public:
  using CStringW::CStringW;
  CFileName() = default;
  CFileName(const CStringW& path) : CStringW(path) {}

  // Ends the path with exactly one "\" (a "/" counts as a separator too); an empty path
  // stays empty.
  CFileName& MakeSlash();
  static void MakeSlash(CStringW& path);

  // The extension of the last component with its dot (".opus"); empty when the component
  // has no dot. A leading dot ("\\.profile") is a name, not an extension.
  CStringW GetExtName() const;
  // The same extension with its dot, or without it ("opus").
  CStringW GetExt(bool withDot) const;

  // The last component of the path with its extension ("notes.txt"); empty when the path
  // ends in a separator.
  CStringW GetName() const;

  // A special folder by its CSIDL number (5: the client's per-user data folder), without
  // a trailing separator; created first when `create` is set. Empty when unknown.
  static CStringW GetSpecialDirectory(int csidl, bool create);

  // The folder of a module's file, without a trailing separator; a null module is the
  // host executable. Empty when the module is unknown.
  static CStringW GetModuleFilePath(HMODULE module);
};

}  // namespace Vrel
