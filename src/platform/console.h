// The text console: cursor, colours, a text window with insert and delete line, writing,
// line and number input with echo, the keyboard, delays and the speaker. Positions are
// 1-based and relative to the text window, as on the PC console.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::console {

void MoveCursor(int col, int row);
int CursorCol();
int CursorRow();

// Foreground 0..15; above 15 blinks (low four bits give the colour). Background 0..7.
void SetTextColour(int fg);
void SetTextBackground(int bg);
int TextAttribute();

void ClearScreen();    // clears the window, cursor to its top-left
void ClearToLineEnd(); // from the cursor to the window's right edge
void SetWindow(int left, int top, int right, int bottom); // absolute screen cells
void InsertLine(); // at the cursor row; lines below move down
void DeleteLine(); // at the cursor row; lines below move up

void Write(std::string_view text); // code page 437 bytes; 13, 10, 8 and 7 act as controls
void WriteChar(char ch);
void WriteLine(std::string_view text = {});

// A caller's sign for a key the line does not keep (a beep, say).
using RefusedKey = void (*)();
// Reads up to maxLen characters with echo until Enter (Backspace edits), then a line end.
// Every other key the line does not keep (one past maxLen, a control or an extended key)
// calls refused when one is given.
std::string ReadLine(int maxLen = 255, RefusedKey refused = nullptr);
// Reads the next whole number: the next blank-separated word of the line read last, or of a
// new line of up to maxLen characters read with echo (blank lines skipped) once that one is
// used up. nullopt when the word is not a whole number; the words after it stay for the
// following reads.
std::optional<long> ReadNumber(int maxLen = 80, RefusedKey refused = nullptr);
// Drops the words ReadNumber has not taken yet.
void DiscardNumberInput();

bool KeyPressed();
// Waits for a key: an extended key arrives as 0, then its scan code on the next call.
int ReadKey();

void Delay(int delayMs);
void SpeakerOn(int freqHz);
void SpeakerOff();

} // namespace platform::console
