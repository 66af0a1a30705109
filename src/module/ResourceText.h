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

// The first `count` units of a text shown cut short, one fewer when the cut would split a
// surrogate pair, so no half character is ever shown.
inline Vrel::CStringW TextHead(const Vrel::CStringW& text, int count) {
  if (count <= 0) return Vrel::CStringW();
  if (count >= text.GetLength()) return text;
  const WCHAR last = text[count - 1];
  if (last >= 0xD800 && last <= 0xDBFF) --count;
  return text.Left(count);
}

// The last `count` units of a text shown cut short, one fewer when the cut would leave the
// low half of a surrogate pair at its start.
inline Vrel::CStringW TextTail(const Vrel::CStringW& text, int count) {
  if (count <= 0) return Vrel::CStringW();
  if (count >= text.GetLength()) return text;
  const WCHAR first = text[text.GetLength() - count];
  if (first >= 0xDC00 && first <= 0xDFFF) --count;
  return text.Right(count);
}

// "%1" and "%2" of a text put in as numbers, as text: what the text holds is never a format.
inline Vrel::CStringW TextWithPlaces(Vrel::CStringW text, int first, int second) {
  Vrel::CStringW one;
  one.Format(u"%d", first);
  Vrel::CStringW two;
  two.Format(u"%d", second);
  text.Replace(u"%1", one.GetString());
  text.Replace(u"%2", two.GetString());
  return text;
}

// A name or file name from outside, shown as written: it adds no tags or links.
inline Vrel::CStringW MarkupEscaped(const Vrel::CStringW& text) {
  return Vrel::CStringW(DuiLib::CRenderEngine::EscapeHtmlText(text).GetData());
}

}  // namespace module_res
