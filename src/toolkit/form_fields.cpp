// The input forms' field loop: the end keys of a field, the move between fields and the pass
// over a form.
#include "toolkit/form_fields.h"

#include <optional>

#include "platform/colours.h"
#include "platform/system.h"
#include "toolkit/editor.h"
#include "toolkit/keys.h"

namespace toolkit {

namespace {
// The end of an EditField with FieldExitKeys from its extExit and key.
FieldEnd FieldEndOf(bool extExit, int key) {
    if (!extExit) {
        return key == keys::Esc ? FieldEnd::Esc : FieldEnd::Enter;
    }
    if (key == keys::AltH) {
        return FieldEnd::Help;
    }
    return key == keys::Up || key == keys::Left ? FieldEnd::Previous : FieldEnd::Next;
}
} // namespace

FieldEnd EditFormField(const FormField& field) {
    bool extExit = false;
    int key = 0;
    EditField(field.col, field.row, field.maxLen, FieldExitKeys, extExit, key, *field.allowed,
              *field.text);
    return FieldEndOf(extExit, key);
}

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
    int field = 1;
    for (;;) {
        const FieldEnd end =
            EditUntilAccepted(fields[field - 1], [&accept, field] { return accept(field); });
        if (end == FieldEnd::Esc) {
            if (!AskYesNo(quit.col, quit.row, quit.prompt)) {
                return false;
            }
        } else if (end == FieldEnd::Help) {
            help(field);
        } else {
            field = NextField(field, count, end);
            if (field == 0) {
                return true;
            }
        }
    }
}

bool AcceptSingle(const FormField& field, float& value, int messageCol, int messageRow,
                  std::string_view message) {
    const std::optional<float> converted = platform::TextToSingle(*field.text);
    if (!converted) {
        ShowMessage(messageCol, messageRow, platform::colours::Black, platform::colours::LightRed,
                    FieldMessageMs, message);
        return false;
    }
    value = *converted;
    return true;
}

void WriteFieldTexts(std::span<const FormField> fields, int bg, int fg) {
    for (const FormField& field : fields) {
        WriteAt(field.col, field.row, bg, fg, *field.text);
    }
}

} // namespace toolkit
