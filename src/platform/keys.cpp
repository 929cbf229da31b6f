// Key names to key codes: the named keys by table, the Alt and Ctrl letters by their letter.
#include "platform/keys.h"

namespace platform::keys {

std::optional<KeyStroke> KeyByName(std::string_view name) {
    for (const NamedKey& named : NamedKeys) {
        if (name == named.name) {
            return named.key;
        }
    }
    const bool capital = !name.empty() && name.back() >= 'A' && name.back() <= 'Z';
    if (capital && name.size() == 5 && name.substr(0, 4) == "Alt-") {
        return KeyStroke{0, static_cast<std::uint8_t>(AltScan(name.back()))};
    }
    if (capital && name.size() == 6 && name.substr(0, 5) == "Ctrl-") {
        return KeyStroke{static_cast<std::uint8_t>(CtrlCode(name.back())), 0};
    }
    return std::nullopt;
}

} // namespace platform::keys
