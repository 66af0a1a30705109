// The messages an editor answers. Setters of the view are kept as state and change
// nothing else; the text, styles, lines, target and selection behave as documented.
#include <algorithm>
#include <cstring>

#include "CodeEditor.h"

namespace {

// A message listed here is handled in Message before its switch: its values are stored and nothing
// else happens. A setter that must also change behaviour therefore can't be listed, which is why
// SCI_SETTABWIDTH, which alters tabWidth_, has a case of its own.
bool IsRecordedViewSetting(unsigned int message) {
  switch (message) {
    case SCI_SETSELFORE:
    case SCI_SETSELBACK:
    case SCI_SETCARETFORE:
    case SCI_SETCARETPERIOD:
    case SCI_SETWHITESPACEFORE:
    case SCI_SETWHITESPACEBACK:
    case SCI_SETCARETLINEVISIBLE:
    case SCI_SETCARETLINEBACK:
    case SCI_SETHSCROLLBAR:
    case SCI_SETINDENTATIONGUIDES:
    case SCI_SETMARGINLEFT:
    case SCI_SETMARGINRIGHT:
    case SCI_SETCARETWIDTH:
    case SCI_SETFOLDFLAGS:
    case SCI_SETMARGINWIDTHN:
    case SCI_SETMOUSEDWELLTIME:
    case SCI_SETWRAPMODE:
    case SCI_SETSCROLLWIDTH:
    case SCI_SETENDATLASTLINE:
    case SCI_SETEDGECOLUMN:
    case SCI_SETEDGEMODE:
    case SCI_SETEDGECOLOUR:
    case SCI_SETXCARETPOLICY:
    case SCI_SETYCARETPOLICY:
    case SCI_SETCARETSTICKY:
    case SCI_SETCARETLINEBACKALPHA:
    case SCI_SETSELALPHA:
    case SCI_SETSCROLLWIDTHTRACKING:
    case SCI_SETMULTIPLESELECTION:
    case SCI_SETADDITIONALSELECTIONTYPING:
    case SCI_SETADDITIONALCARETSBLINK:
    case SCI_SETVIRTUALSPACEOPTIONS:
    case SCI_SETFONTQUALITY:
    case SCI_SETMULTIPASTE:
    case SCI_SETTECHNOLOGY:
    case SCI_SETMOUSESELECTIONRECTANGULARSWITCH:
    case SCI_SETBUFFEREDDRAW:
    case SCI_CALLTIPUSESTYLE: return true;
  }
  return false;
}

// Attributes whose value is a plain number and can be stored as it comes. SCI_STYLESETFONT is left
// out because its lParam points to text, which StyleMessage has to copy.
bool IsStyleSetting(unsigned int message) {
  switch (message) {
    case SCI_STYLESETFORE:
    case SCI_STYLESETBACK:
    case SCI_STYLESETBOLD:
    case SCI_STYLESETITALIC:
    case SCI_STYLESETSIZE:
    case SCI_STYLESETEOLFILLED:
    case SCI_STYLESETUNDERLINE:
    case SCI_STYLESETCASE:
    case SCI_STYLESETSIZEFRACTIONAL:
    case SCI_STYLESETWEIGHT:
    case SCI_STYLESETCHARACTERSET:
    case SCI_STYLESETVISIBLE:
    case SCI_STYLESETCHANGEABLE: return true;
  }
  return false;
}

}  // namespace

// The two messages that act on stored styles as a whole return early, so only calls for a single
// style number reach the counter and the stores below.
sptr_t CodeEditor::StyleMessage(unsigned int message, uptr_t wParam, sptr_t lParam) {
  if (message == SCI_STYLECLEARALL) {
    // Every style takes the default style's settings.
    std::vector<std::pair<std::pair<unsigned int, uptr_t>, sptr_t>> defaults;
    // Copied out first because the last loop inserts into indexed_, and walking a map while adding
    // to it would visit the new entries too.
    for (const auto& [key, value] : indexed_)
      if (IsStyleSetting(key.first) && key.second == STYLE_DEFAULT)
        defaults.push_back({key, value});
    // An attribute that the default style lacks has to disappear from the others as well: without
    // this pass, bold set on style 5 would survive when the default never had a bold setting.
    // erase gives the next iterator, so the loop has no step of its own.
    for (auto it = indexed_.begin(); it != indexed_.end();)
      it = IsStyleSetting(it->first.first) && it->first.second != STYLE_DEFAULT ? indexed_.erase(it)
                                                                                : std::next(it);
    // Two attributes set on the default style become two entries for each style from 0 to
    // STYLE_MAX, the default included.
    for (const auto& [key, value] : defaults)
      for (uptr_t style = 0; style <= STYLE_MAX; ++style) indexed_[{key.first, style}] = value;
    return 0;
  }
  if (message == SCI_STYLERESETDEFAULT) {
    // Only the default style's entries go; the other styles keep theirs until SCI_STYLECLEARALL.
    for (auto it = indexed_.begin(); it != indexed_.end();)
      it = IsStyleSetting(it->first.first) && it->first.second == STYLE_DEFAULT ? indexed_.erase(it)
                                                                                : std::next(it);
    // The font name lives in properties_, so the loop over indexed_ can't reach it.
    properties_.erase("style.font." + std::to_string(STYLE_DEFAULT));
    return 0;
  }
  // Counted before the range check, so that a call for STYLE_MAX + 1 shows in the count although
  // nothing is stored for it.
  ++styleCalls_[{message, wParam}];
  // wParam is unsigned, so a negative style number arrives as a huge one and is turned away here
  // too.
  if (wParam > STYLE_MAX) return 0;
  if (message == SCI_STYLESETFONT) {
    properties_["style.font." + std::to_string(wParam)] =
        lParam ? reinterpret_cast<const char*>(lParam) : "";
    // Records 0 in place of the caller's pointer, which may be dead by the time the setting is
    // read; the name itself was copied above.
    last_[message] = {wParam, 0};
    return 0;
  }
  indexed_[{message, wParam}] = lParam;
  last_[message] = {wParam, lParam};
  return 0;
}

// Order matters: an armed failure comes before everything that could change state, then styles,
// then recorded settings, then the switch. Positions and lines arrive in the unsigned wParam and
// are cast to sptr_t where a negative value has a meaning.
sptr_t CodeEditor::Message(unsigned int message, uptr_t wParam, sptr_t lParam) {
  // Any message may change what shows (by the window or the direct function): the window
  // paints anew on its next turn.
  if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
  // Works once: a match disarms it, while other messages pass through and leave it armed. Zero
  // means nothing is armed, so message number 0 can't be made to fail. The status stays for
  // SCI_GETSTATUS to read.
  if (failMessage_ != 0 && message == failMessage_) {
    failMessage_ = 0;
    status_ = failStatus_;
    return 0;
  }
  char* out = reinterpret_cast<char*>(lParam);
  const char* in = reinterpret_cast<const char*>(lParam);
  if (IsStyleSetting(message) || message == SCI_STYLESETFONT || message == SCI_STYLECLEARALL ||
      message == SCI_STYLERESETDEFAULT)
    return StyleMessage(message, wParam, lParam);
  if (IsRecordedViewSetting(message) || message == SCI_SETWORDCHARS) {
    // Here lParam points to text, so the characters are copied and the pointer is zeroed before
    // the generic recording below could keep it.
    if (message == SCI_SETWORDCHARS) {
      properties_["word.chars"] = in ? in : "";
      lParam = 0;
    }
    // Both records are needed. A margin width is found by its index in wParam, but a wrap mode is
    // itself the wParam: setting mode 1 and then 0 leaves two entries in indexed_, and only last_
    // tells that 0 is current.
    indexed_[{message, wParam}] = lParam;
    last_[message] = {wParam, lParam};
    return 0;
  }
  switch (message) {
    case SCI_GETDIRECTFUNCTION: return 0;  // answered by the window
    case SCI_GETDIRECTPOINTER: return reinterpret_cast<sptr_t>(this);
    case SCI_GETSTATUS: return status_;
    case SCI_SETSTATUS: status_ = static_cast<int>(wParam); return 0;
    // Counts bytes, not characters: a two-byte UTF-8 letter adds 2.
    case SCI_GETLENGTH:
    case SCI_GETTEXTLENGTH: return static_cast<sptr_t>(text_.size());
    case SCI_GETTEXT: {
      // wParam is the buffer's size including the terminator.
      if (!out) return static_cast<sptr_t>(text_.size());
      // Such a buffer has no room even for the terminator, and wParam - 1 below would wrap round
      // to a huge size.
      if (wParam == 0) return 0;
      // A buffer of 5 with a text of 10 bytes gets 4 bytes and the zero.
      size_t n = std::min(text_.size(), static_cast<size_t>(wParam) - 1);
      return CopyOut(text_.substr(0, n), out);
    }
    case SCI_SETTEXT: {
      // Tested before the old text is deleted, so a refused call leaves it whole.
      if (readOnly_ || !in) return 0;
      Delete(0, text_.size());
      caret_ = anchor_ = 0;
      Insert(0, in);
      // Puts the caret and anchor at the start, wherever the insertion left them.
      caret_ = anchor_ = 0;
      return 0;
    }
    case SCI_CLEARALL:
      Delete(0, text_.size());
      caret_ = anchor_ = 0;
      return 0;
    case SCI_ADDTEXT: {
      if (!in || lParam == 0) return 0;
      size_t at = caret_;
      size_t before = text_.size();
      // The growth of the text is measured instead of using wParam, since the parent may change
      // the insertion through SCI_CHANGEINSERTION. With the caret at 10 and 3 bytes given but 5
      // inserted, the caret lands on 15.
      if (Insert(at, std::string(in, static_cast<size_t>(wParam))))
        caret_ = anchor_ = at + (text_.size() - before);
      return 0;
    }
    case SCI_INSERTTEXT: {
      if (!in) return 0;
      // A negative position stands for the caret.
      size_t at = static_cast<sptr_t>(wParam) < 0 ? caret_ : Clamp(static_cast<sptr_t>(wParam));
      Insert(at, in);
      return 0;
    }
    case SCI_REPLACESEL: ReplaceSelection(in ? in : ""); return 0;
    case SCI_CHANGEINSERTION:
      // Only while the parent is asked about an insertion.
      // The text given may be the pending insertion's own bytes: copied before replacing.
      if (pendingInsertion_ && in)
        *pendingInsertion_ = std::string(in, static_cast<size_t>(std::max<sptr_t>(0, wParam)));
      return 0;
    case SCI_GETCHARAT: {
      size_t at = static_cast<size_t>(wParam);
      // The byte is returned signed: 0xC3 comes back as -61, not 195. Positions outside the text,
      // negative ones included, give 0.
      return at < text_.size() ? static_cast<sptr_t>(static_cast<signed char>(text_[at])) : 0;
    }
    case SCI_GETSTYLEAT: {
      size_t at = static_cast<size_t>(wParam);
      return at < styles_.size() ? styles_[at] : 0;
    }
    case SCI_STARTSTYLING: styleAt_ = Clamp(static_cast<sptr_t>(wParam)); return 0;
    // Continues from where SCI_STARTSTYLING or the previous call stopped. Starting at 5, lengths 3
    // and 4 style bytes 5 to 7 and 8 to 11, and the next call begins at 12. The end is bounded by
    // the text's size, so styles_ must hold one entry per text byte.
    case SCI_SETSTYLING: {
      size_t end =
          std::min(text_.size(), styleAt_ + static_cast<size_t>(std::max<uptr_t>(0, wParam)));
      std::fill(styles_.begin() + static_cast<std::ptrdiff_t>(styleAt_),
                styles_.begin() + static_cast<std::ptrdiff_t>(end), static_cast<uint8_t>(lParam));
      styleAt_ = end;
      return 0;
    }
    case SCI_SETSAVEPOINT:
      // Set before the notification, so a handler that asks SCI_GETMODIFY already gets 0.
      savePoint_ = true;
      NotifySavePoint(true);
      return 0;
    case SCI_GETMODIFY: return savePoint_ ? 0 : 1;
    case SCI_SETREADONLY: readOnly_ = wParam != 0; return 0;
    case SCI_GETREADONLY: return readOnly_ ? 1 : 0;
    case SCI_GETCODEPAGE: return codePage_;
    case SCI_SETCODEPAGE: codePage_ = static_cast<int>(wParam); return 0;
    case SCI_GETEOLMODE: return eolMode_;
    // Stores the mode only; line ends already in the text stay as they are.
    case SCI_SETEOLMODE: eolMode_ = static_cast<int>(wParam); return 0;
    case SCI_GETLINECOUNT: return static_cast<sptr_t>(lineStarts_.size());
    case SCI_LINEFROMPOSITION: return LineFromPosition(Clamp(static_cast<sptr_t>(wParam)));
    case SCI_POSITIONFROMLINE: {
      auto line = static_cast<sptr_t>(wParam);
      // A negative line means the caret's line. With three lines, 0 to 2 are valid and 3 gives -1.
      if (line < 0) return LineStart(LineFromPosition(caret_));
      return static_cast<size_t>(line) < lineStarts_.size() ? static_cast<sptr_t>(LineStart(line))
                                                            : -1;
    }
    case SCI_GETLINEENDPOSITION:
      return static_cast<sptr_t>(LineEnd(std::min<sptr_t>(
          static_cast<sptr_t>(wParam), static_cast<sptr_t>(lineStarts_.size()) - 1)));
    case SCI_LINELENGTH: {
      auto line = static_cast<sptr_t>(wParam);
      if (line < 0 || static_cast<size_t>(line) >= lineStarts_.size()) return 0;
      // Includes the end of line: "ab" with CR LF counts 4. For the last line this relies on
      // LineStart answering the text's end for the line after it.
      return static_cast<sptr_t>(LineStart(line + 1) - LineStart(line));
    }
    case SCI_GETLINE: {
      auto line = static_cast<sptr_t>(wParam);
      if (line < 0 || static_cast<size_t>(line) >= lineStarts_.size()) return 0;
      size_t start = LineStart(line);
      std::string bytes = text_.substr(start, LineStart(line + 1) - start);
      // A call without a buffer gets just the size, so the caller can allocate first.
      if (out) std::memcpy(out, bytes.data(), bytes.size());  // not terminated
      return static_cast<sptr_t>(bytes.size());
    }
    case SCI_POSITIONAFTER: return PositionAfter(static_cast<sptr_t>(wParam));
    case SCI_POSITIONBEFORE: return PositionBefore(static_cast<sptr_t>(wParam));
    case SCI_GETCURRENTPOS: return static_cast<sptr_t>(caret_);
    case SCI_GETANCHOR: return static_cast<sptr_t>(anchor_);
    case SCI_SETCURRENTPOS: caret_ = Clamp(static_cast<sptr_t>(wParam)); return 0;
    case SCI_SETANCHOR: anchor_ = Clamp(static_cast<sptr_t>(wParam)); return 0;
    case SCI_GOTOPOS: caret_ = anchor_ = Clamp(static_cast<sptr_t>(wParam)); return 0;
    // The caret may stand before the anchor, so the smaller of the two is the start.
    case SCI_GETSELECTIONSTART: return static_cast<sptr_t>(std::min(caret_, anchor_));
    case SCI_GETSELECTIONEND: return static_cast<sptr_t>(std::max(caret_, anchor_));
    case SCI_SETSELECTIONSTART: anchor_ = Clamp(static_cast<sptr_t>(wParam)); return 0;
    case SCI_SETSELECTIONEND: caret_ = Clamp(static_cast<sptr_t>(wParam)); return 0;
    case SCI_SETSEL:
      anchor_ = Clamp(static_cast<sptr_t>(wParam));
      // A negative end means the end of the text: 0 and -1 select everything.
      caret_ = lParam < 0 ? text_.size() : Clamp(lParam);
      return 0;
    case SCI_GETSELTEXT: {
      size_t start = std::min(caret_, anchor_);
      return CopyOut(text_.substr(start, std::max(caret_, anchor_) - start), out);
    }
    case SCI_SETTARGETSTART: targetStart_ = Clamp(static_cast<sptr_t>(wParam)); return 0;
    case SCI_GETTARGETSTART: return static_cast<sptr_t>(targetStart_);
    case SCI_SETTARGETEND: targetEnd_ = Clamp(static_cast<sptr_t>(wParam)); return 0;
    case SCI_GETTARGETEND: return static_cast<sptr_t>(targetEnd_);
    case SCI_SETTARGETRANGE:
      targetStart_ = Clamp(static_cast<sptr_t>(wParam));
      targetEnd_ = Clamp(lParam);
      return 0;
    case SCI_GETTARGETTEXT:
    case SCI_TARGETASUTF8: {
      // Exactly the target's bytes: the caller's buffer may have no room for a zero.
      size_t start = std::min(targetStart_, targetEnd_);
      return CopyBytes(text_.substr(start, std::max(targetStart_, targetEnd_) - start), out);
    }
    case SCI_REPLACETARGET: {
      if (readOnly_ || !in) return -1;
      // Copied before the deletion, because the caller's pointer may lead into text_ itself, as
      // SCI_GETCHARACTERPOINTER hands it out. A negative length means the text ends at its zero.
      std::string bytes = static_cast<sptr_t>(wParam) < 0
                              ? std::string(in)
                              : std::string(in, static_cast<size_t>(wParam));
      size_t start = std::min(targetStart_, targetEnd_);
      Delete(start, std::max(targetStart_, targetEnd_) - start);
      // Taken after the deletion, so the difference below is the inserted length alone. Replacing
      // target 4 to 7 with 5 bytes leaves the target at 4 to 9 and returns 5; if nothing was
      // inserted, it is empty at 4 and 0 is returned.
      size_t before = text_.size();
      Insert(start, bytes);
      targetStart_ = start;
      targetEnd_ = start + (text_.size() - before);
      return static_cast<sptr_t>(targetEnd_ - start);
    }
    case SCI_GETTABWIDTH: return tabWidth_;
    case SCI_SETTABWIDTH:
      // A width of zero or less leaves the one in use, though the value asked for is still
      // recorded on the next line.
      if (static_cast<int>(wParam) > 0) tabWidth_ = static_cast<int>(wParam);
      indexed_[{message, 0}] = static_cast<sptr_t>(wParam);
      return 0;
    // An indent of 0 means "as wide as a tab": with a tab width of 4 the answer is 4.
    case SCI_GETINDENT: return indent_ > 0 ? indent_ : tabWidth_;
    case SCI_SETINDENT: indent_ = std::max(0, static_cast<int>(wParam)); return 0;
    case SCI_GETUSETABS: return useTabs_ ? 1 : 0;
    case SCI_SETUSETABS: useTabs_ = wParam != 0; return 0;
    case SCI_GETLINEINDENTATION: return LineIndentation(static_cast<sptr_t>(wParam));
    case SCI_SETLINEINDENTATION:
      SetLineIndentation(static_cast<sptr_t>(wParam), static_cast<int>(lParam));
      return 0;
    case SCI_GETLINEINDENTPOSITION: {
      size_t at = LineStart(static_cast<sptr_t>(wParam));
      while (at < text_.size() && (text_[at] == ' ' || text_[at] == '\t')) ++at;
      return static_cast<sptr_t>(at);
    }
    case SCI_GETMARGINWIDTHN: {
      sptr_t width = 0;
      // When no width was ever set for this margin, the 0 above is the answer.
      RecordedSetting(SCI_SETMARGINWIDTHN, wParam, &width);
      return width;
    }
    case SCI_GETWRAPMODE: {
      sptr_t mode = 0;
      uptr_t w = 0;
      // The mode was passed in wParam, so that half of the record is returned.
      if (LastSetting(SCI_SETWRAPMODE, &w, &mode)) return static_cast<sptr_t>(w);
      return SC_WRAP_NONE;
    }
    case SCI_SETMODEVENTMASK: modEventMask_ = static_cast<int>(wParam); return 0;
    case SCI_GETMODEVENTMASK: return modEventMask_;
    case SCI_TEXTWIDTH: return TextWidth(static_cast<int>(wParam), in);
    case SCI_SETMAGNIFICATION: SetMagnification(static_cast<int>(wParam)); return 0;
    case SCI_GETMAGNIFICATION: return magnification_;
    case SCI_MAGNIFYIN: MagnifyBy(1); return 0;
    case SCI_MAGNIFYOUT: MagnifyBy(-1); return 0;
    case SCI_ANNOTATIONCLEARALL: return 0;
    case SCI_CLEAR: ReplaceSelection(std::string()); return 0;
    case SCI_CUT:
      // The text goes only once it is on the clipboard.
      if (!readOnly_ && CopySelection()) ReplaceSelection(std::string());
      return 0;
    case SCI_PASTE: Paste(); return 0;
    case SCI_COPY: CopySelection(); return 0;
    // ---- lexer
    case SCI_SETLEXER:
      lexer_ = static_cast<int>(wParam);
      // Keeps SCI_GETLEXERLANGUAGE in step with the number; a lexer other than these two gets an
      // empty name.
      lexerLanguage_ = lexer_ == SCLEX_NULL ? "null" : lexer_ == SCLEX_CONTAINER ? "container" : "";
      return 0;
    case SCI_SETLEXERLANGUAGE: {
      lexerLanguage_ = in ? in : "";
      // A name that isn't listed falls to SCLEX_CPP, but is kept as given: "lua" reads back as
      // "lua" while SCI_GETLEXER says SCLEX_CPP.
      lexer_ = lexerLanguage_ == "null" || lexerLanguage_.empty() ? SCLEX_NULL
               : lexerLanguage_ == "container"                    ? SCLEX_CONTAINER
               : lexerLanguage_ == "python"                       ? SCLEX_PYTHON
                                                                  : SCLEX_CPP;
      return 0;
    }
    case SCI_GETLEXER: return lexer_;
    case SCI_GETLEXERLANGUAGE: return CopyOut(lexerLanguage_, out);
    case SCI_SETKEYWORDS: lexerWords_.SetKeywords(static_cast<int>(wParam), in ? in : ""); return 0;
    case SCI_SETPROPERTY: {
      // Both parameters are text pointers here. The "lexer." prefix keeps these keys apart from
      // the font names and word characters in the same map.
      const char* key = reinterpret_cast<const char*>(wParam);
      if (key) properties_[std::string("lexer.") + key] = in ? in : "";
      return 0;
    }
    case SCI_SETIDENTIFIERS: return 0;
    case SCI_COLOURISE: {
      size_t start = Clamp(static_cast<sptr_t>(wParam));
      // A negative end colours to the end of the text; an empty or reversed range does nothing.
      size_t end = lParam < 0 ? text_.size() : Clamp(lParam);
      if (start < end) ColouriseLines(start, end);
      return 0;
    }
    // The lexer has no substyles: no bases, none allocated, every style its own primary.
    case SCI_GETSUBSTYLEBASES: return CopyOut(std::string(), out);
    case SCI_ALLOCATESUBSTYLES: return -1;
    case SCI_FREESUBSTYLES: return 0;
    case SCI_GETSUBSTYLESSTART:
    case SCI_GETSUBSTYLESLENGTH:
    case SCI_DISTANCETOSECONDARYSTYLES: return 0;
    case SCI_GETSTYLEFROMSUBSTYLE:
    case SCI_GETPRIMARYSTYLEFROMSTYLE: return static_cast<sptr_t>(wParam);
    // Documents and loaders are not shared with anyone.
    case SCI_GETDOCPOINTER:
    case SCI_CREATEDOCUMENT:
    case SCI_CREATELOADER:
    case SCI_PRIVATELEXERCALL: return 0;
    // Points at the editor's own bytes, not a copy: an edit may move them, so the pointer has to
    // be fetched again after a change.
    case SCI_GETCHARACTERPOINTER: return reinterpret_cast<sptr_t>(text_.c_str());
  }
  // Messages with no case above are accepted quietly, and the status isn't touched.
  return 0;
}
