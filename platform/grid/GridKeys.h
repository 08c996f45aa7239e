#pragma once
// Codes the grid's key events carry.
//
// The key-press event carries CHARACTER codes: a typed character as itself
// ('.' is 46, '-' is 45), Backspace 8, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24, Enter 13,
// Escape 27. The Delete and Insert keys are not characters and never raise it.
//
// The key-down and key-up events carry KEY codes (the classic virtual-key
// numbers), so the Delete key is 46 and Insert 45 there, while typing "." or
// "-" gives 190 or 189. Grids act on Delete and Insert through key codes only,
// so a typed decimal point or minus sign can never delete or insert rows.

inline constexpr int kGridCharBackspace = 8;
inline constexpr int kGridCharCopy = 3;
inline constexpr int kGridCharPaste = 22;
inline constexpr int kGridCharCut = 24;
inline constexpr int kGridCharUndo = 26; // Ctrl+Z
inline constexpr int kGridCharEnter = 13;
inline constexpr int kGridCharEscape = 27;
inline constexpr int kGridCharTab = 9;

inline constexpr int kGridKeyBackspace = 8;
inline constexpr int kGridKeyTab = 9;
inline constexpr int kGridKeyEnter = 13;
inline constexpr int kGridKeyEscape = 27;
inline constexpr int kGridKeySpace = 32;
inline constexpr int kGridKeyPageUp = 33;
inline constexpr int kGridKeyPageDown = 34;
inline constexpr int kGridKeyEnd = 35;
inline constexpr int kGridKeyHome = 36;
inline constexpr int kGridKeyLeft = 37;
inline constexpr int kGridKeyUp = 38;
inline constexpr int kGridKeyRight = 39;
inline constexpr int kGridKeyDown = 40;
inline constexpr int kGridKeyInsert = 45;
inline constexpr int kGridKeyDelete = 46;
inline constexpr int kGridKeyF2 = 113;
inline constexpr int kGridKeyMinus = 189;
inline constexpr int kGridKeyPeriod = 190;

// Shift state of key and mouse events: a sum of these.
inline constexpr int kGridShiftMask = 1;
inline constexpr int kGridCtrlMask = 2;
inline constexpr int kGridAltMask = 4;

// Mouse buttons of the mouse-down event.
inline constexpr int kGridLeftButton = 1;
inline constexpr int kGridRightButton = 2;
inline constexpr int kGridMiddleButton = 4;
