#include "skarn/Language.h"

namespace Skarn {

namespace {

struct LanguageTag {
  LANGID id;
  LPCWSTR tag;
};

// The languages of the client's language menu, plus 1028, which the client shows as 3076.
constexpr LanguageTag kTags[] = {
    {1033, u"en-US"}, {2052, u"zh-CN"}, {3076, u"zh-TW"}, {1028, u"zh-TW"}, {1041, u"ja-JP"},
    {3082, u"es-ES"}, {1036, u"fr-FR"}, {1031, u"de-DE"}, {2070, u"pt-PT"}, {1049, u"ru-RU"},
    {1042, u"ko-KR"}, {1040, u"it-IT"}, {1066, u"vi-VN"},
};

}  // namespace

LPCWSTR GetLanguageSID(LANGID lcid) {
  for (const LanguageTag& entry : kTags) {
    if (entry.id == lcid) return entry.tag;
  }
  return u"en-US";
}

}  // namespace Skarn
