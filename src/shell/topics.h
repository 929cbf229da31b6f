// The topics' entry operations, one per main menu item 1..7. A topic not built yet has none:
// choosing it returns straight to the menu.
#pragma once

namespace shell {

using TopicEntry = void (*)();
constexpr int TopicCount = 7;
extern const TopicEntry TopicEntries[TopicCount + 1]; // index 1..7

} // namespace shell
