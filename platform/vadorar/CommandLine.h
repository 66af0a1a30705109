#pragma once
// A process command line split as the platform splits it (spaces separate, double quotes
// group, backslashes escape a quote only right before one), with switches in the forms
// "--name=value", "-name=value", "/name=value" and "/name:value". Switch names compare
// without regard to case through the platform's case map (the one window classes and
// resource names fold by), letter for letter; "--" ends the switches.

#include <string>
#include <string_view>
#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace Vrel {

class CommandLine {
 public:
  // The whole line, program first.
  explicit CommandLine(const WCHAR* line);

  // The process's own line (GetCommandLineW), read again when it has changed; null when
  // the process has no command line.
  static const CommandLine* ForCurrentProcess();

  bool HasSwitch(std::string_view name) const;
  // The switch's value; empty when it is absent or its value is not plain ASCII.
  std::string GetSwitchValueASCII(std::string_view name) const;
  CStringW GetSwitchValueNative(std::string_view name) const;

  const CStringW& GetProgram() const { return m_program; }
  // Every argument after the program, switches included, as written.
  const std::vector<CStringW>& GetArgs() const { return m_args; }

  // The platform's splitting rule, exposed for callers that build lines.
  static std::vector<CStringW> Split(const WCHAR* line);

 private:
  struct Switch {
    std::u16string name;  // as written
    CStringW value;
  };
  const Switch* FindSwitch(std::string_view name) const;

  CStringW m_program;
  std::vector<CStringW> m_args;
  std::vector<Switch> m_switches;
};

}  // namespace Vrel
