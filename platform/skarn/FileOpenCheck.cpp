/*
 * Cuts the extension out of a name, lower-cases it and looks it up in a list of refused types; an
 * extension that is not listed passes. Only the name is examined, the file is not opened.
 */
#include "skarn/FileOpenCheck.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace Skarn {

namespace {

// Kept sorted: looked up by binary search.
constexpr std::array<std::u16string_view, 35> kRunTypes = {
    u"application", u"bat", u"chm",  u"cmd", u"com", u"cpl", u"dll", u"exe", u"gadget",
    u"hta",         u"inf", u"jar",  u"js",  u"jse", u"lnk", u"msc", u"msi", u"msp",
    u"pif",         u"ps1", u"psm1", u"reg", u"scf", u"scr", u"sct", u"shb", u"sys",
    u"url",         u"vb",  u"vbe",  u"vbs", u"ws",  u"wsc", u"wsf", u"wsh"};
// An entry added out of order fails the build here instead of making the binary search miss types.
static_assert(std::is_sorted(kRunTypes.begin(), kRunTypes.end()));

}  // namespace

bool IsFileExtOpenValid(LPCWSTR name) {
  if (!name) return false;
  std::u16string_view text(name);
  // The folders go first, so the dot in "dir.d\readme" is not taken for an extension.
  const size_t slash = text.find_last_of(u"\\/");
  if (slash != std::u16string_view::npos) text.remove_prefix(slash + 1);
  while (!text.empty() && (text.back() == u'.' || text.back() == u' ')) text.remove_suffix(1);
  const size_t dot = text.rfind(u'.');
  if (dot == std::u16string_view::npos || dot + 1 == text.size()) return false;
  std::u16string extension(text.substr(dot + 1));
  for (char16_t& c : extension)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return !std::binary_search(kRunTypes.begin(), kRunTypes.end(), std::u16string_view(extension));
}

}  // namespace Skarn
