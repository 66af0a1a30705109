#pragma once
// The app module's file-transfer policy: which files the administrator's rules keep from
// being opened. A file is kept out when a rule restricts it and no secondary rule lets it
// through. Paths are Windows paths; the answers are the app module's, at once.

#include "win32/WinTypes.h"

class IFileRestrictionService {
 public:
  virtual ~IFileRestrictionService() = default;
  // Whether a policy rule restricts the file at this path.
  virtual BOOL IsRestricted(const WCHAR* path) = 0;
  // Whether the restriction of this path is only a secondary one that still lets the
  // file be opened.
  virtual BOOL IsSecondaryRestriction(const WCHAR* path) = 0;
};
