// The input forms' field loop: the end keys of a field, the move between fields and the pass
// over a form.
#include "toolkit/form_fields.h"

#include <optional>

#include "platform/colours.h"
#include "platform/system.h"
#include "toolkit/editor.h"
#include "toolkit/key_bar.h"
#include "toolkit/keys.h"
#include "toolkit/prompts.h"

namespace toolkit {

namespace colours = platform::colours;

namespace {
// The end of an EditField with FieldExitKeys from its extExit and key.
FieldEnd FieldEndOf(bool extExit, int key) {
    // Without extExit the edit ended on Esc, on Enter or on a character typed into a full field.
    // That last case counts as Enter, so the form moves on to the next field.
    if (!extExit) {
        return key == keys::Esc ? FieldEnd::Esc : FieldEnd::Enter;
    }
    if (key == keys::AltH) {
        return FieldEnd::Help;
    }
    // Of FieldExitKeys only the four arrows are left here, so whatever is not Up or Left is Right
    // or Down.
    return key == keys::Up || key == keys::Left ? FieldEnd::Previous : FieldEnd::Next;
}

void WriteFilled(const FormField& field, std::string_view text, int bg, int fg) {
    // Cutting first and padding afterwards makes the text exactly maxLen long. maxLen must not be
    // negative, as the cast would turn it into a huge size.
    std::string filled(text.substr(0, static_cast<std::size_t>(field.maxLen)));
    filled.resize(static_cast<std::size_t>(field.maxLen), ' ');
    WriteAt(field.col, field.row, bg, fg, filled);
}
} // namespace

FieldEnd EditFormField(const FormField& field) {
    bool extExit = false;
    int key = 0;
    // The edit writes straight into the string behind field.text, so both pointers must be valid,
    // and accept steps that run afterwards see the new text.
    EditField(field.col, field.row, field.maxLen, FieldExitKeys, extExit, key, *field.allowed,
              *field.text);
    return FieldEndOf(extExit, key);
}

// With count 3, Previous from 1 gives 3, Next from 3 gives 3 % 3 + 1 = 1, and Enter from 3 gives
// 0.
int NextField(int field, int count, FieldEnd end) {
    switch (end) {
    case FieldEnd::Previous:
        return field == 1 ? count : field - 1;
    case FieldEnd::Next:
        return field % count + 1;
    case FieldEnd::Enter:
        return field < count ? field + 1 : 0;
    default:
        return field;
    }
}

bool EditFormFields(std::span<const FormField> fields, const std::function<bool(int)>& accept,
                    const QuitQuestion& quit, const std::function<void(int)>& help) {
    const int count = static_cast<int>(fields.size());
    // Fields are numbered from 1 while the span is indexed from 0, so the form must have at least
    // one field.
    int field = 1;
    for (;;) {
        // Arrows go through accept just as Enter does, so a refused text cannot be left by moving
        // to another field. Only Esc and Alt-H skip the check.
        const FieldEnd end =
            EditUntilAccepted(fields[field - 1], [&accept, field] { return accept(field); });
        if (end == FieldEnd::Esc) {
            // False means the user confirmed quitting. After a declined question the loop edits
            // the same field again.
            if (!AskYesNo(quit.col, quit.row, quit.prompt)) {
                return false;
            }
        } else if (end == FieldEnd::Help) {
            help(field);
        } else {
            field = NextField(field, count, end);
            // Only Enter on the last field gives 0, and it must be caught before the next pass
            // uses field - 1 as an index.
            if (field == 0) {
                return true;
            }
        }
    }
}

bool AcceptCount(const FormField& field, int& count) {
    // An empty text does not convert and so counts as 0.
    count = static_cast<int>(platform::TextToInt(*field.text).value_or(0));
    return true;
}

bool EditFormulaForm(std::span<const FormField> fields,
                     const std::function<bool(const FormField&, int)>& convert,
                     const QuitQuestion& quit, const std::function<void()>& showHelp) {
    DrawFormKeyBar();
    const auto accept = [&](int field) { return convert(fields[field - 1], field); };
    const auto help = [&showHelp](int) {
        showHelp();
        // showHelp draws the form again but not its key line, so that is restored here before the
        // edit goes on.
        DrawFormKeyBar();
    };
    return EditFormFields(fields, accept, quit, help);
}

bool AcceptSingle(const FormField& field, float& value, int messageCol, int messageRow,
                  std::string_view message) {
    const std::optional<float> converted = platform::TextToSingle(*field.text);
    if (!converted) {
        ShowMessage(messageCol, messageRow, colours::Black, colours::LightRed, FieldMessageMs,
                    message);
        // value keeps its previous contents on a refusal, and returning false makes
        // EditUntilAccepted edit the same field again.
        return false;
    }
    value = *converted;
    return true;
}

void WriteFormTexts(std::span<const FormText> labels, std::span<const FormText> brackets) {
    for (const FormText& label : labels) {
        WriteAt(label.col, label.row, colours::Black, FormLabelColour, label.text);
    }
    for (const FormText& bracket : brackets) {
        WriteAt(bracket.col, bracket.row, colours::Black, FormBracketColour, bracket.text);
    }
}

void DrawFormPicture(std::string_view title, std::span<const FormText> labels,
                     std::span<const FormText> brackets) {
    // Clearing comes first because it would wipe whatever had been drawn before it.
    ClearScreenBlack();
    DrawFrame(7, 1, 1, 79, 7, colours::LightGreen);
    WriteCentred(4, title);
    WriteFormTexts(labels, brackets);
}

void WriteFieldTexts(std::span<const FormField> fields, int bg, int fg) {
    for (const FormField& field : fields) {
        WriteAt(field.col, field.row, bg, fg, *field.text);
    }
}

void WriteFilledFieldTexts(std::span<const FormField> fields, int bg, int fg) {
    for (const FormField& field : fields) {
        WriteFilled(field, *field.text, bg, fg);
    }
}

void WriteEntryFields(std::span<const FormField> fields, int bg, int fg) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The "0" is only shown. The strings behind the other fields are not changed, so a caller
        // that wants them to match must set them itself.
        WriteFilled(fields[i], i == 0 ? std::string_view(*fields[i].text) : "0", bg, fg);
    }
}

} // namespace toolkit
