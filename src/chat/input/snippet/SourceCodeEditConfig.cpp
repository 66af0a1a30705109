// The code editor configured from its property set for the current code type, the
// line-number margin, the style records of the exporters, and the automatic indentation
// that runs while the user types.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "chat/input/snippet/EditorText.h"
#include "chat/input/snippet/SnippetText.h"
#include "chat/input/snippet/SourceCodeEdit.h"
#include "duilib/PaintManagerUI.h"

namespace {

constexpr int kLastStyleLookedUp = 256;
// Style numbers are bytes: no lexer has more substyles than that, whatever a file asks.
constexpr int kMaxSubstyles = 256;
// A line count has at most 19 digits; a wider margin setting measures no more than this.
constexpr int kMaxMarginDigits = 32;
// Used when the properties set neither a selection text colour nor a selection background; see
// ApplySelectionColours.
constexpr uptr_t kDefaultSelectionBack = 0xC0C0C0;
// Colours are stored blue-green-red, so this is full red with a little less green and blue, a pale
// pink.
constexpr COLORREF kDefaultEdgeColour = 0xDADAFF;
constexpr int kModEventsFoldChanges = 0x8;
constexpr int kModEventsForEditing = 0x100103;

// Builds the property name of a style: language "cpp" and style 5 give "style.cpp.5". The language
// "*" names the definitions shared by all languages. A very long language name is cut to the
// buffer, not overrun.
std::string StyleKey(const std::string& language, int style) {
  char key[160];
  std::snprintf(key, sizeof(key), "style.%s.%0d", language.c_str(), style);
  return key;
}

// The substyle number counts from 1 within its base style: "cpp", 11 and 2 give "style.cpp.11.2".
// Callers add 1 to their zero-based index.
std::string SubstyleKey(const std::string& language, int style, int substyle) {
  char key[180];
  std::snprintf(key, sizeof(key), "style.%s.%0d.%0d", language.c_str(), style, substyle);
  return key;
}

// Splits at the first blank: "5 if else while" becomes style 5 with the words "if else while", and
// "10 {" becomes style 10 with a single character. A value without a blank leaves the words empty,
// and CollectStyledParts then finds nothing for the set.
StyledWordSet WordSetFrom(const std::string& value) {
  StyledWordSet set;
  set.style = TextToInt(value.c_str());
  const size_t blank = value.find(' ');
  if (blank != std::string::npos) set.words = value.substr(blank + 1);
  return set;
}

// Zero still takes one digit; 1234 is divided three times and gives 4.
int DecimalDigits(sptr_t value) {
  int digits = 1;
  for (; value >= 10; value /= 10) ++digits;
  return digits;
}

// One row of a settings table: the number read under the key, or the default, goes out as the
// first argument of the message.
struct IntSetting {
  const char* key;
  int defaultValue;
  unsigned int message;
};

}  // namespace

// ---- property reads ------------------------------------------------------------------------

int CSourceCodeEdit::IntProperty(const char* key, int defaultValue) const {
  return m_properties.GetNumber(key, defaultValue);
}

COLORREF CSourceCodeEdit::ColourProperty(const char* key, COLORREF defaultValue) const {
  return ColourFromText(m_properties.GetExpanded(key).c_str(), defaultValue);
}

// The code type stands in for a file name in the lookup, which is why the keys handed in here end
// with a dot.
std::string CSourceCodeEdit::ForCodeType(const std::string& key) const {
  return m_properties.GetForFileExpanded(key.c_str(), m_codeType.c_str());
}

std::string CSourceCodeEdit::Expanded(const std::string& key) const {
  return m_properties.GetExpanded(key.c_str());
}

// ---- applying the properties ---------------------------------------------------------------

void CSourceCodeEdit::ApplyProperties() {
  // Without a manager nothing changes, so the language and the word sets keep their earlier
  // values.
  if (!m_manager) return;
  // The language comes first because the substyle and style keys below are built from it. The
  // lexer is also chosen before the keywords, since Scintilla hands keyword lists to the current
  // lexer.
  m_language = ForCodeType("lexer.");
  if (!m_language.empty()) SendString(SCI_SETLEXERLANGUAGE, 0, m_language.c_str());
  else Send(SCI_SETLEXER, SCLEX_NULL);
  // Stored before the reads below, so that a value whose expansion refers to this property sees
  // the new language. Without a language it becomes empty instead of keeping the previous one.
  m_properties.Set("Language", m_language.c_str());

  // Property names count from 1 and Scintilla's lists from 0: "keywords." fills list 0,
  // "keywords2." list 1 and "keywords9." list 8. Empty lists are sent too, which clears words left
  // by the previous code type.
  SendString(SCI_SETKEYWORDS, 0, ForCodeType("keywords.").c_str());
  for (int n = 2; n <= 9; ++n) {
    const std::string words = ForCodeType("keywords" + IntToText(n) + ".");
    SendString(SCI_SETKEYWORDS, static_cast<uptr_t>(n - 1), words.c_str());
  }
  // Must run before ApplyStyles, which walks the bases collected here and asks the editor for the
  // substyle ranges allocated here.
  ApplySubstyles();
  // Just remembered at this point; none of the steps here sends the wrap mode to the editor.
  m_wrapMode = IntProperty("wrap.style", 1) != 0 ? SC_WRAP_WORD : SC_WRAP_NONE;
  ApplyViewSettings();
  ApplyStyles();

  Send(SCI_SETMARGINLEFT, 0, IntProperty("blank.margin.left", 1));
  Send(SCI_SETMARGINRIGHT, 0, IntProperty("blank.margin.right", 1));
  Send(SCI_SETMARGINWIDTHN, 1, 0);
  // Comes after ApplyStyles because the margin is measured in the font of the line-number style.
  RefreshLineNumberMargin();
  Send(SCI_SETBUFFEREDDRAW, IntProperty("buffered.draw", 0) != 0 ? 1 : 0);

  // Back to the standard character classes first, so that word characters of the previous code
  // type do not stay when the new one names none.
  Send(SCI_SETCHARSDEFAULT);
  const std::string wordCharacters = ForCodeType("word.characters.");
  if (!wordCharacters.empty()) SendString(SCI_SETWORDCHARS, 0, wordCharacters.c_str());

  // The value for the code type wins over the general one, and without either the mode is 1. The
  // mode takes effect only if "view.indentation.guides" is not 0; otherwise guides are switched
  // off.
  std::string examine = ForCodeType("view.indentation.examine.");
  if (examine.empty()) examine = m_properties.Get("view.indentation.examine");
  const int guideMode = examine.empty() ? 1 : TextToInt(examine.c_str());
  Send(SCI_SETINDENTATIONGUIDES,
       static_cast<uptr_t>(IntProperty("view.indentation.guides", 0) != 0 ? guideMode : 0));
  Send(SCI_CALLTIPUSESTYLE, STYLE_DEFAULT);

  ApplyWordSets();

  Send(SCI_SETFOLDFLAGS, static_cast<uptr_t>(IntProperty("fold.flags", 0)));
  Send(SCI_SETMODEVENTMASK, kModEventsFoldChanges);
  // The length limit works on the insert checks.
  const sptr_t mask = Send(SCI_GETMODEVENTMASK);
  // Added to the mask just read back, giving 0x10010B, so fold changes are still reported. Setting
  // the editing bits alone would drop them.
  Send(SCI_SETMODEVENTMASK, static_cast<uptr_t>(mask | kModEventsForEditing));

  static constexpr IntSetting kScrollSettings[] = {
      {"horizontal.scroll.width", 2000, SCI_SETSCROLLWIDTH},
      {"horizontal.scroll.width.tracking", 1, SCI_SETSCROLLWIDTHTRACKING},
      {"horizontal.scrollbar", 1, SCI_SETHSCROLLBAR},
      {"end.at.last.line", 1, SCI_SETENDATLASTLINE},
      {"caret.sticky", 0, SCI_SETCARETSTICKY},
  };
  for (const IntSetting& setting : kScrollSettings)
    Send(setting.message, static_cast<uptr_t>(IntProperty(setting.key, setting.defaultValue)));

  ApplyIndentSettings();
  // With UTF-8, positions and lengths in the editor count bytes, not characters.
  Send(SCI_SETCODEPAGE, SC_CP_UTF8);
  Send(SCI_SETTECHNOLOGY, static_cast<uptr_t>(IntProperty("technology", 0)));
}

void CSourceCodeEdit::ApplySubstyles() {
  m_substyleBases.clear();
  // Without the component every send answers 1, which is no list of bases.
  if (!m_directFunction) return;
  // A null buffer makes Scintilla answer just the number of bases; the second call fetches them.
  const sptr_t count = Send(SCI_GETSUBSTYLEBASES, 0, 0);
  if (count > 0 && count <= kMaxSubstyles) {
    // One byte more than the count, for the terminating zero that Scintilla writes after the
    // bases.
    std::string bases(static_cast<size_t>(count) + 1, '\0');
    SendPointer(SCI_GETSUBSTYLEBASES, 0, bases.data());
    m_substyleBases.assign(bases.begin(), bases.begin() + count);
  }
  if (m_substyleBases.empty()) return;
  // Gives back the substyles of an earlier run; otherwise each change of properties would allocate
  // further ones until the lexer had no style numbers left.
  Send(SCI_FREESUBSTYLES);
  for (uint8_t base : m_substyleBases) {
    // For language "cpp" and base 11 the count is read from "substyles.cpp.11". A count of 2
    // allocates two consecutive styles, and their words come from "substylewords.11.1." and
    // "substylewords.11.2." for the code type.
    const std::string key = "substyles." + m_language + "." + IntToText(base);
    int wanted = std::clamp(TextToInt(Expanded(key).c_str()), 0, kMaxSubstyles);
    if (wanted == 0) continue;
    const sptr_t start = Send(SCI_ALLOCATESUBSTYLES, base, wanted);
    // A negative start means that the lexer could not allocate the block, so no words are sent for
    // this base.
    if (start < 0) wanted = 0;
    for (int i = 0; i < wanted; ++i) {
      const std::string words =
          ForCodeType("substylewords." + IntToText(base) + "." + IntToText(i + 1) + ".");
      SendString(SCI_SETIDENTIFIERS, static_cast<uptr_t>(start + i), words.c_str());
    }
  }
}

void CSourceCodeEdit::ApplyViewSettings() {
  Send(SCI_SETCARETFORE, ColourProperty("caret.fore", 0));
  static constexpr IntSetting kSelectionAndCaret[] = {
      {"selection.rectangular.switch.mouse", 0, SCI_SETMOUSESELECTIONRECTANGULARSWITCH},
      {"selection.multiple", 1, SCI_SETMULTIPLESELECTION},
      {"selection.additional.typing", 1, SCI_SETADDITIONALSELECTIONTYPING},
      {"selection.multipaste", 1, SCI_SETMULTIPASTE},
      {"caret.additional.blinks", 1, SCI_SETADDITIONALCARETSBLINK},
      {"virtual.space", 0, SCI_SETVIRTUALSPACEOPTIONS},
      {"dwell.period", 10000000, SCI_SETMOUSEDWELLTIME},
      {"caret.width", 1, SCI_SETCARETWIDTH},
  };
  for (const IntSetting& setting : kSelectionAndCaret)
    Send(setting.message, static_cast<uptr_t>(IntProperty(setting.key, setting.defaultValue)));

  // An empty property turns the caret-line highlight off explicitly, because a highlight set by
  // earlier properties would otherwise remain.
  const std::string caretLine = Expanded("caret.line.back");
  if (!caretLine.empty()) {
    Send(SCI_SETCARETLINEVISIBLE, 1);
    Send(SCI_SETCARETLINEBACK, ColourFromText(caretLine.c_str(), 0));
  } else {
    Send(SCI_SETCARETLINEVISIBLE, 0);
  }
  // 256 is Scintilla's value for no transparency: the line colour is drawn opaque.
  Send(SCI_SETCARETLINEBACKALPHA, static_cast<uptr_t>(IntProperty("caret.line.back.alpha", 256)));
  // Sent only when given, so without the property the editor keeps its current blink rate.
  const std::string caretPeriod = m_properties.Get("caret.period");
  if (!caretPeriod.empty())
    Send(SCI_SETCARETPERIOD, static_cast<uptr_t>(TextToInt(caretPeriod.c_str())));
  ApplyCaretPolicies();

  Send(SCI_SETEDGECOLUMN, static_cast<uptr_t>(IntProperty("edge.column", 0)));
  Send(SCI_SETEDGEMODE, static_cast<uptr_t>(IntProperty("edge.mode", 0)));
  Send(SCI_SETEDGECOLOUR, ColourProperty("edge.colour", kDefaultEdgeColour));
  ApplySelectionColours();
}

void CSourceCodeEdit::ApplyCaretPolicies() {
  // One row for each axis: the message, the four properties that switch policy flags, and the
  // property with the size of the zone that the caret is kept out of.
  struct Policy {
    unsigned int message;
    const char* slop;
    const char* strict;
    const char* even;
    const char* jumps;
    const char* extent;
    int extentDefault;
  };
  static constexpr Policy kPolicies[] = {
      {.message = SCI_SETXCARETPOLICY,
       .slop = "caret.policy.xslop",
       .strict = "caret.policy.xstrict",
       .even = "caret.policy.xeven",
       .jumps = "caret.policy.xjumps",
       .extent = "caret.policy.width",
       .extentDefault = 50},
      {.message = SCI_SETYCARETPOLICY,
       .slop = "caret.policy.yslop",
       .strict = "caret.policy.ystrict",
       .even = "caret.policy.yeven",
       .jumps = "caret.policy.yjumps",
       .extent = "caret.policy.lines",
       .extentDefault = 0},
  };
  for (const Policy& policy : kPolicies) {
    // The bits are Scintilla's caret policy flags. With no properties set, slop and even are on,
    // giving 0x09, with 50 pixels horizontally and 0 lines vertically; switching strict on as well
    // gives 0x0D.
    uptr_t flags = 0;
    if (IntProperty(policy.slop, 1) != 0) flags |= 0x01;
    if (IntProperty(policy.strict, 0) != 0) flags |= 0x04;
    if (IntProperty(policy.even, 1) != 0) flags |= 0x08;
    if (IntProperty(policy.jumps, 0) != 0) flags |= 0x10;
    Send(policy.message, flags, IntProperty(policy.extent, policy.extentDefault));
  }
}

void CSourceCodeEdit::ApplySelectionColours() {
  // The first argument says whether the colour is used at all. With 0 the selected text keeps the
  // colours of its styles.
  const std::string fore = Expanded("selection.fore");
  if (!fore.empty()) Send(SCI_SETSELFORE, 1, ColourFromText(fore.c_str(), 0));
  else Send(SCI_SETSELFORE, 0, 0);
  // Three cases: a given background is used; a text colour alone switches the background off, as
  // that colour already marks the selection; with neither, the grey default keeps the selection
  // visible.
  const std::string back = Expanded("selection.back");
  if (!back.empty()) Send(SCI_SETSELBACK, 1, ColourFromText(back.c_str(), 0));
  else if (!fore.empty()) Send(SCI_SETSELBACK, 0, 0);
  else Send(SCI_SETSELBACK, 1, kDefaultSelectionBack);
  Send(SCI_SETSELALPHA, static_cast<uptr_t>(IntProperty("selection.alpha", 256)));

  const std::string whitespaceFore = Expanded("whitespace.fore");
  if (!whitespaceFore.empty())
    Send(SCI_SETWHITESPACEFORE, 1, ColourFromText(whitespaceFore.c_str(), 0));
  else Send(SCI_SETWHITESPACEFORE, 0, 0);
  const std::string whitespaceBack = Expanded("whitespace.back");
  if (!whitespaceBack.empty())
    Send(SCI_SETWHITESPACEBACK, 1, ColourFromText(whitespaceBack.c_str(), 0));
  else Send(SCI_SETWHITESPACEBACK, 0, 0);
}

// Reads what AutoIndent and its helpers work from. The members are replaced on each run, so
// nothing of the previous code type remains. A look-back of 0 makes ComputeBlockIndent examine
// just the line it is given.
void CSourceCodeEdit::ApplyWordSets() {
  m_indentOpening = IntProperty("indent.opening", 0) != 0;
  m_indentClosing = IntProperty("indent.closing", 0) != 0;
  m_statementLookback = TextToInt(ForCodeType("statement.lookback.").c_str());
  m_statementIndent = WordSetFrom(ForCodeType("statement.indent."));
  m_statementEnd = WordSetFrom(ForCodeType("statement.end."));
  m_blockStart = WordSetFrom(ForCodeType("block.start."));
  m_blockEnd = WordSetFrom(ForCodeType("block.end."));
}

// Values for the code type win over the general ones, whose keys are spelled differently
// ("tab.size." against "tabsize"). With a general tab size of 8 and 4 for the type, the width is
// 4. If neither is set, the tab width stays as it is, while use of tabs and indent size are sent
// in any case.
void CSourceCodeEdit::ApplyIndentSettings() {
  const int useTabs = IntProperty("use.tabs", 1);
  const int tabSize = IntProperty("tabsize", 0);
  const int indentSize = IntProperty("indent.size", 0);
  const std::string typeUseTabs = ForCodeType("use.tabs.");
  Send(SCI_SETUSETABS,
       static_cast<uptr_t>(!typeUseTabs.empty() ? TextToInt(typeUseTabs.c_str()) : useTabs));
  const std::string typeTabSize = ForCodeType("tab.size.");
  if (!typeTabSize.empty())
    Send(SCI_SETTABWIDTH, static_cast<uptr_t>(TextToInt(typeTabSize.c_str())));
  else if (tabSize != 0) Send(SCI_SETTABWIDTH, static_cast<uptr_t>(tabSize));
  const std::string typeIndent = ForCodeType("indent.size.");
  Send(SCI_SETINDENT,
       static_cast<uptr_t>(!typeIndent.empty() ? TextToInt(typeIndent.c_str()) : indentSize));
}

// ---- styles --------------------------------------------------------------------------------

void CSourceCodeEdit::ApplyStyles() {
  // Builds the styles in layers, and the order matters: the default style from "*" and then from
  // the language, a copy of it to the other styles, and then the single definitions, general
  // before language.
  Send(SCI_SETFONTQUALITY, static_cast<uptr_t>(IntProperty("font.quality", 0)));
  Send(SCI_STYLERESETDEFAULT);
  ApplyStyleDefinition(STYLE_DEFAULT, StyleSpec(Expanded(StyleKey("*", STYLE_DEFAULT)).c_str()));
  ApplyStyleDefinition(STYLE_DEFAULT,
                       StyleSpec(Expanded(StyleKey(m_language, STYLE_DEFAULT)).c_str()));
  // Copies the default style over every other style. Called earlier it would spread unfinished
  // defaults; called later it would wipe the definitions applied below.
  Send(SCI_STYLECLEARALL);
  // ApplyStyleDefinition sends just the attributes a definition names, so a language entry that
  // sets a colour keeps, for example, the bold of the general entry.
  ApplyStyleRange("*");
  ApplyStyleRange(m_language);

  const sptr_t distance = Send(SCI_DISTANCETOSECONDARYSTYLES);
  for (uint8_t base : m_substyleBases) {
    const sptr_t start = Send(SCI_GETSUBSTYLESSTART, base);
    const sptr_t length = std::min<sptr_t>(Send(SCI_GETSUBSTYLESLENGTH, base), kMaxSubstyles);
    for (sptr_t i = 0; i < length; ++i) {
      // The inactive copies of the substyles sit `distance` styles further on.
      const int copies = distance != 0 ? 2 : 1;
      for (int copy = 0; copy < copies; ++copy) {
        const sptr_t offset = copy == 0 ? 0 : distance;
        // Say base 11 starts its substyles at 128 and the distance is 64. The first substyle is
        // then style 128, defined by "style.cpp.11.1", and its inactive copy is style 192, defined
        // by "style.cpp.75.1".
        const std::string key =
            SubstyleKey(m_language, static_cast<int>(base + offset), static_cast<int>(i + 1));
        ApplyStyleDefinition(static_cast<int>(start + i + offset),
                             StyleSpec(Expanded(key).c_str()));
      }
    }
  }
}

// The default style is set on its own before the others take its settings.
void CSourceCodeEdit::ApplyStyleRange(const std::string& language) {
  for (int style = 0; style <= kLastStyleLookedUp; ++style) {
    if (style == STYLE_DEFAULT) continue;
    const std::string definition = Expanded(StyleKey(language, style));
    if (!definition.empty()) ApplyStyleDefinition(style, StyleSpec(definition.c_str()));
  }
}

void CSourceCodeEdit::ApplyStyleDefinition(int style, const StyleSpec& spec) {
  const uptr_t s = static_cast<uptr_t>(style);
  // Attributes that the definition does not name are left alone and keep what an earlier layer
  // gave them.
  const int specified = spec.specified;
  if (specified & kStyleSpecItalic) Send(SCI_STYLESETITALIC, s, spec.italic ? 1 : 0);
  if (specified & kStyleSpecWeight) Send(SCI_STYLESETWEIGHT, s, spec.weight);
  if (specified & kStyleSpecFont) SendString(SCI_STYLESETFONT, s, spec.font.c_str());
  if (specified & kStyleSpecFore) Send(SCI_STYLESETFORE, s, ColourFromText(spec.fore.c_str(), 0));
  if (specified & kStyleSpecBack) Send(SCI_STYLESETBACK, s, ColourFromText(spec.back.c_str(), 0));
  if (specified & kStyleSpecSize) {
    // A size from the file may lie near the 32-bit edge; its hundredths end there too.
    const float scaled = spec.fractionalSize * 100.0f;
    // The limits are tested before the cast, because converting a float outside the int range is
    // undefined in C++. The upper test uses 2147483648, which a float holds exactly, while INT_MAX
    // would be rounded up to it.
    const int hundredths = scaled >= 2147483648.0f    ? INT_MAX
                           : scaled <= -2147483648.0f ? INT_MIN
                                                      : static_cast<int>(scaled);
    // Scintilla takes hundredths of a point here: 10.5 is sent as 1050, passed through ToPixel if
    // the control has a manager.
    Send(SCI_STYLESETSIZEFRACTIONAL, s, GetManager() ? ToPixel(hundredths) : hundredths);
  }
  if (specified & kStyleSpecEolFilled) Send(SCI_STYLESETEOLFILLED, s, spec.eolFilled ? 1 : 0);
  if (specified & kStyleSpecUnderlined) Send(SCI_STYLESETUNDERLINE, s, spec.underlined ? 1 : 0);
  if (specified & kStyleSpecCase) Send(SCI_STYLESETCASE, s, spec.caseMode);
  if (specified & kStyleSpecVisible) Send(SCI_STYLESETVISIBLE, s, spec.visible ? 1 : 0);
  if (specified & kStyleSpecChangeable) Send(SCI_STYLESETCHANGEABLE, s, spec.changeable ? 1 : 0);
  // Sent even for an empty definition; 1 is Scintilla's default character set.
  Send(SCI_STYLESETCHARACTERSET, s, 1);
}

// Rebuilds a style from the properties instead of asking the editor, with the same keys that
// ApplyStyles uses. A change to the key scheme must be made in both places.
StyleSpec CSourceCodeEdit::GetStyleDefinition(int style) {
  const std::string base = Expanded(StyleKey("*", style));
  std::string own = Expanded(StyleKey(m_language, style));
  if (!m_substyleBases.empty()) {
    const sptr_t baseStyle = Send(SCI_GETSTYLEFROMSUBSTYLE, static_cast<uptr_t>(style));
    // Scintilla answers the style itself when it is not a substyle, and the plain language key
    // then stands.
    if (baseStyle != style) {
      const sptr_t primary = Send(SCI_GETPRIMARYSTYLEFROMSTYLE, static_cast<uptr_t>(style));
      const sptr_t distance = primary == style ? 0 : Send(SCI_DISTANCETOSECONDARYSTYLES);
      const sptr_t primaryBase = baseStyle - distance;
      const sptr_t start = Send(SCI_GETSUBSTYLESSTART, static_cast<uptr_t>(primaryBase));
      const sptr_t length = Send(SCI_GETSUBSTYLESLENGTH, static_cast<uptr_t>(primaryBase));
      // With base 11, start 128 and distance 64, style 193 is an inactive copy: its base style is
      // 75, its primary base 11 and its index 193 - 128 - 64 = 1. That leads to "style.cpp.75.2",
      // the key under which ApplyStyles set it.
      const sptr_t index = style - start - distance;
      if (index < length) {
        own = m_properties.GetForFileExpanded(
            SubstyleKey(m_language, static_cast<int>(baseStyle), static_cast<int>(index + 1))
                .c_str(),
            "");
      }
    }
  }
  StyleSpec spec(base.c_str());
  // Parsed second, on top of the general definition, so the language's own settings take
  // precedence.
  spec.Parse(own.c_str());
  return spec;
}

// "3" makes room for three digits. "3+" lets the margin grow with the text: 12345 lines need five
// digits, while 20 lines still get three.
void CSourceCodeEdit::RefreshLineNumberMargin() {
  const std::string setting = m_properties.Get("line.margin.width");
  int width = TextToInt(setting.c_str());
  if (width <= 0) width = 1;
  // Capped before the string of nines is built, so a huge setting cannot cause a huge allocation.
  width = std::min(width, kMaxMarginDigits);
  int digits = width;
  if (setting.find('+') != std::string::npos)
    digits = std::max(DecimalDigits(Send(SCI_GETLINECOUNT)), width);
  const std::string nines(static_cast<size_t>(digits), '9');
  // Measures the nines in the line-number style and adds 4 pixels, so the margin has to be
  // refreshed after a change of that style's font.
  const sptr_t pixels = SendString(SCI_TEXTWIDTH, STYLE_LINENUMBER, nines.c_str()) + 4;
  Send(SCI_SETMARGINWIDTHN, 0, pixels);
}
