// What the input forms share: a field's place, what it accepts and its text; one field edited
// until it is left, the field that follows the key that left it, one pass over a whole form,
// the accept step of a real field, and the form's picture and field texts.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "toolkit/code_set.h"
#include "toolkit/screen.h"

namespace toolkit {

struct FormField {
    int col;
    int row;
    int maxLen;
    const CodeSet* allowed;
    std::string* text;
};

// How a field was left: Esc, Alt-H, Up or Left, Right or Down, Enter.
enum class FieldEnd { Esc, Help, Previous, Next, Enter };

// One EditField on field with FieldExitKeys; how it was left.
FieldEnd EditFormField(const FormField& field);

// Edits field with the cursor on until it is left with Esc or Alt-H, or accept() takes the
// text; accept converts the text and shows its own message when it refuses.
template <typename Accept> FieldEnd EditUntilAccepted(const FormField& field, Accept accept) {
    CursorOn();
    FieldEnd end = EditFormField(field);
    while (end != FieldEnd::Esc && end != FieldEnd::Help && !accept()) {
        end = EditFormField(field);
    }
    CursorOff();
    return end;
}

// The field (1..count) to edit after leaving field with end: the arrows wrap around, Enter
// goes on and gives 0 after the last field; Esc and Alt-H stay on field.
int NextField(int field, int count, FieldEnd end);

// The question Esc asks in a form, at (col, row) in the current console colours.
struct QuitQuestion {
    int col;
    int row;
    std::string_view prompt;
};

// One pass over a form from its first field. Field n (1..fields.size()) is edited until
// accept(n) takes its text, then the key that left it picks the next field (NextField). Esc
// asks quit and Alt-H calls help(n), the edit going on in the same field. True when Enter
// left the last field; false when the user answered the question with Y.
bool EditFormFields(std::span<const FormField> fields, const std::function<bool(int)>& accept,
                    const QuitQuestion& quit, const std::function<void(int)>& help);
// The pass of a formula form under its key line (DrawFormKeyBar): convert(field, n) is the
// accept step of field n, and Alt-H calls showHelp(), which shows the page and draws the form
// again, before the key line comes back.
bool EditFormulaForm(std::span<const FormField> fields,
                     const std::function<bool(const FormField&, int)>& convert,
                     const QuitQuestion& quit, const std::function<void()>& showHelp);
// The same over a topic's input: convert(field, n, input) is the accept step of field n.
template <typename Input>
bool EditFormulaForm(std::span<const FormField> fields, Input& input,
                     bool (*convert)(const FormField& field, int n, Input& input),
                     const QuitQuestion& quit, const std::function<void()>& showHelp) {
    return EditFormulaForm(
        fields, [&](const FormField& field, int n) { return convert(field, n, input); }, quit,
        showHelp);
}

// How long a field's refusal stays on screen.
constexpr int FieldMessageMs = 1000;

// The accept step of a real field: value := the field's text as a single. A text that is no
// number, or one beyond the single range (it would become infinite), is refused: message
// shows at (messageCol, messageRow), light red on black, for FieldMessageMs.
bool AcceptSingle(const FormField& field, float& value, int messageCol, int messageRow,
                  std::string_view message);

// The accept step of a digits-only field: count := its text as a whole number, 0 for an empty
// text. A few digits always convert, so it never refuses.
bool AcceptCount(const FormField& field, int& count);

// A label or a field's brackets in a form's picture: text at (col, row).
struct FormText {
    int col;
    int row;
    std::string_view text;
};

// The colours of a form's labels and brackets, on black.
constexpr int FormLabelColour = platform::colours::LightMagenta;
constexpr int FormBracketColour = platform::colours::White;

// A form's labels and brackets, on black in their colours.
void WriteFormTexts(std::span<const FormText> labels, std::span<const FormText> brackets);
// The picture of a formula form: the screen cleared to black, the solid light green frame
// from (1, 1) to (79, 7) with title centred on row 4, then the labels and the brackets.
void DrawFormPicture(std::string_view title, std::span<const FormText> labels,
                     std::span<const FormText> brackets);

// Writes each field's text at its place in bg/fg.
void WriteFieldTexts(std::span<const FormField> fields, int bg, int fg);
// The same with each text filled with blanks to its field's length, so that bg shows the
// whole field.
void WriteFilledFieldTexts(std::span<const FormField> fields, int bg, int fg);
// The fields as a form shows them on entry, filled in bg/fg: the first field's own text (the
// formula), "0" in every other field whatever its text.
void WriteEntryFields(std::span<const FormField> fields, int bg, int fg);

} // namespace toolkit
