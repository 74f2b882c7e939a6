#pragma once

class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace ms::toolkit {

/// Gives a scroll bar the keys of a classic desktop scroll bar: Left and Up move one step
/// towards the minimum, Right and Down one step towards the maximum, Page Up and Page Down
/// one large step (the step of a trough click), Home and End go to the ends. Shift and Ctrl
/// change none of them; with Alt or Meta held the bar does not move and the key goes on to
/// the window. The mouse wheel keeps its behaviour.
void giveClassicKeys(QScrollBar* bar);

/// Return and Enter press a focused button, as Space does.
void giveClassicKeys(QPushButton* button);

/// Tab and Shift+Tab in a memo move the focus on, and never type a tab into it: where the
/// window has no other control to go to, the focus stays and the text is left as it is.
void giveClassicKeys(QPlainTextEdit* memo);

/// A text field or memo shows its selection only while it has the focus of the active
/// window, as a classic edit control does; the selection itself is kept.
void hideSelectionWhenUnfocused(QWidget* textControl);

} // namespace ms::toolkit
