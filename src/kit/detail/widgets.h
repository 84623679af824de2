#pragma once
// Inside the kit: the widgets of the control kinds from 100 on and the
// owner-drawn button, made by makeControlWidget.
#include <QComboBox>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <string>

#include "kit/detail/core.h"
#include "kit/ownerdraw.h"

namespace kit::detail {

QWidget* makeListView(Form& form, Control& control, const std::string& text);
// A list view settled before its window's first paint: its last column
// fitted now to its rows' area when a fit waits for the event loop's next
// turn, and what its tree view leaves to that turn done now; false for a
// widget that is not a list view.
bool fitListViewNow(QWidget* w);
QWidget* makeCanvas(Form& form, Control& control);
QWidget* makePicture(Form& form, Control& control);
QWidget* makeRichText(Form& form, Control& control, const std::string& text);
QPushButton* makeButton(Form& form, Control& control, const std::string& text);

// A disabled control's texts stay readable: each text colour of the disabled
// group becomes its active colour drawn three fifths of the way over its ground,
// taken back toward readable ink where that falls below 4.5:1 on the disabled ground.
// Without onFaces, the button text is left as it is (a label or a text box
// draws no text on a button's face, and has no control inside it that does).
void readableDisabledText(QPalette& palette, bool onFaces = true);
// Makes the selection's ground (Highlight) stand 4.5:1 off its text.
void readableSelection(QPalette& palette);
// Every text reads on its ground: a text colour of less than 4.5:1 on its
// ground is taken toward white or black (whichever its ground stands farther
// from) until it reads well (7:1 where the ground allows), for each pair of
// text and ground colours of the palette; the text drawn on the window's
// ground only when the widget fills that ground itself (windowGround).
QColor readableOn(const QColor& ink, const QColor& ground);
void readableText(QPalette& palette, bool windowGround);

// Delivers the owner-draw event with the item described (GUI thread).
void deliverOwnerDraw(const std::string& form, int id, const OwnerDrawItem& item);
// Delivers the erase-background event (320) with the whole control as the
// item and returns the cancel flag: 1 when the program painted the background.
int deliverEraseBackground(const std::string& form, int id, const OwnerDrawItem& item);
// Delivers the measure event and returns the answered height (or the proposed one).
int deliverMeasure(const std::string& form, int id, const OwnerMeasure& measure);
// The same, the proposed height worked out by proposedHeight only when it is
// needed: when the program reads the measure (ownerMeasure) or gives no
// height of its own (most answer a height of their own without reading it).
int deliverMeasure(const std::string& form, int id, OwnerMeasure& measure,
                   const std::function<int()>& proposedHeight);

// Where a closed combo's drop-down arrow stands, in the combo (the kit draws
// it on an owner-drawn combo's face too, right of the program's drawing).
QRect comboArrowRect(const QComboBox& box);

// A combo box's drop-down list, made now if it is not yet (the list is made
// on first need), holding the item delegate given it meanwhile.
QAbstractItemView* comboList(QComboBox& box);
// Gives a combo box's drop-down list the delegate `make` makes (its parent
// the list): at once when the list is there, else when the list is made
// (comboList, or the list dropping down). A closed combo box draws its face
// without the list, which costs more to make than the combo box itself.
void setComboListDelegate(QComboBox& box, std::function<QAbstractItemDelegate*(QObject* parent)> make);

// Owner-drawn labels, combo and list box items and tab strips (false for other kinds).
bool setOwnerDrawnItems(Control& c, const std::string& form, bool on);

// Texts of the kinds from 100 on (lists: the selected row's first cell).
bool extraKindText(Control& c, std::string& out);
bool setExtraKindText(Control& c, const std::string& text);

// The loading texts of the control being created (setLoadText during event 85).
struct LoadTexts {
    bool active = false;
    std::string text;
    std::string properties;
};
LoadTexts& loadTexts();

} // namespace kit::detail
