#include "chat/threads/MsgCheckInfo.h"

WideRange& FindFileExtension(WideRange path, WideRange& out, bool includeDot) {
  out = {path.end, path.end};
  if (!path.begin || !path.end || path.end <= path.begin) return out;
  for (const WCHAR* at = path.end; at != path.begin;) {
    --at;
    if (*at == u'.') {
      out = {includeDot ? at : at + 1, path.end};
      return out;
    }
    if (*at == u'\\' || *at == u'/') return out;
  }
  return out;
}
