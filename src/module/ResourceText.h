#pragma once
// The resource library's texts as the module's own strings, and outside text made safe to
// show in a markup label.

#include "duilib/RenderEngine.h"
#include "skarn/LoadResString.h"
#include "vadorar/StringT.h"

namespace module_res {

inline Vrel::CStringW Text(UINT id) { return Vrel::CStringW(Skarn::LoadResStringEx(id, -1)); }

// The text of `id` with its format placeholders filled.
template <class... A>
Vrel::CStringW Formatted(UINT id, const A&... args) {
  Vrel::CStringW out;
  out.Format(Skarn::LoadResStringEx(id, -1), args...);
  return out;
}

// A name or file name from outside, shown as written: it adds no tags or links.
inline Vrel::CStringW MarkupEscaped(const Vrel::CStringW& text) {
  return Vrel::CStringW(DuiLib::CRenderEngine::EscapeHtmlText(text).GetData());
}

}  // namespace module_res
