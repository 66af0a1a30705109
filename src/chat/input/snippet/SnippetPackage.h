#pragma once
// A code-snippet package: a zip named after the snippet's title and language extension
// ("deploy.py.zip") holding the source ("deploy.py"), its description ("deploy._properties"),
// and its HTML and RTF renderings ("deploy._html", "deploy._rtf"), all at the top level.
//
// Building one: every part lies in a fresh work folder of the user's "CodeSnippet" folder;
// unsent text waits in a draft file of the user's data folder. Receiving one: the package
// comes from the sender and is unpacked beside the row that shows it: at most four entries,
// each at most 30 MiB inflated, named only with the source extension or one of the three
// companion endings, flattened into the folder.

#include <vector>

#include "vadorar/StringT.h"

class IAppUtility;

// The title as the files are named: the untitled text when it is empty, then made a valid
// file name (a reserved device name gets "_", so "CON" gives "CON_").
Vrel::CStringW SnippetFileTitle(const Vrel::CStringW& title);

// The files of a package built in a work folder.
struct SnippetPackagePaths {
  Vrel::CStringW source;      // folder\title + ext
  Vrel::CStringW properties;  // folder\title._properties
  Vrel::CStringW html;        // folder\title._html
  Vrel::CStringW rtf;         // folder\title._rtf
  Vrel::CStringW package;     // folder\title + ext + ".zip"
};

// The paths for the title (through SnippetFileTitle) and the language's extension with its
// dot; an extension that is not a dot and letters, digits, "_", "+" or "-" is left out. All
// empty for an empty folder, so that nothing is written at a drive's root.
SnippetPackagePaths MakeSnippetPackagePaths(const Vrel::CStringW& workFolder,
                                            const Vrel::CStringW& title,
                                            const Vrel::CStringW& extension);

// Zips the four parts, in the order source, description, HTML, RTF, each under its bare
// name. True only when the archive was made and every part added; without a utility object
// or a package path nothing is written.
bool ZipSnippetPackage(IAppUtility* utility, const SnippetPackagePaths& paths);

// Removes the folder of a built package with everything in it, but only a work folder
// directly inside the user's "CodeSnippet" folder; anything else is left alone (false).
bool RemoveSnippetPackageDir(const Vrel::CStringW& packagePath);

// "<data folder>\<JID>\" + SnippetFileTitle(title) + ext + ".codesnippettmp"; empty without a
// messenger, its own buddy or a JID that can name a folder. Creates nothing.
Vrel::CStringW MakeSnippetDraftPath(const Vrel::CStringW& title, const Vrel::CStringW& extension);

// True for a path that may be a draft of the signed-in user: a plain file name ending in
// ".codesnippettmp" directly in the user's folder below the data folder. A stored path is
// read back and deleted only when it passes.
bool IsSnippetDraftPath(const Vrel::CStringW& path);

// The endings an entry may have: the source extension (when it is not empty, so that no
// entry passes for having no extension) and the three companions.
std::vector<Vrel::CStringW> SnippetPackageEndings(const Vrel::CStringW& sourceExtension);

// True when every entry was unpacked into the folder.
bool UnpackSnippetPackage(const Vrel::CStringW& packagePath, const Vrel::CStringW& folder,
                          const Vrel::CStringW& sourceExtension);
