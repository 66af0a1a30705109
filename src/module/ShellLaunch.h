#pragma once
// The one way the module opens anything outside itself: web and mail links, folders, files
// and companion programs. Each target is checked by its kind before anything runs; when the
// module runs elevated, links and the unelevated program kind start in the user's own
// unelevated context so that nothing inherits the elevation.

#include <optional>
#include <string>

#include "win32/Win32.h"

// Kinds of target, the first argument of OpenWithShell.
enum ShellOpenKind {
  kShellOpenWebLink = 1,            // "http:" or "https:" link; the shell's launch, else plain
  kShellOpenFolder = 2,             // an existing directory
  kShellOpenFile = 3,               // a relative name, or an existing file
  kShellOpenProgramWithFile = 4,    // a program whose parameters name a relative or existing file
  kShellOpenMailLink = 5,           // "mailto:" link
  kShellOpenSignedProgram = 6,      // a program signed by the publisher
  kShellOpenUnelevatedProgram = 7,  // as 6, started with the shell's token when elevated
  kShellOpenSignedProgram2 = 8,     // as 6
  kShellOpenWebLinkUnelevated = 9,  // as 1, only through the shell when elevated
};

// Refused targets never reach the shell.
constexpr int kShellOpenRefused = 11;
// The answer of an unelevated launch that worked.
constexpr int kShellOpenUnelevatedDone = 33;

// 11 when the target is refused; otherwise ShellExecuteW's value (above 32 on success) for
// plain launches, or 33 on success and 0 on failure for the unelevated ones.
int OpenWithShell(int kind, HWND hwnd, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                  LPCWSTR directory, int show);
// Whether the target of `kind` may be opened at all.
bool IsShellTargetAccepted(int kind, LPCWSTR file, LPCWSTR parameters);

// The process token is a member of the built-in Administrators group.
bool IsUserAdmin();
// Starts `file` with the desktop shell's token when elevated; otherwise opens it plainly.
bool LaunchUnelevated(LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, int show);
// Has the desktop shell's own process run the launch.
bool ShellExecuteFromDesktop(LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                             int show);

// A launch kept for later: the texts are copies, a missing one stays null.
struct ShellOpenRequest {
  int kind = 0;
  HWND hwnd = nullptr;
  std::optional<std::u16string> verb;
  std::optional<std::u16string> file;
  std::optional<std::u16string> parameters;
};
