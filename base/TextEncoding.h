#pragma once
// The program's files are Windows text files: Windows-1252 bytes on disk
// (UTF-8 only where those bytes would read back as another text, see
// Utf8ToWindows1252File), while every text in memory is UTF-8. A file that
// is valid UTF-8 (one written by another program) is taken as UTF-8; any
// other is Windows-1252.

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view bytes);

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined
// map to the control characters of the same value.
std::string Windows1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252; a character the code page cannot hold becomes "?".
// Invalid UTF-8 sequences are taken byte by byte as Windows-1252 already.
std::string Utf8ToWindows1252(std::string_view text);

// The same, with every line feed written as carriage return and line feed:
// a Windows text file's bytes in one pass.
std::string Utf8ToWindowsText(std::string_view text);

// A file's bytes as UTF-8: unchanged when valid UTF-8, else converted from
// Windows-1252. A UTF-8 byte-order mark is dropped.
std::string FileBytesToUtf8(std::string_view bytes);

// The bytes of a whole file holding `text`, which FileBytesToUtf8 reads back
// as Utf8ToWindows1252 keeps it: Windows-1252, unless those bytes would read
// as another text. That happens when letters above ASCII happen to form
// valid UTF-8 - "\xC3\xA9", typed as the two letters A-tilde and copyright
// sign, is also the UTF-8 of e-acute - or when the file would begin with the
// bytes of the UTF-8 byte-order mark, which a reader drops. Such a file is
// written in UTF-8 instead, which reads back letter for letter and is
// written the same at every save.
std::string Utf8ToWindows1252File(std::string_view text);

// The same with every line feed written as carriage return and line feed.
std::string Utf8ToWindowsTextFile(std::string_view text);

// The first `count` characters of a UTF-8 text (the whole text when it is
// shorter); a byte that does not start a valid sequence counts as one
// character, so the result never ends inside a character.
std::string FirstUtf8Characters(std::string_view text, size_t count);

// The number of characters of a UTF-8 text, counted as FirstUtf8Characters
// counts them.
size_t Utf8CharacterCount(std::string_view text);
