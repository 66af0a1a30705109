#pragma once
// What the text row keeps to itself, for tests: its menu sink, the objects embedded in its
// body; a menu sink that records the menus rows ask for; and the data set's span records.

#include <string>
#include <utility>
#include <vector>

#include <json/json.h>

#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/threads/IMessageContextMenuSink.h"
#include "duilib/RichEditOle.h"
#include "win32/Win32.h"

class TextMsgItemTestApi {
 public:
  // The user's own mention the builder handed the row, and the two text options.
  static const Vrel::CStringW& SelfMention(const CTextMsgItemUI& row) { return row.m_selfMention; }
  static std::pair<bool, bool> TextOptions(const CTextMsgItemUI& row) {
    return {row.m_textOptions[0], row.m_textOptions[1]};
  }
  // A row the user is editing, as the in-place editor leaves it while open.
  static void SetEditing(CTextMsgItemUI& row, bool editing) { row.m_editing = editing ? 1 : 0; }
  // The list's helper is not built yet; the tests hand a row their own menu sink.
  static void SetMenuSink(CTextMsgItemUI& row, IMessageContextMenuSink* sink) {
    row.m_pRowMenuSink = sink;
  }
  // One object embedded in the body: whether the input handler knows it as an emoji, and
  // its extent as the edit reports it (HIMETRIC units).
  struct BodyObject {
    bool known;
    SIZEL extent;
  };
  static std::vector<BodyObject> BodyObjectRecords(CTextMsgItemUI& row) {
    std::vector<BodyObject> objects;
    IRichEditOle* ole = nullptr;
    LRESULT ignored = 0;
    row.m_pEdit->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &ignored);
    if (!ole) return objects;
    for (LONG i = 0; i < ole->GetObjectCount(); ++i) {
      REOBJECT object{};
      object.cbStruct = sizeof(object);
      if (ole->GetObject(i, &object, REO_GETOBJ_NO_INTERFACES) != S_OK) continue;
      EmojiObjectRecord record;
      objects.push_back({row.m_pInputHandler->GetEmojiObject(object.dwUser, record), object.sizel});
    }
    ole->Release();
    return objects;
  }
  // The embedded objects of the body in text order, and whether the input handler knows
  // each as an emoji.
  static std::vector<bool> BodyObjects(CTextMsgItemUI& row) {
    std::vector<bool> known;
    for (const BodyObject& object : BodyObjectRecords(row)) known.push_back(object.known);
    return known;
  }
  static bool AreMenusEnabled(const CTextMsgItemUI& object) { return object.AreMenusEnabled(); }
  static void GetBodyStyleRanges(const CTextMsgItemUI& object, FontStyleRangeMap& map) {
    object.GetBodyStyleRanges(map);
  }
  static bool ArePreviewsShown(const CTextMsgItemUI& object) { return object.ArePreviewsShown(); }
  static const std::vector<CTextMsgLinkPreviewUI*>& GetPreviewCards(const CTextMsgItemUI& object) {
    return object.GetPreviewCards();
  }
  static const std::vector<Vrel::CStringW>& GetPendingPreviewLinks(const CTextMsgItemUI& object) {
    return object.GetPendingPreviewLinks();
  }
  static std::vector<Vrel::CStringW> GetMentionTexts(const CTextMsgItemUI& object) {
    return object.GetMentionTexts();
  }
  static std::vector<Vrel::CStringW> GetMentionedJids(const CTextMsgItemUI& object) {
    return object.GetMentionedJids();
  }
  static DWORD GetBubbleColour(const CTextMsgItemUI& object) { return object.GetBubbleColour(); }
  static COLORREF GetTextColour(const CTextMsgItemUI& object) { return object.GetTextColour(); }
  static bool IsDrawnWithEmojiImages(const CTextMsgItemUI& object) {
    return object.IsDrawnWithEmojiImages();
  }
  static Vrel::CStringW GetBubbleImage(const CTextMsgItemUI& object) {
    return object.GetBubbleImage();
  }
};

// Records the menus rows ask for: the message, the command (mode) and the anchor.
class TextRowMenuSinkDouble : public IMessageContextMenuSink {
 public:
  struct Call {
    std::u16string messageId;
    int command;
    POINT anchor;
  };
  bool ResetContextMenu() override { return true; }
  bool ShowContextMenu(const Vrel::CStringW&, const Vrel::CStringW& messageId, int,
                       CMessageItemBase*, const Vrel::CStringW&, int command, CMessageItemBase*,
                       int, POINT anchor) override {
    shown.push_back({std::u16string(messageId.View()), command, anchor});
    return true;
  }
  int CountContextMenuItems(const Vrel::CStringW&, const Vrel::CStringW&, int, CMessageItemBase*,
                            const Vrel::CStringW&, int) override {
    return 4;
  }
  std::vector<Call> shown;
};

// A span of a message in the data set: [start, end) with its kind and value.
inline Json::Value TextRowSpanJson(int start, int end, int kind, int value) {
  Json::Value span(Json::objectValue);
  span["start"] = start;
  span["end"] = end;
  span["kind"] = kind;
  span["value"] = value;
  return span;
}
