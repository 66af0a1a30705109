#pragma once
// The link claims of one message list: which text row shows the preview of each link (in
// its compare form), so that a link is previewed under one row of the list only. The list
// keeps it under the name "CTextMsgItemUI" and deletes it with itself; rows take their
// entries out when they leave the list or go. UI thread only.

#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <utility>

#include "controls/ListUIEx.h"
#include "vadorar/StringT.h"

class CTextMsgItemUI;

class CTextMsgItemListContext : public CListUIEx::NamedObject {
 public:
  static constexpr const WCHAR* kName = u"CTextMsgItemUI";

  // The list's context: the object kept under the name when it is one, else a new one kept
  // there (replacing whatever was). Null without a list.
  static CTextMsgItemListContext* GetListContext(CListUIEx* list);

  // The row holding the link's preview; null when none does (or the entry lost its row).
  CTextMsgItemUI* Find(const Vrel::CStringW& link, bool& known) const;
  // The link's entry, made for `row` when there was none (`added`): one search of the map.
  CTextMsgItemUI*& Entry(Vrel::CStringW&& link, CTextMsgItemUI* row, bool& added) {
    auto [it, inserted] = m_holders.try_emplace(std::move(link), row);
    added = inserted;
    return it->second;
  }
  // Drops the link's entry when `row` holds it.
  void Release(const Vrel::CStringW& link, const CTextMsgItemUI* row);
  size_t GetCount() const { return m_holders.size(); }

 private:
  // Code-unit order, compared in place: the links of one list share long beginnings
  // ("http://" and the host), and an out-of-line compare per step down a big map costs more
  // than the step.
  struct LinkOrder {
    bool operator()(const Vrel::CStringW& a, const Vrel::CStringW& b) const {
      const std::u16string_view x = a.View(), y = b.View();
      const size_t n = x.size() < y.size() ? x.size() : y.size();
      size_t i = 0;
      // Equal beginnings are skipped four units at a time; the first unequal unit decides.
      for (; i + 4 <= n; i += 4) {
        uint64_t p, q;
        std::memcpy(&p, x.data() + i, sizeof p);
        std::memcpy(&q, y.data() + i, sizeof q);
        if (p != q) break;
      }
      for (; i < n; ++i)
        if (x[i] != y[i]) return x[i] < y[i];
      return x.size() < y.size();
    }
  };
  std::map<Vrel::CStringW, CTextMsgItemUI*, LinkOrder> m_holders;
};
