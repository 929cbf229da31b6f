// Random key sequences for the monkey: each run starts one of the seven topics from the main
// menu and then presses keys weighted towards what that topic's screens take.
#pragma once

#include <string>
#include <vector>

namespace monkey {

constexpr int TopicCount = 7;

// One run's keys as key-script items, one word or quoted text each (a run of one key is as many
// items); the count of keys they press.
struct KeySequence {
    std::vector<std::string> items;
    int keys = 0;
};

// The keys from the main menu into topic (1..7), then about count random keys of that topic's
// pool, then a few keys that stop a running animation. The same seed gives the same keys.
KeySequence RandomKeys(int topic, unsigned seed, int count);

// The keys an item presses: one for a named key, one a character for a quoted text, none for a
// wait.
int KeysOf(const std::string& item);

// The items as a key script, wrapped to lines of moderate length.
std::string ScriptText(const std::vector<std::string>& items);

} // namespace monkey
