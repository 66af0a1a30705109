#include "chat/input/RichEditObjects.h"

#include <algorithm>

#include "win32/WinDataObject.h"

HBITMAP GetRichEditObjectBitmap(IOleObject* object) {
  IDataObject* data = nullptr;
  if (!object || object->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data)) != S_OK ||
      !data)
    return nullptr;
  FORMATETC format = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
  STGMEDIUM medium = {};
  HBITMAP bitmap = nullptr;
  if (data->GetData(&format, &medium) == S_OK && medium.tymed == TYMED_GDI) bitmap = medium.hBitmap;
  data->Release();
  return bitmap;
}

MentionList ToMentionItems(const std::vector<MentionRangeInfo>& mentions) {
  MentionList items;
  items.reserve(mentions.size());
  for (const MentionRangeInfo& mention : mentions)
    items.push_back({mention.id.Str(), static_cast<uint32_t>(std::max(mention.start, 0)),
                     static_cast<uint32_t>(std::max(mention.end, 0)),
                     static_cast<uint32_t>(mention.kind)});
  return items;
}
