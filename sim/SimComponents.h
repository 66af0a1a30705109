#pragma once
// The client's run-time components as its download window leaves them: unpacked into the
// client's per-user data folder (the special folder that also holds "client.config"). The
// code editor component is the one the build wrote, with the signature the build made for
// it; its property file and any other data come from sim/data/files.

#include <string>
#include <string_view>

namespace sim {

// The name of the code editor component the build writes beside the programs.
inline constexpr char16_t kCodeEditorComponent[] = u"SciLexer.dll";
// The component's download package the build packs beside it (the component, its signature
// and the property file), the component kind the client asks its address for, and where the
// simulated server keeps it.
inline constexpr char16_t kCodeEditorPackage[] = u"CodeSnippet.zip";
inline constexpr int kCodeEditorComponentKind = 5;
inline constexpr char16_t kCodeEditorPackageAddress[] =
    u"https://files.example.com/CodeSnippet.zip";

// The client's per-user data folder (created when missing) with a trailing backslash; empty
// when it is unknown.
std::u16string ClientDataFolder();

// Copies the component or data file into the client's data folder, replacing what is
// there: kCodeEditorComponent together with its signature "<name>.p7s", any other plain
// name from sim/data/files. Answers the copy's Windows path; empty when the name is not a
// plain file name, the source is missing or a copy cannot be written.
std::u16string StageComponent(std::u16string_view name);

// The bytes of a plain-named product of the build; false when it is missing.
bool ReadBuiltProduct(std::u16string_view name, std::string& bytes);

// kCodeEditorPackageAddress with "?checkSum=" and the package's MD5 (lower-case hex), as the
// server hands the component's address out; empty when the build wrote no package.
std::u16string CodeEditorPackageAddress();

}  // namespace sim
