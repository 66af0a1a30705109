#pragma once
// A script of the simulated backend, one step per line, read whole before anything runs:
//
//   app.AppRequest 4 -1              a SimScript operation with its arguments
//   app.ItemListUpdated 0 0 {texts[0]="Weekly" values[1]=3} {lastText="x"}
//   wait 1500                        lets the message loop run on the clock for 1500 ms
//   snapshot after-request           pictures of the visible windows, named after-request
//   snapshot docked "CLASS"          a picture of the shown window of that class alone
//   press "CLASS" 13                 the user presses a key in the shown window of a class
//   chord "CLASS" 17 86              the user presses a key (86) while holding another (17)
//   type "CLASS" "Ship it"           the user types the text (one WM_CHAR per UTF-16 unit)
//                                    into the focused control of that window
//   select "CLASS" "CONTROL" 5 9     the user drags over a rich edit: its selection from 5
//                                    to 9, the caret at 9
//   click "CLASS" "CONTROL"          the user puts the pointer on a control and clicks it
//   hover "CLASS" "CONTROL"          the user puts the pointer on a control and leaves it there
//   hoveritem "CLASS" "LIST" "TEXT"  the user rests the pointer on the middle of the first shown
//                                    row of the list whose text holds TEXT
//   rclickitem "CLASS" "LIST" "TEXT" the user right-clicks the middle of that row (its menu)
//   clicktext "CLASS" "Reply"        the user clicks the first shown button whose text reads so
//   link "CLASS" "CONTROL" 0         the user clicks a label's link of that index (from 0)
//   clicklink "CLASS" "@Rui"         the user clicks the first shown link in the window's
//                                    message rows whose text begins so
//   hoverin "CLASS" "LIST" "TEXT" "CONTROL" 0
//                                    the pointer onto the first shown row of the list whose
//                                    text holds TEXT, then onto the shown control of that name
//                                    of that index (from 0) in the row; clickin then clicks it
//   maximize "CLASS"                 the user maximises the shown window of a class; restore
//                                    "CLASS" gives it back its former size
//
// Numbers are decimal or 0x hex and may be negative; texts are quoted ("\"" and "\\" escape
// a quote and a backslash, "\n" is a line break) and UTF-8 in the file; a record is a group
// of field=value in braces, and the fields of a last record may stand without them. "#"
// starts a comment; blank lines are skipped. A line that does not read is refused with its
// number and the reason, and then no step of the file runs.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class SimScript;

// One step of a script: a call of the backend, a wait, a snapshot, or the user pressing a key,
// typing, selecting or clicking in a window.
struct ScriptStep {
  enum class Kind {
    kCall,
    kWait,
    kSnapshot,
    kPress,
    kChord,
    kType,
    kSelect,
    kClick,
    kClickItem,
    kClickText,
    kLink,
    kDrop,
    kRightClick,
    kWindowState,
    kTray,
    kMenu,
    kHover,
    kEmoji,
    kHoverItem,
    kClickLink,
    kRightClickItem,
    kHoverIn,
    kClickIn,
    kChooseFile
  };
  Kind kind = Kind::kCall;
  int line = 0;                       // where the file wrote it, from 1
  std::string text;                   // the line without its comment, for the account of a run
  std::string name;                   // the command of a call, the picture's name of a snapshot
  unsigned waitMs = 0;                // of a wait
  std::u16string windowClass;         // of a key press or a window's picture: its class
  unsigned key = 0;                   // of a key press: the virtual-key code
  unsigned modifier = 0;              // of a chord: the virtual-key code of the key held
  std::u16string typed;               // of typing: the text
  std::u16string control;             // of a selection or a click: the control's name (a list's)
  std::u16string itemText;            // of an item's click: a label text the item holds;
                                      // of a text's click: the button's text; of an item's
                                      // hover: a part of the item's text; of a link's
                                      // click in the message rows: the link's text
  int linkIndex = 0;                  // of a link's click: the link's index in its label
  std::vector<std::u16string> files;  // of a drop: plain names of files in sim/data/files
  long selStart = 0;                  // of a selection: where it starts and ends
  long selEnd = 0;
  unsigned trayCommand = 0;              // of a tray pick: the menu command
  unsigned menuCommand = 0;              // of a pick in a draw menu (0 with menuClose)
  bool menuClose = false;                // the draw menu is closed without a pick
  bool maximize = false;                 // of a window's state: maximise (else restore)
  std::u16string rowControl;             // of a control in a row: its name
  int controlIndex = 0;                  // of a control in a row: which of its shown namesakes
  std::function<void(SimScript&)> call;  // of a call, with its arguments bound
};

// What a run does for the steps that are not calls of the backend.
struct ScriptHooks {
  // Lets the message loop run for `ms` on the clock; false stops the run (the module quit).
  std::function<bool(unsigned ms)> wait;
  std::function<void(const std::string& name)> snapshot;
  // A picture of the first shown window of the class alone, as the user sees it when nothing
  // covers it.
  std::function<void(const std::string& name, const std::u16string& windowClass)> windowSnapshot;
  // The user presses and releases the key in the first shown window of the class.
  std::function<void(const std::u16string& windowClass, unsigned key)> press;
  // The user holds the modifier key down, presses and releases the key, and lets the
  // modifier go, in the first shown window of the class.
  std::function<void(const std::u16string& windowClass, unsigned modifier, unsigned key)> chord;
  // The user types, selects in a rich edit, or clicks a control, in the first shown window
  // of the class.
  std::function<void(const std::u16string& windowClass, const std::u16string& text)> type;
  std::function<void(const std::u16string& windowClass, const std::u16string& control, long start,
                     long end)>
      select;
  std::function<void(const std::u16string& windowClass, const std::u16string& control)> click;
  // hover "<window class>" "<control>": the pointer moves onto the first shown control of
  // that name and stays there.
  std::function<void(const std::u16string& windowClass, const std::u16string& control)> hover;
  // emoji: the host prints the module's emoji catalogue.
  std::function<void()> emoji;
  // rclick "<window class>" "<control>": the right button pressed and let go at the centre of
  // the last shown control of that name, then the window's context-menu message.
  std::function<void(const std::u16string& windowClass, const std::u16string& control)> rclick;
  // maximize "<window class>" / restore "<window class>": the user maximises the first shown
  // window of the class on its screen, or gives it back its former size.
  std::function<void(const std::u16string& windowClass, bool maximize)> windowState;
  // The user clicks the first visible item of the named list that holds a label with the
  // text, in the first shown window of the class.
  std::function<void(const std::u16string& windowClass, const std::u16string& list,
                     const std::u16string& text)>
      clickItem;
  // hoveritem "<window class>" "<list>" "<text>": the pointer moves onto the middle of the first
  // shown item of the named list that holds a text containing the text (the items clickItem
  // looks through), and stays there.
  std::function<void(const std::u16string& windowClass, const std::u16string& list,
                     const std::u16string& text)>
      hoverItem;
  // rclickitem "<window class>" "<list>" "<text>": the right button at the middle of the row
  // hoveritem finds, then the context-menu message the system sends after it.
  std::function<void(const std::u16string& windowClass, const std::u16string& list,
                     const std::u16string& text)>
      rclickItem;
  // The user clicks the first shown button of the first shown window of the class whose text
  // reads the text.
  std::function<void(const std::u16string& windowClass, const std::u16string& text)> clickText;
  // The user clicks the link of that index in the first shown control of the name, as the
  // label tells of a click on it (its "link" notification).
  std::function<void(const std::u16string& windowClass, const std::u16string& control, int index)>
      link;
  // clicklink "<window class>" "<link text>": the user puts the pointer over the characters
  // of the first shown link in the window's message rows whose text begins with the text,
  // then clicks there.
  std::function<void(const std::u16string& windowClass, const std::u16string& text)> clickLink;
  // The user drags the files (plain names in sim/data/files) from the shell and drops them
  // at the named control's centre, in the first shown window of the class.
  std::function<void(const std::u16string& windowClass, const std::u16string& control,
                     const std::vector<std::u16string>& files)>
      drop;
  // The user right-clicks the client's tray icon and picks the command of the menu shown.
  std::function<void(unsigned command)> tray;
  // The user picks the command in the owner-drawn menu that is up, or (close) closes it.
  std::function<void(unsigned command, bool close)> menu;
  // hoverin / clickin "<window class>" "<list>" "<text>" "<control>" N: the pointer onto the
  // row hoveritem finds, then onto the N-th (from 0) shown control of that name in the row;
  // with `click` the user then clicks it.
  std::function<void(const std::u16string& windowClass, const std::u16string& list,
                     const std::u16string& text, const std::u16string& control, int index,
                     bool click)>
      inItem;
  // choosefile "NAME": the next file dialog picks that file of sim/data/files (a plain
  // name), staged as a drop's files are.
  std::function<void(const std::u16string& name)> chooseFile;
  // Told of each step just before it runs.
  std::function<void(const ScriptStep& step)> before;
};

class ScriptFile {
 public:
  // The longest wait one step may ask for, and the largest file read.
  static constexpr unsigned kMaxWaitMs = 3600 * 1000;
  static constexpr size_t kMaxFileBytes = 1 << 20;

  // Reads a whole script; false with "line N: reason" (and nothing kept) when a line does
  // not read.
  bool Parse(std::string_view text, std::string* error);
  // Reads the file at a native path; the error names the file.
  bool Load(const std::string& path, std::string* error);

  const std::vector<ScriptStep>& Steps() const { return steps_; }

  // Runs the steps in order; answers how many ran (fewer when a wait stopped the run).
  size_t Run(SimScript& script, const ScriptHooks& hooks) const;

  // The commands a script may call, in the table's order.
  static std::vector<std::string> CommandNames();

 private:
  std::vector<ScriptStep> steps_;
};

}  // namespace sim
