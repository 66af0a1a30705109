#pragma once
// A rich text field: UTF-16 text with a format per character over a default format, a
// selection with its caret, and the switches of a text box (read-only, multiline,
// want-return, want-tab). It lays its text out like label markup, one run per stretch of
// equal format, and paints each run's background, colour and underline. Characters typed
// while it has the focus go in at the caret unless it is read-only.
//
// A character's format is the default format overlaid with what was set on that character;
// changing the default changes every character that did not set the field itself. With
// ENM_CHANGE in the event mask every change of the text sends "textchanged". A right click
// (or the context-menu key) sends "menu" when the menu is on. A click on linked text (CFE_LINK)
// posts the link's action: "richedit_link" arrives on a later pump.

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "duilib/LabelUI.h"
#include "duilib/NotifyUI.h"
#include "duilib/RichEditFormat.h"
#include "duilib/RichEditOle.h"
#include "duilib/RichEditStream.h"

#define DUI_MSGTYPE_RICHEDITLINK (u"richedit_link")
#define DUI_MSGTYPE_RICHEDITREQSIZE (u"richeditreqsize")

namespace DuiLib {

struct THtmlDocument;
struct THtmlLayout;
struct THtmlRun;
struct TRichEditKeptLayout;
struct TRichEditLayoutKey;
struct TRichEditParagraph;
class CRichEditOle;

class CRichEditUI : public CLabelUI, public IMessageFilterUI {
 public:
  CRichEditUI();
  ~CRichEditUI() override;
  LPCTSTR GetClass() const override;
  // Answers "RichEdit"; it is no label to callers that look for one.
  LPVOID GetInterface(LPCTSTR name) override;
  UINT GetControlFlags() const override;

  // Text. Setting it drops every character's own format and puts the caret at the start.
  void SetText(LPCTSTR text) override;
  long GetTextLength(DWORD flags = GTL_DEFAULT) const;
  bool IsReadOnly() const { return m_bReadOnly; }
  void SetReadOnly(bool readOnly);
  bool IsMultiLine() const { return m_bMultiLine; }
  void SetMultiLine(bool multiLine);
  bool IsWantReturn() const { return m_bWantReturn; }
  void SetWantReturn(bool want) { m_bWantReturn = want; }
  bool IsWantTab() const { return m_bWantTab; }
  void SetWantTab(bool want) { m_bWantTab = want; }
  // Ctrl+Return puts a line break in a multiline field even where Return does not (the owner
  // sends on Return and breaks the line on Ctrl+Return).
  bool IsWantCtrlReturn() const { return m_bWantCtrlReturn; }
  void SetWantCtrlReturn(bool want) { m_bWantCtrlReturn = want; }
  // Whether the field asks for spelling marks; kept for its owner, who draws them.
  bool IsSpellCheck() const { return m_bSpellCheck; }
  void SetSpellCheck(bool on) { m_bSpellCheck = on; }
  bool IsMenuEnabled() const { return m_bMenu; }
  void SetMenuEnabled(bool menu) { m_bMenu = menu; }
  bool IsWantRichColor() const { return m_bWantRichColor; }
  void SetWantRichColor(bool want) { m_bWantRichColor = want; }
  // Draws the focus frame while focused and keyboard use asked for it.
  bool IsOutline() const { return m_bOutline; }
  void SetOutline(bool outline);
  DWORD GetLangOptions() const { return m_dwLangOptions; }
  void SetLangOptions(DWORD options) { m_dwLangOptions = options; }
  // The label's text colour is the default format's colour.
  void SetTextColor(DWORD color);

  // Selection in character positions. (0, -1) selects everything; a start of -1 removes the
  // selection and leaves the caret where the selection ended; positions past the text are
  // cut at its end. The caret is at the end given. Answers the caret position.
  int SetSel(long start, long end);
  void GetSel(long& start, long& end) const;
  int SetSelAll() { return SetSel(0, -1); }
  int SetSelNone() { return SetSel(-1, 0); }
  CDuiString GetSelText() const;
  // Replaces the selection with text in the insertion point's format; the caret follows it.
  void ReplaceSel(LPCTSTR text, bool canUndo = false);

  // Formats. The getters fill cf and answer its mask: for a selection, the fields that are
  // the same across it; for an empty selection, the format typed text gets. The selection
  // setter formats the selected characters, or, with nothing selected, what is typed at the
  // caret until the selection moves. Fields outside the supported ones are ignored.
  bool SetDefaultCharFormat(CHARFORMAT2W& cf);
  DWORD GetDefaultCharFormat(CHARFORMAT2W& cf) const;
  bool SetSelectionCharFormat(CHARFORMAT2W& cf);
  DWORD GetSelectionCharFormat(CHARFORMAT2W& cf) const;

  DWORD GetEventMask() const { return m_dwEventMask; }
  // Answers the previous mask.
  DWORD SetEventMask(DWORD mask);

  // The size the text needs when laid out width wide (text padding included), its height
  // clamped by the minimum and maximum heights and 9,999. With scaled the width and the
  // answer are pixels of the window, else design units.
  SIZE GetFitContentSize(int width, bool scaled = true);
  // The size of the text alone laid out width wide (the text area's width, no padding
  // added), its height unclamped: what painting at that width draws.
  SIZE GetTextSize(int width, bool scaled = true);
  // The size a sample text would take in the edit's font laid out width wide, the edit's
  // own text left as it is (an empty edit measures its one line this way).
  SIZE MeasureSampleText(LPCTSTR sample, int width, bool scaled = true);

  // Loads the HTML subset of RichEditHtml.h as the text: bold, italic and underlined runs,
  // links as CFE_LINK runs. A press on a link's text sends "link" with the link's index as
  // wParam (instead of "richedit_link"); the control opens nothing itself. Plain SetText
  // forgets the links.
  void SetHtmlText(LPCTSTR html);
  int GetHtmlLinkCount() const { return static_cast<int>(m_aHtmlLinks.size()); }
  // The address written in the link's href; empty outside [0, GetHtmlLinkCount()).
  CDuiString GetHtmlLinkAddress(int index) const;
  // The index of the HTML link that holds the character, or -1.
  int HtmlLinkAt(long cp) const;

  // Posts the action of the link: "richedit_link" from this control on a later pump. The
  // control opens nothing itself; whoever handles the notification decides.
  void PostLinkAction();
  // The target of the last link acted on: the linked text itself here.
  virtual CDuiString GetActionLinkerURL() const { return m_sActionLinkerURL; }
  void ClearActionLinkerURL() { m_sActionLinkerURL.Empty(); }

  SIZE EstimateSize(SIZE available) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void DoEvent(TEventUI& event) override;
  void PaintText(HDC hDC) override;
  // The outline draws the edit's own focus frame.
  void PaintFocusFrame(HDC /*hDC*/) override {}
  int GetAccRole() const override;

 protected:
  // Fields a character may set for itself, in the mask's terms.
  static constexpr DWORD kSupportedMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT |
                                          CFM_LINK | CFM_UNDERLINETYPE | CFM_BACKCOLOR | CFM_COLOR |
                                          CFM_SIZE | CFM_FACE;
  // A paragraph's own format; the break that ends a paragraph carries it (the last
  // paragraph's is the field's own), so editing inside a paragraph keeps it.
  struct TParaFormat {
    WORD numbering = 0;
    WORD numberingStyle = 0;
    WORD numberingTab = 0;  // twips
    LONG startIndent = 0;   // twips
    LONG offset = 0;        // twips
    WORD alignment = PFA_LEFT;
    bool operator==(const TParaFormat&) const = default;
    auto operator<=>(const TParaFormat&) const = default;
    void Apply(const PARAFORMAT2& pf);
  };
  struct TCharFormat {
    DWORD mask = 0;  // the fields this format sets; the rest come from below
    DWORD effects = 0;
    COLORREF color = 0;
    COLORREF back = 0;
    LONG height = 0;  // twips; 0 until a format sets it: the control's font draws the text
    // The face's number in the process's table of faces set (FaceName); 0 until a format sets
    // one. A number, not the name, because every character carries a format.
    WORD face = 0;
    // The paragraph format's number in the process's table of them (Para), meaningful on a
    // paragraph's break only and not part of equality. A number for the same reason as the
    // face: the few paragraph formats in use would otherwise ride on every character.
    WORD paraNumber = 0;
    BYTE underlineType = 0;
    const TParaFormat& Para() const;
    void SetPara(const TParaFormat& para);
    void ApplyPara(const PARAFORMAT2& pf);
    // Inline: format steps and the layout compare formats character by character.
    bool operator==(const TCharFormat& rhs) const {
      return mask == rhs.mask && effects == rhs.effects && color == rhs.color && back == rhs.back &&
             underlineType == rhs.underlineType && height == rhs.height && face == rhs.face;
    }
    // Sets the fields cf's mask names.
    void Apply(const CHARFORMAT2W& cf);
    // This format with the fields of over laid on it.
    TCharFormat Overlaid(const TCharFormat& over) const;
  };

  // The face of a number of TCharFormat::face (empty for 0), and the number of a face.
  static std::u16string_view FaceName(WORD face);
  static WORD FaceNumber(std::u16string_view name);
  // Whether a click at pt reaches text the control acts on as a link; fills the link's
  // target. Here: characters with CFE_LINK.
  virtual bool LinkAtPoint(POINT pt, CDuiString& target);
  TCharFormat EffectiveFormatAt(long cp) const;
  // cf as the getters answer: the fields of f, mask as given.
  static void FillRecord(CHARFORMAT2W& cf, DWORD mask, const TCharFormat& f);
  TCharFormat InsertionFormat() const;
  // How an edit reaches the undo stack: typing at the caret goes on in the step before it
  // while the caret stays where the typing left it; every other kind is a step of its own;
  // an untracked edit cannot be undone and empties both stacks, whose positions it breaks.
  // A format step changes the formats of characters or paragraphs and no text.
  enum class EditKind { Typing, Deletion, Replacement, Programmatic, Untracked, Format };
  struct TRangeContent {
    std::u16string text;
    std::vector<TCharFormat> formats;      // one per unit of text
    std::vector<TEmbeddedObject> objects;  // one per WCH_EMBEDDING of text, in order
  };
  // Replaces [start, end) by text in format fmt, sends "textchanged" when asked for.
  void ReplaceRange(long start, long end, const std::u16string& text, const TCharFormat& fmt,
                    EditKind kind = EditKind::Programmatic);
  // Puts content in place of [start, end) as kind says, the caret after it, and tells of the
  // change.
  void RecordEdit(long start, long end, TRangeContent content, EditKind kind);
  // Tells of a change of the text. A change made while the last one is being told is told
  // after it, once its listeners are done, so every listener sees each state in turn.
  void TextChanged();

  long m_iSelStart = 0;
  long m_iCaret = 0;
  // What each character set for itself, one per UTF-16 unit of m_sText.
  std::vector<TCharFormat> m_aFormats;
  TCharFormat m_cfDefault;
  TCharFormat m_cfInsert;  // set at the caret with nothing selected, until the caret moves
  DWORD m_dwEventMask = 0;
  DWORD m_dwLangOptions = 0;
  bool m_bReadOnly = false;
  bool m_bMultiLine = false;
  bool m_bWantReturn = false;
  bool m_bWantTab = false;
  bool m_bWantCtrlReturn = false;
  bool m_bSpellCheck = false;
  bool m_bMenu = false;
  bool m_bWantRichColor = false;
  bool m_bOutline = false;
  CDuiString m_sActionLinkerURL;
  // What SetHtmlText loaded: each link's address, and the stretch of text of each.
  struct THtmlLinkRun {
    long start = 0;
    long end = 0;
    int index = -1;
  };
  std::vector<std::u16string> m_aHtmlLinks;
  std::vector<THtmlLinkRun> m_aHtmlLinkRuns;

 private:
  UINT LayoutStyle() const;
  // Return (Ctrl+Return with Ctrl held) breaks the line here: the switch for it is on in a
  // multiline field. Otherwise the key is the owner's.
  bool TakesReturnKey() const;
  // Lays the whole text out width wide, one run per stretch of equal format, each run carrying
  // its own index as link so its rectangles can be found; runStarts (if given) receives the
  // position where each run starts. For widths other than the field's own: the field's own
  // layout is kept (KeptLayout).
  THtmlLayout Layout(HDC hDC, int width, std::vector<long>* runStarts) const;
  void ChangeText(std::u16string text);

  // The search field: prompt, limit, its switches, and raw window messages.
 public:
  // The room around the text, in logical units: the same value as the text padding, which
  // the "inset" and "textpadding" attributes both set.
  void SetInset(RECT rc) { SetTextPadding(rc); }
  RECT GetInset() const { return GetTextPadding(); }
  // Shown in the prompt colour while the text is empty.
  CDuiString GetPromptText() const { return m_sPromptText; }
  void SetPromptText(LPCTSTR text);
  DWORD GetPromptTextColor() const { return m_dwPromptTextColor; }
  void SetPromptTextColor(DWORD color) { m_dwPromptTextColor = color; }
  // Characters the user may enter (typing and ReplaceSel); what would pass it is cut off.
  // 0 or less: no limit.
  int GetLimitText() const { return m_iLimitText; }
  void SetLimitText(int limit) { m_iLimitText = limit; }
  // The image drawn behind the text ("normalimage").
  void SetNormalImage(LPCTSTR image);
  LPCTSTR GetNormalImage() const { return m_diNormal.sDrawString; }
  // Drawn instead of the normal image while the field has the focus ("focusedimage").
  void SetFocusedImage(LPCTSTR image);
  LPCTSTR GetFocusedImage() const { return m_diFocused.sDrawString; }
  void PaintStatusImage(HDC hDC) override;
  bool IsAutoHScroll() const { return m_bAutoHScroll; }
  void SetAutoHScroll(bool on) { m_bAutoHScroll = on; }
  // False: plain text; character formats are still kept but nothing asks for them.
  bool IsRich() const { return m_bRich; }
  void SetRich(bool rich) { m_bRich = rich; }
  // A window message for the field while it has the focus of its manager, from a loop that
  // delivers the message elsewhere too: WM_KEYDOWN and WM_CHAR act as typed into the field.
  // `handled` tells whether the field took it. Key presses that reach the field through its
  // manager come here first too, so a derived field may filter them (handled keeps them from
  // the editing); the base then leaves them to the editing.
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled) override;

 private:
  // What of `text` may replace [start, end): line breaks go unless multiline, and the rest
  // is cut to the limit.
  std::u16string FitToLimit(long start, long end, std::u16string text) const;
  void PaintPrompt(HDC hDC);

  CDuiString m_sPromptText;
  DWORD m_dwPromptTextColor = 0xFFA7A6AA;
  int m_iLimitText = 0;
  TDrawInfo m_diNormal;
  TDrawInfo m_diFocused;
  bool m_bAutoHScroll = false;
  bool m_bRich = true;
  bool m_bFilteringEvent = false;  // MessageHandler asked by DoEvent
  bool m_bRawMessage = false;      // DoEvent run for a message MessageHandler took
  // ---- sign-in fields: password, prompt, floating label, filters ----
 public:
  // A password field paints one bullet per character; its text is still what was typed.
  // Whatever text the field drops (replaced or destroyed) is overwritten with zeros first.
  bool IsPasswordMode() const { return m_bPasswordMode; }
  void SetPasswordMode(bool password);
  WCHAR GetPasswordChar() const { return m_cPasswordChar; }
  // A label drawn small above the text once the field holds text, indented by the padding.
  CDuiString GetFloatingLabel() const { return m_sFloatingLabel; }
  void SetFloatingLabel(LPCTSTR text);
  // The label's indent in pixels of the window; the base answers its "floatinglabelpadding"
  // attribute scaled for the DPI.
  virtual int GetFloatingLabelPadding();
  // The text services' message entry: EM_GETTEXTEX (GETTEXTEX in wParam, the buffer in
  // lParam; code page 1200 only), EM_GETTEXTLENGTHEX, EM_POSFROMCHAR, EM_CHARFROMPOS,
  // EM_GETOLEINTERFACE (the OLE face
  // with a reference, in the IRichEditOle* that lParam points at) and WM_KEYDOWN while Ctrl
  // is down for C, V, X, Z and Y: copy, paste, cut, undo and redo. Answers S_OK with *result
  // set, or E_NOTIMPL for any other message. Also EM_STREAMIN (RichEditStream.h),
  // EM_EXLIMITTEXT (the limit in lParam, as SetLimitText), EM_GETFIRSTVISIBLELINE and
  // WM_VSCROLL (thumb position, page and line steps).
  HRESULT TxSendMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // EM_STREAMIN: replaces the text with what the stream delivers (RichEditStream.h), cut to
  // the limit; answers the characters streamed in.
  LRESULT StreamIn(WPARAM format, EDITSTREAM* stream);
  // The text services' notifications: EN_CHANGE after every change of the text; under
  // ENM_LINK, EN_LINK (data an ENLINK) for each pointer message over linked text, before the
  // field acts on the message.
  virtual void OnTxNotify(DWORD code, void* data);

 private:
  void WipeText();
  void PaintFloatingLabel(HDC hDC, const RECT& rc);
  bool m_bPasswordMode = false;
  WCHAR m_cPasswordChar = u'\u25CF';
  CDuiString m_sFloatingLabel;
  int m_nFloatingLabelPadding = 0;

  // ---- embedded objects ----
 public:
  // The field's OLE face (RichEditOle.h), with a reference for the caller to release;
  // EM_GETOLEINTERFACE through TxSendMessage answers the same.
  IRichEditOle* GetRichEditOle();

 private:
  friend class CRichEditOle;
  // The objects in [start, end) leave the text, which is about to lose them, to the caller.
  std::vector<TEmbeddedObject> TakeEmbeddedObjects(long start, long end);
  // The objects whose characters the text just got from start on.
  void PutEmbeddedObjects(long start, std::vector<TEmbeddedObject> objects);
  void DetachRichEditOle();
  // Puts one object's character in place of [start, end) as a step of its own; false when
  // the limit has no room.
  bool InsertEmbedding(long start, long end, TEmbeddedObject object);
  static std::u16string WithoutEmbeddings(std::u16string text);
  CRichEditOle* m_pOle = nullptr;  // made on first use
  // Moves on with every change of the text, so what is worked out from it can be kept.
  unsigned m_nTextVersion = 0;
  bool m_bModified = false;

  // ---- compose fields: pictures with ids, undo, positions, the edit commands, the hook ----
 public:
  // Embeds a copy of the bitmap at the selection (in its place), the object carrying id as
  // its user value; false for no bitmap or when the limit leaves no room.
  bool InsertBitmapWithID(HBITMAP bitmap, DWORD id);
  bool CanUndo() const { return !m_aUndo.empty(); }
  bool CanRedo() const { return !m_aRedo.empty(); }
  // The modified flag: every change of the text sets it, and so does every SetText that
  // sets the text anew; a selection move does not. Only SetModify clears it.
  bool GetModify() const { return m_bModified; }
  void SetModify(bool modified = true) { m_bModified = modified; }
  // Take back the last step, or do again the last one taken back; false when there is none.
  // A new step empties the redo stack; setting the text empties both.
  bool Undo();
  bool Redo();
  void EmptyUndoBuffer();
  // The edit commands: the selection's text to the clipboard (CF_UNICODETEXT), the
  // clipboard's text in place of the selection, both, and the selection deleted. The three
  // that change the text do nothing while the field is read-only.
  void Copy();
  void Paste();
  void Cut();
  void Clear();
  // The top-left corner of the character at cp in client pixels of the window, from the
  // layout the field paints (cp at the end: just after the last character); the field's
  // top-left corner without a manager.
  POINT GetCharPos(long cp);
  // The character under a point in client pixels: on the point's line (the nearest one),
  // the last character that starts at or left of it; 0 without a manager.
  long CharFromPos(POINT pt);
  // Sees the field's window messages before the field: keys (WM_KEYDOWN, WM_CHAR) and the
  // context menu (WM_CONTEXTMENU with screen coordinates, -1 from the keyboard). A message
  // it marks handled is not handled again. One hook at a time; null removes it.
  void SetMessageFilterHook(IMessageFilterUI* hook) { m_pFilterHook = hook; }
  IMessageFilterUI* GetMessageFilterHook() const { return m_pFilterHook; }
  // The selection setter for the older record, told apart by its size.
  bool SetSelectionCharFormat(CHARFORMATW& cf);
  // Puts text in at cp (-1 or past the end: at the end) in the format typed there would get,
  // the caret after it; answers the caret.
  long InsertText(long cp, LPCTSTR text, bool canUndo = false);
  // GetCharPos under the text services' name.
  POINT PosFromChar(long cp) { return GetCharPos(cp); }

 private:
  struct TUndoStep {
    long start = 0;
    long inText = 0;       // units of the step's content now in the text from start
    TRangeContent stored;  // what the step took out, which undoing (or redoing) puts back
    EditKind kind = EditKind::Programmatic;
    // A format step: formatRuns are the other formats of [start, start + inText), as runs of
    // equal ones (a count and the format: a formatted stretch is mostly one or two runs), the
    // last paragraph's other format when the step changed it, and the selection it formatted,
    // which undoing and redoing select again.
    std::vector<std::pair<long, TCharFormat>> formatRuns;
    bool lastPara = false;
    TParaFormat otherLast;
    long selStart = 0;
    long selEnd = 0;
  };
  // Equal formats of one paragraph format; equality of formats leaves that out.
  static bool SameFormat(const TCharFormat& a, const TCharFormat& b);
  // count formats from formats on as runs of same ones.
  static std::vector<std::pair<long, TCharFormat>> FormatRuns(const TCharFormat* formats,
                                                              long count);
  // Pushes a format step when the formats of [start, start + before.size()) (or the last
  // paragraph's, when lastBefore is given) are no longer those given; the text is unchanged.
  void RecordFormatStep(long start, std::vector<TCharFormat> before, const TParaFormat* lastBefore,
                        long selStart, long selEnd);
  // Undoing or redoing a format step: the formats trade places, the formatted stretch is
  // selected again; no text changed, so nothing tells of a change of the text.
  void SwapFormatStep(TUndoStep& step);
  // Puts content in place of [start, end) and answers what was there; tells nothing.
  TRangeContent SwapRange(long start, long end, TRangeContent content);
  // Undo and redo are the same swap, between the step's stored content and the text.
  bool SwapStep(std::vector<TUndoStep>& from, std::vector<TUndoStep>& to);
  // Under ENM_SELCHANGE, "selectchanged" when the selection is no longer (start, caret).
  void SelectionMoved(long start, long caret);
  // Under ENM_SELCHANGE, "selectchanged" after an edit, whether or not it moved the selection.
  void SelectionEdited();
  // The command of a key pressed with Ctrl; false for a key that is none.
  bool RunEditCommand(WPARAM key);
  // Home and End without Shift: the caret to the start or end of its line, with Ctrl of
  // the text; false for another key.
  bool MoveCaretToEdge(WPARAM key);
  struct TCharBox {
    long cp;
    RECT rc;
  };
  // The boxes of the characters of the paragraphs that [from, to) touches, in text order.
  std::vector<TCharBox> CharBoxes(long from, long to);
  // The HTML link whose character lies under pt, or -1.
  int HtmlLinkAtPoint(POINT pt);
  // Where each line starts, the first at 0.
  // Fills range with the whole stretch of linked characters (CFE_LINK) under pt; false when
  // the character there is not linked.
  bool LinkRangeAtPoint(POINT pt, CHARRANGE& range);
  // Under ENM_LINK, EN_LINK to OnTxNotify when the pointer message msg is over a link.
  void NotifyLinkUnderPointer(UINT msg, const TEventUI& event);
  std::vector<TUndoStep> m_aUndo;
  std::vector<TUndoStep> m_aRedo;
  bool m_bTypingOpen = false;  // the last step is typing that may go on
  bool m_bTellingChange = false;
  bool m_bChangedAgain = false;
  IMessageFilterUI* m_pFilterHook = nullptr;

  // ---- lines, paragraphs, resize requests and the vertical scroll ----
 public:
  // The lines of the text as laid out at the text rectangle's width: a paragraph break ends a
  // line, and so does wrapping. An empty text, and a text ending in a break, end in an empty
  // line; without a manager only the breaks count.
  int GetLineCount();
  // The text of line index with the break that ends it, at most maxLength units (cut to
  // 9,999, the most the compose box copies in one call); empty for a line that does not
  // exist.
  CDuiString GetLine(int index, int maxLength = 9999);
  // Paragraph formats: the line spacing applies to the whole text, the numbering (bullets),
  // its style and tab, the start indent, the offset and the alignment (kept and answered;
  // lines are drawn from the left) to every paragraph the selection
  // touches. A bulleted paragraph is drawn with its bullet at the start indent and its text
  // the larger of the offset and the numbering tab after it. False for a record of another
  // size or a line spacing out of range. The getter fills pf with the format of the paragraph
  // at the selection's start and answers its mask.
  bool SetParaFormat(const PARAFORMAT2& pf);
  DWORD GetParaFormat(PARAFORMAT2& pf) const;
  // The content's height in pixels of the window at the text rectangle's width, exact line
  // spacing included (padding not).
  int GetContentHeight();
  // Under ENM_REQUESTRESIZE, tells EN_REQUESTRESIZE and sends "richeditreqsize" (lParam a
  // RECT*: the control's rectangle with the height the content needs, padding included)
  // whether or not the size changed; the edit asks by itself after each change of the text
  // that changed the needed height.
  void RequestResize();
  // The vertical scroll in pixels: cx is the largest position (the content's height less
  // the text rectangle's, 0 when it all shows), cy the content's height.
  SIZE GetVScrollRange();
  int GetVScrollPos() const { return m_iScrollY; }
  // Cut to [0, the largest position].
  void SetVScrollPos(int pos);
  // Moves the scroll the least so that the caret's line shows whole.
  void ScrollCaretIntoView();
  // The vertical scroll bar ("vscrollbar"): shown when switched on and the content is taller
  // than the text; its position (pixels, [0, GetVScrollRange().cx]) is the bar's own and
  // follows the text services whenever they scroll. SetScrollPos moves the bar (pos.cy in
  // logical units unless pixels) and then the services to it with WM_VSCROLL
  // SB_THUMBPOSITION, whose 16-bit position cannot reach further.
  bool IsVScrollBarVisible();
  int GetVScrollBarPos() const { return m_iVScrollBarPos; }
  // Moves only the bar; answers how far it moved.
  int SetVScrollBarPos(int pos);
  virtual void SetScrollPos(SIZE pos, bool msg = true, bool pixels = false);
  // Set while the field moves its bar after its text services scrolled.
  bool IsScrollBarAdjusting() const { return m_bScrollBarAdjusting; }
  // The text services' vertical scroll: range [min, max] (max the largest position), the
  // position and the page.
  void TxGetVScroll(LONG* min, LONG* max, LONG* pos, LONG* page);
  // The position where line `line` starts (-1: the caret's line), -1 past the last line; and
  // the line a position stands on (-1: the caret's), the last for a position past the end.
  // EM_LINEINDEX and EM_LINEFROMCHAR through the text services answer the same.
  long LineIndex(int line);
  int LineFromChar(long cp);
  // The line at the top of the text rectangle at the current vertical scroll (0 for a
  // single-line field); EM_GETFIRSTVISIBLELINE answers the same.
  int GetFirstVisibleLine();

 private:
  struct TLine {
    long start;
    long end;     // exclusive, without the break
    int top = 0;  // in the content, for the lines of a kept layout
  };
  std::vector<TLine> Lines();
  // The lines of the kept layout, worked out once per placement of its paragraphs; null
  // where the field keeps none.
  const std::vector<TLine>* KeptLines();
  std::vector<TLine> m_aLineTable;
  unsigned m_nLineTablePlacement = 0;
  // The format of the paragraph cp stands in.
  TParaFormat ParaFormatAt(long cp) const;
  // What goes before a paragraph's text in the layout: its start indent, its bullet and the
  // room after it; runs that stand for no character.
  void AddParagraphLead(HDC hDC, const TParaFormat& para, std::vector<THtmlRun>& runs) const;
  // The picture of the index-th embedded object, taken from it once and kept with it; null
  // for an object that shows none.
  HBITMAP EmbeddedPicture(size_t index) const;
  TParaFormat m_pfLast;  // the last paragraph's, which no break ends
  // The text rectangle moved up by the vertical scroll: where the laid-out text stands.
  RECT ScrolledTextRect() const;
  int ExactLineHeight() const;
  void RequestResizeIfChanged();
  void NotifyMouseFilter(UINT msg, const TEventUI& event);
  LONG m_dyLineSpacing = 0;
  BYTE m_bLineSpacingRule = 0;
  int m_iScrollY = 0;
  int m_iLastRequestedHeight = -1;
  bool m_bVScrollBar = false;
  int m_iVScrollBarPos = 0;
  bool m_bScrollBarAdjusting = false;

  // ---- link ranges ----
 public:
  // The ranges the owner told the field are links, in the order added. The list is the
  // owner's bookkeeping (keyboard walks, hover tests); the characters' CFE_LINK format is set
  // apart, through the selection's format. Setting the text clears the list, whose positions
  // it breaks.
  void AddLinkRange(long start, long end);
  void ClearLinks() { m_aLinks.clear(); }
  const std::vector<CHARRANGE>& GetLinks() const { return m_aLinks; }
  // Whether a listed link overlaps [start, end).
  bool IsExistLink(long start, long end) const;

 private:
  std::vector<CHARRANGE> m_aLinks;

  // ---- words, language options, and the links under the pointer and the keyboard ----
 public:
  // The word-break procedure behind EM_FINDWORDBREAK (code in wParam, position in lParam):
  // WB_CLASSIFY answers the class of the character at cp, WB_ISDELIMITER whether it is a
  // blank; WB_LEFT (and WB_MOVEWORDLEFT) the start of the word before cp, WB_RIGHT (and
  // WB_MOVEWORDRIGHT) the start of the word after it, WB_LEFTBREAK the end of the word before
  // it, WB_RIGHTBREAK the end of the word at it. A word is a run of characters of one class;
  // blanks between words belong to none, and each line break is a word of its own.
  // Classes: letters, digits and all else 0, blanks 1 with WBF_ISWHITE, punctuation 2 with
  // WBF_BREAKAFTER, line breaks 3 with WBF_BREAKLINE, embedded objects 4. Positions outside
  // the text are cut to it.
  long FindWordBreak(int code, long cp) const;
  // The link under the pointer, followed as the pointer moves; (0, 0) when there is none.
  CHARRANGE GetHighlightTextPos() const { return m_chrgHighlight; }
  // The links Tab walks: the listed link ranges and every stretch of linked characters
  // (CFE_LINK) that none of them covers, in text order. Made anew here; the walk starts again.
  void RebuildFocusItems();
  // With navigation on, Tab (Shift+Tab) in the focused field moves the keyboard's link focus
  // to the next (previous) link; past the last (first) the focus leaves the links and Tab
  // moves on to the next control. Return on the focused link acts on it like a click.
  void SetURLTabKeyNavigate(bool on);
  bool IsURLTabKeyNavigate() const { return m_bURLTabNavigate; }
  // Whether the keyboard's link focus is on a link.
  bool HasFocusedLink() const { return m_iFocusItem >= 0; }
  // The range of the link with the keyboard's focus; (0, 0) when none has it.
  CHARRANGE GetCurrentFocusRange() const;
  // Whether pt (client pixels of the window) lies on a character of the focused link.
  bool PtInTabbedLink(POINT pt);
  // Moves the keyboard's link focus on by one as Tab does; false when it left the links
  // (or navigation is off), so Tab goes on to the next control.
  bool WalkFocusLink(bool forward);
  // The context-menu key (or Shift+F10) pressed while a link has the keyboard's focus raises
  // this with a TRichEditLinkMenu*; a handler that sets handled keeps the field's own "menu".
  CEventSource OnLinkMenu;

 private:
  void SetHighlight(CHARRANGE range);
  // Whether the link key event was taken by a handler of OnLinkMenu.
  bool RaiseLinkMenu();
  void PaintFocusedLink(HDC hDC);
  CHARRANGE m_chrgHighlight = {0, 0};
  std::vector<CHARRANGE> m_aFocusItems;
  int m_iFocusItem = -1;
  bool m_bURLTabNavigate = false;

  // ---- the kept layout (RichEditKeptLayout.h) ----
 private:
  friend class CRichEditTestApi;
  // The runs of [from, to), with the lead of the paragraph at from when leadAtStart; the lead
  // after a break at to only with leadAfterLast. object is the index of the next embedded object
  // and moves on past those of the range.
  void BuildRuns(HDC hDC, long from, long to, bool leadAtStart, bool leadAfterLast, size_t& object,
                 THtmlDocument& doc, std::vector<long>* runStarts) const;
  // Lays out para, which starts at from and whose first embedded object is object.
  void LayOutParagraph(HDC hDC, int width, long from, size_t object,
                       TRichEditParagraph& para) const;
  // The window's font a run of format f draws with: the field's own unless f sets a face or
  // a size, which get a font of the window's table made for them.
  static constexpr int kRunFontIds = 0x10000000;
  int RunFont(const TCharFormat& f) const;
  // Whether paragraphs are laid out apart: a multiline field that shows its characters.
  bool SplitsParagraphs() const;
  TRichEditLayoutKey LayoutKey(int width) const;
  // The paragraphs from from on, not laid out yet: up to the first that ends at or past until,
  // or (until -1) to the text's end; with continued the first goes on a paragraph from one of
  // its wrapped lines.
  std::vector<TRichEditParagraph> SplitParagraphs(long from, long until, bool continued) const;
  // The last line of part that shows a character and starts at or before offset; -1 for none.
  static int BoxedLineAt(const TRichEditParagraph& part, long offset);
  // The last line before `line` that shows a character; -1 for none.
  static int LastBoxedLineBefore(const TRichEditParagraph& part, int line);
  // Cuts part (which starts at base) to its first lines; the rest is laid out apart.
  void KeepFirstLines(TRichEditParagraph& part, long base, int lines) const;
  // Lays out what a change left to lay out and works out where each paragraph stands.
  void PlaceParagraphs(TRichEditKeptLayout& kept) const;
  // The layout at the text rectangle's width, kept between changes; null without a manager.
  TRichEditKeptLayout* KeptLayout();
  // The kept layout when width is the text rectangle's; null for any other.
  TRichEditKeptLayout* KeptLayoutAt(int width);
  // The laid text's size at a text width in pixels (a paint manager is needed).
  SIZE TextSizeAt(int textWidth);
  void ForgetLayout();
  // [start, start + inserted) took the place of `removed` units (or had its format changed)
  // in the text of version versionBefore: the paragraphs it touched wait to be laid out again.
  void LayoutEdited(long start, long removed, long inserted, unsigned versionBefore);
  static size_t ParagraphAt(const TRichEditKeptLayout& kept, long cp);
  // Where paragraph index stands when the text goes in rc.
  RECT ParagraphBand(const TRichEditKeptLayout& kept, size_t index, const RECT& rc) const;
  // Backgrounds and text of a layout whose first run starts at base; with visible, only the
  // lines that reach into it.
  void PaintLayout(HDC hDC, THtmlLayout& layout, const std::vector<long>& starts, long base,
                   const RECT& rc, UINT style, const RECT* visible);
  void PaintLaidOutText(HDC hDC);
  // Appends the boxes of paragraph index's characters, in text order.
  void ParagraphBoxes(const TRichEditKeptLayout& kept, size_t index, const RECT& rc,
                      std::vector<TCharBox>& out) const;
  // The first box (in text order) under pt.
  bool BoxAtPoint(POINT pt, TCharBox& found);
  std::unique_ptr<TRichEditKeptLayout> m_pKept;
};

// What OnLinkMenu carries: the field, the focused link's text, and what the handler did.
struct TRichEditLinkMenu {
  CRichEditUI* pSender = nullptr;
  CDuiString sText;
  bool bHandled = false;
};

}  // namespace DuiLib
