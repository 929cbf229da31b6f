// The topics' entry operations, one per main menu item 1..7 (the item after them is Exit).
// Each runs its topic until the user leaves it for the main menu.
#pragma once

namespace shell {

using TopicEntry = void (*)();
constexpr int TopicCount = 7;
extern const TopicEntry TopicEntries[TopicCount]; // item k at index k - 1

} // namespace shell
