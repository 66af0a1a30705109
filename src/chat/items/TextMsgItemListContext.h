#pragma once
// The link claims of one message list: which text row shows the preview of each link (in
// its compare form), so that a link is previewed under one row of the list only. The list
// keeps it under the name "CTextMsgItemUI" and deletes it with itself; rows take their
// entries out when they leave the list or go. UI thread only.

#include <functional>
#include <string_view>
#include <unordered_map>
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
  friend class TextMsgItemListContextTestApi;

  // The row holding the link's preview; null when none does (or the entry lost its row).
  // Read back through the context's test API.
  CTextMsgItemUI* Find(const Vrel::CStringW& link, bool& known) const;

  // Hashed: a claim is one look-up whatever the list's size, where an ordered map would walk
  // a path of long shared beginnings ("http://" and the host) through nodes spread over memory.
  struct LinkHash {
    size_t operator()(const Vrel::CStringW& link) const {
      return std::hash<std::u16string_view>()(link.View());
    }
  };
  struct LinkEqual {
    bool operator()(const Vrel::CStringW& a, const Vrel::CStringW& b) const {
      return a.View() == b.View();
    }
  };
  std::unordered_map<Vrel::CStringW, CTextMsgItemUI*, LinkHash, LinkEqual> m_holders;
};
