#pragma once
// The paragraph format of a bulleted list as the compose box and the message rows draw it: a
// bullet with 160 twips between it and the text; taking the list away sets only the
// numbering fields.

#include "duilib/RichEditFormat.h"

inline PARAFORMAT2 BulletListParaFormat(bool on) {
  constexpr DWORD kListMask = PFM_NUMBERINGTAB | PFM_NUMBERINGSTYLE | PFM_NUMBERING | PFM_OFFSET;
  constexpr DWORD kNoListMask = PFM_NUMBERINGSTYLE | PFM_NUMBERING;
  constexpr LONG kOffsetTwips = 160;
  constexpr WORD kNumberingStyle = 0x200;
  PARAFORMAT2 pf = {};
  pf.cbSize = sizeof(pf);
  pf.dwMask = on ? kListMask : kNoListMask;
  pf.wNumbering = on ? PFN_BULLET : 0;
  pf.wNumberingStyle = kNumberingStyle;
  if (on) {
    pf.dxOffset = kOffsetTwips;
    pf.wNumberingTab = static_cast<WORD>(kOffsetTwips);
  }
  return pf;
}
