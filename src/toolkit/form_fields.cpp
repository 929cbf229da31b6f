// The input forms' field loop: the end keys of a field and the move between fields.
#include "toolkit/form_fields.h"

#include "toolkit/editor.h"
#include "toolkit/keys.h"

namespace toolkit {

FieldEnd FieldEndOf(bool extExit, int key) {
    if (!extExit) {
        return key == keys::Esc ? FieldEnd::Esc : FieldEnd::Enter;
    }
    if (key == keys::AltH) {
        return FieldEnd::Help;
    }
    return key == keys::Up || key == keys::Left ? FieldEnd::Previous : FieldEnd::Next;
}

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

void WriteFieldTexts(std::span<const FormField> fields, int bg, int fg) {
    for (const FormField& field : fields) {
        WriteAt(field.col, field.row, bg, fg, *field.text);
    }
}

} // namespace toolkit
