#pragma once
// Inside the kit (never included by code outside src/kit): forms and controls
// as Qt widgets, the queue that carries calls to the GUI thread, and the
// conversion of the program's single-byte texts.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kit/controls.h"
#include "kit/events.h"

class QTimer;
class QEvent;
class QImage;

namespace kit::detail {

// ---- texts: Windows-1252 <-> Unicode (characters outside 1252 become "?") ----
QString toQt(const std::string& text);
std::string fromQt(const QString& text);
bool sameName(const std::string& a, const std::string& b); // ASCII case-insensitive

// ---- threads ----
// Records the calling thread as the GUI thread and starts the queue's wake-up
// on it. Called once the application object exists (idempotent).
void initialiseOnGuiThread();
bool guiThreadKnown();
// The run loop joins the picture decoding workers as it ends, before the
// application object goes; called before the first prefetch.
void pictureWorkersEndWithRunLoop();
void joinPictureWorkers();
// The recently loaded pictures that no one holds any longer trimmed to the
// newest few, as after a load: called when a window lets a picture go.
void trimLoadedPictures();
// Debug builds stop the program when a widget is touched off the GUI thread.
void checkGuiThread(const char* what);

// Appends a call to the GUI thread's queue (any thread).
void enqueue(std::function<void()> task);
// Runs the queued calls in order (GUI thread). Returns how many ran. With a
// budget (ms), the calls still queued once it is spent run from a later turn
// of the event loop, after its paints and the timers that are due, so that a
// burst of calls from workers leaves the GUI thread free between them;
// without one, until the queue is empty (kit::doEvents, the test driver).
long drainQueue(int budgetMs = 0);
// The budget of the event loop's own drains of the queue.
inline constexpr int kEventLoopDrainMs = 4;
long queuedCalls();

bool isGuiThreadNow();

// Runs the task now on the GUI thread, else queues it.
inline void onGui(std::function<void()> task)
{
    if (isGuiThreadNow())
        task();
    else
        enqueue(std::move(task));
}

// Runs the read on the GUI thread and waits for its answer.
template <class R>
R readOnGui(const std::function<R()>& read)
{
    if (isGuiThreadNow())
        return read();
    std::mutex m;
    std::condition_variable cv;
    std::optional<R> answer;
    enqueue([&] {
        R r = read();
        std::lock_guard lock(m);
        answer.emplace(std::move(r));
        cv.notify_one();
    });
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return answer.has_value(); });
    return std::move(*answer);
}

// ---- forms and controls (GUI thread only) ----
struct Control {
    int id = 0;
    ControlKind kind = ControlKind::Label;
    QPointer<QWidget> widget;
    int layer = 0;
    bool wantVisible = true;
    bool hasTooltip = false;
    std::string tooltip;
    std::string properties;
    int font = 0;             // kit font number set with setFont
    int foreground = -1;      // kit colour numbers set with setColors (-1: never set)
    int background = -1;
    bool ownerDrawn = false;  // painted by the program on event 300
    int customNumber = 0;     // registered custom control number, 0 for none
    bool subclassed = false;  // sends button, enter/leave and wheel events
    bool dragEnabled = false; // drags may start from it
    std::string dragPicture;  // kit picture shown under the pointer while dragging
    bool pressed = false;     // a pointer button went down on it (drag start watch)
    QPoint pressAt;
    int pressItem = -1;
    bool pointerInside = false; // between the pointer's enter and leave
    long long enteredAt = 0;    // when it entered (kit clock, ms)
    long long made = 0;         // the order of the making among all controls (nextMadeNumber)
};

// A layer whose controls are made when it is first needed (layerMadeWhenShown):
// `after` is the making number of the last control made before it was asked for.
struct LaterLayer {
    int layer = 0;
    long long after = 0;
    std::function<void()> build;
};

struct Form {
    std::string name; // as created
    std::string parent;
    std::string properties;
    QPointer<QWidget> window;
    std::map<int, Control> controls;
    std::map<int, QTimer*> timers;
    std::set<int> hiddenLayers;
    bool closing = false;
    bool shown = false;
    int defaultButton = 0;    // clicked by Enter
    int cancelButton = 0;     // clicked by Esc
    bool keptFromEscape = false; // Esc without a cancel button leaves it open (formKeptFromEscape)
    std::vector<int> focusOrder;
    std::vector<LaterLayer> laterLayers; // still to be made, in the order they were asked for
    int tipInitial = 500, tipVisible = 10000, tipReshow = 100; // tooltip delays (ms)
};

std::vector<std::unique_ptr<Form>>& formTable(); // open forms in order of creation
Form* findForm(const std::string& name);
// The window of the named form to own a dialog (the top-level window that holds
// a page or a client area's child); none when the form is not open or closing.
QWidget* ownerWindow(const std::string& ownerForm);
// The names of the forms created, in order, since the test driver last took them.
std::vector<std::string>& createdForms();
// A control of the form; a number the form has no control for while layers
// of it are still to be made (layerMadeWhenShown) makes them first.
Control* findControl(const std::string& form, int id);
Control* findControl(Form& form, int id);
// The number of the next control made (counts up for the whole run).
long long nextMadeNumber();
// Makes the form's layers still to be made: `layer` alone, or every one (-1).
void makeLaterLayers(Form& form, int layer);
bool layerShown(const Form& form, int layer);

// Texts the program drew into a control, for the layout check: a drawing for
// the program (a canvas drawing, an owner-drawn row, item or face) names the
// control it draws for while it lasts, and the surface notes each text it
// shortens with an ellipsis. While the test driver records drawn texts
// (test::recordDrawnTexts), the surface also notes every text it draws with
// its ink, the ground it was drawn on (read from the picture drawn into,
// before the text) and whether its box, the clip or the drawing's edge cut
// it. A clear of the canvas forgets them; the layout check forgets and draws
// again the controls the program paints on demand.
class DrawingFor {
public:
    DrawingFor(const std::string& form, int id);
    ~DrawingFor();
    DrawingFor(const DrawingFor&) = delete;
    DrawingFor& operator=(const DrawingFor&) = delete;

private:
    std::string form_;
    int id_;
};
struct DrawnText {
    std::string text;
    QColor ink, ground; // ground invalid when the drawing's picture could not be read
    bool large = false; // bold of 14 points or more
    bool cut = false;
    bool pastEdge = false; // cut only by the drawing's top or bottom edge (a drawing that scrolls shows it)
    QRect place;        // its box in the drawing (a list row's: from its first column)
    QRect letters;      // the part of its box its letters take, in the same pixels
    bool operator==(const DrawnText&) const = default;
};
void noteElided(const std::string& text);
// Whether a drawn text is to be noted now: recording is on and a drawing on
// the GUI thread names its control.
bool drawnTextsWanted();
// A text drawn again over itself (a shadow drawn first, then the text a
// couple of pixels off) counts once, as drawn last.
void noteDrawnText(DrawnText text);
void forgetElided(const std::string& form, int id); // its drawn texts too
std::vector<std::string> elidedTexts(const std::string& form, int id);
std::vector<DrawnText> drawnTexts(const std::string& form, int id);
// The relative lightness of a colour as the eye weighs it (0 black to 1
// white), and the contrast of two colours (1 to 21, read "n:1").
double colourLightness(const QColor& colour);
double contrastOf(const QColor& a, const QColor& b);
// Whether the font counts as large for contrast (bold of 14 points or more).
bool largeText(const QFont& font);
// The commonest colour of the image's area, leaving out the colours near
// `ink` (the text's own pixels and their smoothing); invalid for an empty area.
QColor commonestColour(const QImage& image, const QRect& area, const QColor& ink);
// The column titles of a kit list view that its header draws cut short.
std::vector<std::string> headerTitlesCut(QWidget* view);
// The cells of a kit list view whose text does not fit its column, as
// "column title: text", the first cut cell of each column (lists the program
// paints itself row by row are checked through their drawn texts).
std::vector<std::string> cellTextsCut(QWidget* view);
// The columns of a kit list view that the right edge of its rows' area cuts
// within a text (its title or a cell's), as the list opens scrolled to its
// left: "column title: text (...)", one a column.
std::vector<std::string> cellTextsCutAtEdge(QWidget* view);
// The columns of a kit list view, holding a title or a text, that pass the
// width of its rows' area as the list opens (shown only by scrolling across):
// "column title (n of m pixels in the list's width)", one a column.
std::vector<std::string> columnsPastEdge(QWidget* view);
// Whether the kit list view's header, drawn in the program's look, shows
// another ground than the look's past its last column.
bool headerEndUnpainted(QWidget* view);
// The rows of a kit list view named TOTAL or TOTALS that leave a column blank
// where every other row holds a count: "row: first column title ...".
std::vector<std::string> totalRowBlanks(QWidget* view);
// The texts of a kit list view with the ink and ground each is shown in: its
// column titles and the cells of its first rows (for the layout check's
// contrast; owner-drawn rows are checked through their drawn texts).
struct ShownText {
    std::string text;
    QColor ink, ground;
    bool large = false;
};
std::vector<ShownText> listViewTexts(QWidget* view);
// Draws the first rows of a kit list view whose rows the program paints, or
// the first items of an owner-drawn combo or list box, once more off the
// screen, for the layout check to read their drawn texts.
void drawRowsForCheck(QWidget* view);
// Whether the widget is a kit canvas that shows its scroll bar.
bool canvasScrolls(QWidget* canvas);
// Whether the widget is a kit canvas showing a drawing made while it was
// larger than it is now (a resize cut it, nothing drew it again); drawnAt
// takes the size it was drawn at.
bool canvasCutByResize(QWidget* canvas, QSize& drawnAt);
// Whether the widget is a kit list view whose rows the program paints.
bool rowsDrawnByProgram(QWidget* view);
// The title of the kit list view's column at x of a row's drawing ("" for none).
std::string columnTitleAt(QWidget* view, int x);
void drawItemsForCheck(QWidget* box);
void applyVisibility(Form& form, Control& control);
void closeForm(Form& form);
// A form being unloaded whose window still fades out is unloaded at once;
// true when it was.
bool finishUnloading(const std::string& name);

// The fade of a form's window (formstyle.cpp): what runs once the fade under
// way has ended (false, and nothing kept, when none is); ending it at once at
// its last step (what waited runs); stopping it where it stands (what waited
// is dropped); how many are under way.
bool afterFade(QWidget* window, std::function<void()> then);
void finishFade(QWidget* window);
void stopFade(QWidget* window);
int fadesUnderway();

// Delivers an event to the program's events callback; returns the cancel flag.
int deliver(const std::string& form, int control, int event, int value, int cancel = 0);

Callbacks& callbacksRef();
bool takeLoadingEvents(); // the loading-events switch, switched off by reading it
int switchMode(EventSwitch which);

// Kit-made changes (setting a text, choosing an item) run inside this guard
// so that the widgets' change signals are not taken for the user's.
struct Silent {
    Silent();
    ~Silent();
};
bool silent();

// Tooltip request: the fixed text, then event 8, then what the program
// answered; `item` is the list row or item under the pointer (-1 for none),
// which the program reads with tooltipItem while it answers.
std::string tooltipRequest(Form& form, Control& control, int item = -1);

QFont fontFor(int number);
// The family a face is drawn in: the face itself when it is installed (or
// nothing is put in its place), else the first installed face put in its
// place (QFont::substitutes). Qt would come to the same family, but only
// after asking the system for every installed font sorted by its likeness
// to the face, once for each face and style in a process: some millions of
// instructions, spent in the first window that names the face. Kept for
// each face until the faces installed or their aliases change. Any thread.
QString drawnFamily(const QString& face);
// The families kept by drawnFamily forgotten (the faces put in the place of
// others changed).
void forgetDrawnFamilies();
// The size of a text drawn in a kit font, in pixels (one line); any thread.
void measureText(const std::string& text, int font, int& width, int& height);
// The width of the widest of the texts (kit::widestText), each measured as
// measureText measures it and kept as it keeps it.
int widestMeasured(const std::vector<std::string>& texts, int font);
QColor colorFor(int number);

// Creates the widget of a control kind (nullptr for a kind the kit lacks).
// New kinds (list views, canvases, pictures) add their makers here.
QWidget* makeControlWidget(Form& form, Control& control, const std::string& text);

// ---- pointer, keyboard and drags (input.cpp) ----
// Watches a control's widget (and a list's viewport): pointer, key, focus and
// drop events become kit events. Returns true when the event is eaten.
bool controlInputEvent(const std::string& form, int id, QObject* watched, QEvent* e);
// A key pressed in the form: Enter and Esc click its default and cancel buttons.
bool formKey(Form& form, int key, bool multiLine);
// The widget that receives a control's pointer events (a list's viewport).
QWidget* pointerTarget(Control& control);
// The item under a point of the control (list rows and items; -1 elsewhere).
int itemAt(Control& control, QPoint at);
// The kit's drag path, for the pointer and the test driver alike.
bool dragBegin(const std::string& form, int id, int item);
void dragDrop(const std::string& form, int id, QPoint at);
void dragCancel();
bool dragActive();
// Once a drag source exists, every control takes the kit's drops.
bool dropsEnabled();
// The kit's clock for tooltip timing (milliseconds, steady).
long long kitClockMs();
// A tooltip was shown at this time (for the reshow delay).
long long& lastTipShown();
void takeKitDrops(QWidget* target);

// ---- stacking ----
// How many times a form was brought forward (formBringForward), and the forms
// brought forward since such a count once more, in their order: a box that
// closes after forms came forward behind it gives the front back to them, not
// to the box's owner.
unsigned formsBroughtForward();
void bringForwardAgainSince(unsigned count);

} // namespace kit::detail
