#include "chat/input/snippet/SnippetPackage.h"

std::vector<Vrel::CStringW> SnippetPackageEndings(const Vrel::CStringW& sourceExtension) {
  std::vector<Vrel::CStringW> endings;
  if (!sourceExtension.IsEmpty()) endings.push_back(sourceExtension);
  endings.emplace_back(u"._properties");
  endings.emplace_back(u"._html");
  endings.emplace_back(u"._rtf");
  return endings;
}

bool UnpackSnippetPackage(const Vrel::CStringW& packagePath, const Vrel::CStringW& folder,
                          const Vrel::CStringW& sourceExtension) {
  (void)packagePath;
  (void)folder;
  (void)sourceExtension;
  return false;  // PENDING: the zip utilities
}
