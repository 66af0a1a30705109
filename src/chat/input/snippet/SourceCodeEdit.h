#pragma once
// The DirectUI control that puts a code editor into a layout (class "SourceCodeEdit"). It
// draws nothing itself: its editor window carries the component over the control's
// rectangle. The control forwards focus, visibility and position to that window, reports
// the editor's text changes as notifications ("textchanged", "valuechanged" for a new code
// type, "SourceCodeEditTruncated" posted when an insertion was cut to the maximum length),
// configures the editor from its property set for the current code type, and indents lines
// as the user types. Without the component the control stays empty and every send
// answers 1. UI thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chat/input/snippet/ISourceEditController.h"
#include "chat/input/snippet/PropSetFile.h"
#include "duilib/ContainerUI.h"
#include "vadorar/StringT.h"

class CSourceCodeEditMgr;
class CSourceCodeEditWnd;
class DocumentReader;

// A style number and the words (blank-separated) or the one punctuation character that the
// automatic indentation looks for in text of that style.
struct StyledWordSet {
  int style = 0;
  std::string words;

  bool IsSingle() const { return words.size() == 1; }
  // A word list (one starting with an ASCII letter) must hold the text as a word; a
  // punctuation list needs its character in the text.
  bool Contains(const std::string& text) const;
};

class CSourceCodeEdit : public DuiLib::CContainerUI, public ISourceEditController {
 public:
  CSourceCodeEdit();
  ~CSourceCodeEdit() override;
  CSourceCodeEdit(const CSourceCodeEdit&) = delete;
  CSourceCodeEdit& operator=(const CSourceCodeEdit&) = delete;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  UINT GetControlFlags() const override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void SetVisible(bool visible = true) override;
  void SetInternVisible(bool visible = true) override;
  void SetFocus() override;
  bool IsMsgFocusControlWant(const MSG* msg) override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;

  PropSetFile& GetProperties() override { return m_properties; }
  sptr_t GetLength() override;
  StyleSpec GetStyleDefinition(int style) override;
  sptr_t Send(unsigned int message, uptr_t wParam = 0, sptr_t lParam = 0) override;
  sptr_t SendUnfiltered(unsigned int message, uptr_t wParam = 0, sptr_t lParam = 0) override;
  sptr_t SendPointer(unsigned int message, uptr_t wParam, void* pointer) override;
  sptr_t SendString(unsigned int message, uptr_t wParam, const char* text) override;

  // The file-name suffix (".txt", ".cpp") that selects the language; a new one configures
  // the editor, restyles the text and notifies "valuechanged".
  void SetCodeType(const WCHAR* codeType);
  Vrel::CStringW GetCodeType() const;
  Vrel::CStringW GetLanguageMenu() const;
  // "Text" when the code type names no language.
  Vrel::CStringW GetLanguageName() const;
  sptr_t SetWrap(bool wrap);
  sptr_t SetReadOnly(bool readOnly);
  void LoadFile(const WCHAR* path);

  // Bytes of text; 0 for no limit. The embedding window sets it right after creating the
  // control.
  void SetMaxLength(int bytes) { m_maxLength = bytes; }
  int GetMaxLength() const { return m_maxLength; }
  // Null until the control initialised with the component.
  CSourceCodeEditWnd* GetEditorWindow() const { return m_editorWnd.get(); }

  // A notification of the component, handed over by the editor window; null is ignored.
  void OnEditorNotify(const SCNotification* notification);

  void ApplyProperties();
  void RefreshLineNumberMargin();
  void AutoIndent(int ch);

 private:
  friend class SourceCodeEditTestApi;

  enum LineKind { kLineNone = 0, kLineBlockStart = 1, kLineBlockEnd = 2, kLineKeywordStart = 3 };

  sptr_t CallDirect(unsigned int message, uptr_t wParam, sptr_t lParam);
  void LimitInsertion(const SCNotification& notification);
  void HideEditor();

  // Property reads for the configuration.
  int IntProperty(const char* key, int defaultValue) const;
  COLORREF ColourProperty(const char* key, COLORREF defaultValue) const;
  std::string ForCodeType(const std::string& key) const;
  std::string Expanded(const std::string& key) const;
  void ApplySubstyles();
  void ApplyViewSettings();
  void ApplyCaretPolicies();
  void ApplySelectionColours();
  void ApplyIndentSettings();
  void ApplyWordSets();
  void ApplyStyles();
  void ApplyStyleRange(const std::string& language);
  void ApplyStyleDefinition(int style, const StyleSpec& spec);

  int ComputeBlockIndent(sptr_t line);
  LineKind ClassifyLine(DocumentReader& reader, sptr_t line);
  std::vector<std::string> CollectStyledParts(DocumentReader& reader, sptr_t line,
                                              const StyledWordSet& set);
  void SetLineIndent(sptr_t line, int indent);
  bool OnlyBlanksBetween(sptr_t start, sptr_t end);
  void AutoIndentPythonLineEnd(int ch, sptr_t selectionStart, sptr_t line, int indentSize);

  std::unique_ptr<CSourceCodeEditWnd> m_editorWnd;
  CSourceCodeEditMgr* m_manager = nullptr;
  PropSetFile m_properties;
  SciFnDirect m_directFunction = nullptr;
  sptr_t m_directPointer = 0;
  int m_maxLength = 0;
  std::string m_codeType;
  std::string m_language;
  uint8_t m_wrapMode = 1;
  bool m_indentOpening = false;
  bool m_indentClosing = false;
  int m_statementLookback = 10;
  StyledWordSet m_statementIndent;
  StyledWordSet m_statementEnd;
  StyledWordSet m_blockStart;
  StyledWordSet m_blockEnd;
  std::vector<uint8_t> m_substyleBases;
  bool m_truncated = false;
  // A "readonly" attribute given before the editor existed, applied once it does.
  bool m_readOnlyAttribute = false;
};
