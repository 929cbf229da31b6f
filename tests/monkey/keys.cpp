// The monkey's key pools: groups of script items with a weight each, one table of groups per
// topic. Keys that leave a topic (Y to a quit question, 0 in the graphics sections' menus) are
// rare, so that most keys of a run reach the topic it started in.
#include "monkey/keys.h"

#include <random>
#include <span>

namespace monkey {

namespace {

using Items = std::span<const char* const>;

// clang-format off
const char* const Moves[] = {"<Up>", "<Down>", "<Left>", "<Right>", "<Home>", "<End>", "<PgUp>",
                             "<PgDn>", "<Tab>"};
const char* const Edits[] = {"<Enter>", "<Enter>", "<Enter>", "<Esc>", "<Backspace>", "<Del>",
                             "<Ins>", "<Space>"};
const char* const Functions[] = {"<F1>", "<F2>", "<F3>", "<F10>", "<Ctrl-A>", "<Ctrl-C>",
                                 "<Ctrl-Z>"};
const char* const Alts[] = {"<Alt-H>", "<Alt-C>", "<Alt-P>", "<Alt-R>", "<Alt-I>", "<Alt-D>",
                            "<Alt-S>", "<Alt-X>", "<Alt-E>", "<Alt-N>"};
const char* const Digits[] = {"\"1\"", "\"2\"", "\"3\"", "\"4\"", "\"5\"", "\"6\"", "\"7\"",
                              "\"8\"", "\"9\"", "\"0\""};
const char* const NonZeroDigits[] = {"\"1\"", "\"2\"", "\"3\"", "\"4\"", "\"5\"", "\"6\"",
                                     "\"7\"", "\"8\"", "\"9\""};
const char* const Leaving[] = {"\"y\"", "\"Y\"", "\"0\""};
const char* const Answers[] = {"\"n\"", "\"N\"", "\"q\"", "\" \""};
const char* const NumberChars[] = {"\".\"", "\"-\"", "\"+\"", "\"E\"", "\"e\"", "\" \""};
const char* const Numbers[] = {
    "\"2.5\"", "\"-1\"", "\"0\"", "\"1E40\"", "\"-1E40\"", "\"1E-40\"", "\"3.4E38\"",
    "\"99999999999\"", "\"1E\"", "\"-\"", "\"0.0001\"", "\"1000\"", "\"88.7\"", "\"89\"",
    "\"32767\"", "\"1E38\"", "\"-32768\"", "\"1.5E-45\"", "\"7\"", "\"999\""};
const char* const Waits[] = {"wait 500", "wait 1000", "wait 3000", "wait 20000"};
const char* const FormulaChars[] = {"\"X\"", "\"Y\"", "\"^\"", "\"*\"", "\"/\"", "\"(\"",
                                    "\")\"", "\"+\"", "\"-\"", "\"2\"", "\".\"", "\"E\""};
const char* const FormulaNames[] = {"\"SIN(\"", "\"COS(\"", "\"TAN(\"", "\"ARCTAN(\"",
                                    "\"LN(\"", "\"LOG(\"", "\"EXP(\"", "\"SQRT(\"", "\"SQR(\"",
                                    "\"ABS(\"", "\"FRAC(\"", "\"ROUND(\"", "\"TRUNC(\"",
                                    "\"PI\""};
const char* const Formulas[] = {
    "\"X^2-4\"", "\"1/X\"", "\"EXP(X)\"", "\"LN(X)\"", "\"X\"", "\"0\"", "\"5\"",
    "\"SIN(X)/X\"", "\"EXP(EXP(X))\"", "\"SQRT(X)\"", "\"X^X\"", "\"1E38*X\"", "\"LN(0)\"",
    "\"X*Y\"", "\"Y\"", "\"-Y+X\"", "\"1/(X-1)\"", "\"EXP(88*X)\"", "\"ARCTAN(X)\"",
    "\"SQRT(-X)\"", "\"X^0.5\"", "\"1E30*X*X*X\"", "\"TAN(X)\"", "\"COS(X)-X\""};
// Whole forms of the formula topics, typed from their first field.
const char* const RootForms[] = {
    "\"X^2-4\" <Enter> \"0\" <Enter> \"5\" <Enter> \"0.001\" <Enter>",
    "\"X*X-2\" <Enter> \"-1\" <Enter> \"3\" <Enter> \"0\" <Enter>",
    "\"5\" <Enter> \"-1\" <Enter> \"1\" <Enter> \"0.1\" <Enter>",
    "\"1/X\" <Enter> \"-1\" <Enter> \"1\" <Enter> \"0.01\" <Enter>",
    "\"X^3-X\" <Enter> \"-2\" <Enter> \"1E30\" <Enter> \"1E-20\" <Enter>",
    "\"X\" <Enter> \"-1E30\" <Enter> \"1E30\" <Enter> \"1E-30\" <Enter>",
    "\"X-1\" <Enter> \"1\" <Enter> \"1.0000001\" <Enter> \"0\" <Enter>",
    "\"EXP(X)-2\" <Enter> \"-1\" <Enter> \"88.9\" <Enter> \"0.001\" <Enter>",
    "\"ARCTAN(X-10)\" <Enter> \"0\" <Enter> \"30\" <Enter> \"1E-6\" <Enter>"};
const char* const IntegralForms[] = {
    "\"X^2\" <Enter> \"0\" <Enter> \"3\" <Enter> \"6\" <Enter>",
    "\"5\" <Enter> \"-1\" <Enter> \"1\" <Enter> \"4\" <Enter>",
    "\"1/X\" <Enter> \"-1\" <Enter> \"1\" <Enter> \"999\" <Enter>",
    "\"EXP(X)\" <Enter> \"0\" <Enter> \"100\" <Enter> \"50\" <Enter>",
    "\"X\" <Enter> \"-1E30\" <Enter> \"1E30\" <Enter> \"999\" <Enter>",
    "\"1/X\" <Enter> \"1\" <Enter> \"1\" <Enter> \"2\" <Enter>",
    "\"EXP(X)-EXP(X)\" <Enter> \"80\" <Enter> \"88.9\" <Enter> \"7\" <Enter>"};
const char* const DifferentialForms[] = {
    "\"X+Y\" <Enter> \"0\" <Enter> \"1\" <Enter> \"1\" <Enter> \"10\" <Enter>",
    "\"0\" <Enter> \"0\" <Enter> \"5\" <Enter> \"2\" <Enter> \"20\" <Enter>",
    "\"Y*Y\" <Enter> \"0\" <Enter> \"10\" <Enter> \"1\" <Enter> \"100\" <Enter>",
    "\"-Y\" <Enter> \"0\" <Enter> \"1E30\" <Enter> \"1\" <Enter> \"999\" <Enter>",
    "\"X*1E36\" <Enter> \"-1\" <Enter> \"1\" <Enter> \"0\" <Enter> \"2\" <Enter>",
    "\"Y\" <Enter> \"0\" <Enter> \"88\" <Enter> \"3E38\" <Enter> \"5\" <Enter>",
    "\"EXP(X)+Y\" <Enter> \"0\" <Enter> \"88.9\" <Enter> \"1\" <Enter> \"4\" <Enter>"};
const char* const FormulaActions[] = {
    "<Alt-R> <Enter>", "<Alt-I> <Enter>", "<Alt-D> <Enter>", "<Alt-R> <Right> <Enter>",
    "<Alt-I> <Right> <Right> <Enter>", "<Alt-D> <Right> <Enter>", "<Alt-R> <Left> <Enter>",
    "<Alt-P>", "<Alt-C>", "<Alt-H>", "\"9\"", "\"0\"", "\"+\"", "\"-\""};
const char* const Systems[] = {
    "\"2\" <Enter> \"1\" <Enter> \"2\" <Enter> \"3\" <Enter> \"4\" <Enter> \"5\" <Enter> \"6\" <Esc>",
    "\"3\" <Enter>", "\"7\" <Enter>", "\"2\" <Enter>", "\"1E38\" <Enter> \"3E38\" <Enter>",
    "\"0\" <Enter> \"0\" <Enter> \"0\" <Enter>", "\"-1E-38\" <Enter> \"1E-30\" <Enter>",
    "<Right> <Enter>", "<Right> <Right> <Enter>", "<Left> <Enter>"};
const char* const SortEntries[] = {
    "\"16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1\" <Enter>", "\"5\" <Enter>", "\"x\" <Enter>",
    "\"99999\" <Enter>", "\"-5\" <Enter>", "\"40 41\" <Enter>", "\"1E40\" <Enter>",
    "\"7 7 7 7 7 7 7 7\" <Enter>", "\"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\" <Enter>"};
const char* const SeriesValues[] = {"\"2.5\" <Enter> \"5\" <Enter>",
                                    "\"100\" <Enter> \"20\" <Enter>",
                                    "\"-7\" <Enter> \"1\" <Enter>",
                                    "\"88.9\" <Enter> \"30\" <Enter>",
                                    "\"1E40\" <Enter>",
                                    "\"0\" <Enter> \"3\" <Enter>",
                                    "\"89\" <Enter> \"99\" <Enter>",
                                    "\"-89\" <Enter> \"99\" <Enter>",
                                    "\"3E38\" <Enter> \"0\" <Enter>",
                                    "\"1E-38\" <Enter> \"50\" <Enter>",
                                    "<Alt-S>", "<Alt-S> \"0\"", "<Alt-C>", "<Alt-H>"};
const char* const Words[] = {"\"Zebra\" <Enter>", "\"a\" <Enter>",
                             "\"abcdefghijklmnopqrstuvwxyz\" <Enter>", "\"w\" <Enter>",
                             "\"Apple Pie\" <Enter>", "<Enter>", "\"ZZZZ\"", "\"m\"",
                             "\"abcdefghijklmnopqrstuvwxyz0123456789\" <Enter>", "\"  \" <Enter>",
                             "\"\\\\\\\"#\" <Enter>"};
// clang-format on

struct Group {
    Items items;
    int weight;
};

// The keys a long run of one key is made of.
const char* const RunKeys[] = {"<Down>", "<Up>",  "<Right>", "<Left>", "<Enter>", "<Backspace>",
                               "\"9\"",  "\"1\"", "<PgDn>",  "<F1>",   "\"+\"",   "<Del>"};

// A long run of one key is one pick in this many.
constexpr int PicksPerRun = 25;

// clang-format off
const Group FormulaBase[] = {
    {Moves, 8}, {Edits, 12}, {Functions, 2}, {Alts, 6}, {Digits, 8}, {Answers, 2},
    {Leaving, 1}, {NumberChars, 3}, {Numbers, 4}, {Waits, 1}, {FormulaChars, 5},
    {FormulaNames, 3}, {Formulas, 4}, {FormulaActions, 8}};
const Group RootGroups[] = {{RootForms, 6}};
const Group IntegralGroups[] = {{IntegralForms, 6}};
const Group DifferentialGroups[] = {{DifferentialForms, 6}};
const Group LinearGroups[] = {
    {Moves, 14}, {Edits, 14}, {Functions, 2}, {Alts, 2}, {Digits, 10}, {Answers, 2},
    {Leaving, 1}, {NumberChars, 4}, {Numbers, 8}, {Waits, 1}, {Systems, 6}};
// In the graphics sections 0 leaves from the menu, which their keys reach often.
const Group SortingGroups[] = {
    {Moves, 40}, {Edits, 32}, {Functions, 32}, {Alts, 4}, {NonZeroDigits, 56}, {Answers, 4},
    {Leaving, 1}, {NumberChars, 8}, {Numbers, 8}, {Waits, 12}, {SortEntries, 32}};
const Group SeriesGroups[] = {
    {Moves, 10}, {Edits, 12}, {Functions, 2}, {Alts, 6}, {Digits, 10}, {Answers, 2},
    {Leaving, 1}, {NumberChars, 3}, {Numbers, 6}, {Waits, 1}, {SeriesValues, 8}};
const Group SearchGroups[] = {
    {Moves, 40}, {Edits, 40}, {Functions, 40}, {Alts, 4}, {NonZeroDigits, 40}, {Answers, 4},
    {Leaving, 1}, {NumberChars, 8}, {Waits, 12}, {Words, 48}};
// clang-format on

struct Pool {
    std::span<const Group> base;
    std::span<const Group> extra;
};

Pool PoolOf(int topic) {
    switch (topic) {
    case 1:
        return {FormulaBase, RootGroups};
    case 2:
        return {FormulaBase, IntegralGroups};
    case 3:
        return {FormulaBase, DifferentialGroups};
    case 4:
        return {LinearGroups, {}};
    case 5:
        return {SortingGroups, {}};
    case 6:
        return {SeriesGroups, {}};
    default:
        return {SearchGroups, {}};
    }
}

// Splits "a b \"c d\"" into its items, as the script would read them.
void AppendItems(std::vector<std::string>& items, const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        std::size_t end = pos + 1;
        if (text[pos] == '"') {
            while (end < text.size() && text[end] != '"') {
                end += text[end] == '\\' ? 2 : 1;
            }
            ++end;
        } else if (text.compare(pos, 5, "wait ") == 0) {
            end = text.find(' ', pos + 5);
        } else {
            end = text.find(' ', pos);
        }
        end = end == std::string::npos ? text.size() : end;
        items.push_back(text.substr(pos, end - pos));
        pos = end;
    }
}

} // namespace

int KeysOf(const std::string& item) {
    if (item.empty() || item.rfind("wait", 0) == 0 || item.rfind("screen", 0) == 0) {
        return 0;
    }
    if (item.front() == '"') {
        // One key a character between the quotes, \" and \\ one character each.
        int keys = 0;
        for (std::size_t i = 1; i + 1 < item.size(); ++i) {
            i += item[i] == '\\' ? 1 : 0;
            ++keys;
        }
        return keys;
    }
    return 1;
}

KeySequence RandomKeys(int topic, unsigned seed, int count) {
    std::mt19937 random(seed);
    KeySequence sequence;
    for (int i = 1; i < topic; ++i) {
        sequence.items.emplace_back("<Down>");
    }
    sequence.items.emplace_back("<Enter>");
    const Pool pool = PoolOf(topic);
    int total = 0;
    for (const auto* groups : {&pool.base, &pool.extra}) {
        for (const Group& group : *groups) {
            total += group.weight;
        }
    }
    const int runWeight = total / (PicksPerRun - 1);
    total += runWeight;
    std::uniform_int_distribution<int> pickWeight(0, total - 1);
    int keys = 0;
    while (keys < count) {
        const std::size_t before = sequence.items.size();
        int at = pickWeight(random);
        if (at < runWeight) {
            const char* key = RunKeys[random() % std::size(RunKeys)];
            // Mostly a few dozen, now and then some hundreds.
            const int length = 10 + static_cast<int>(random() % 40) * (random() % 8 == 0 ? 8 : 1);
            for (int k = 0; k < length; ++k) {
                sequence.items.emplace_back(key);
            }
            keys += length;
            continue;
        }
        at -= runWeight;
        for (const auto* groups : {&pool.base, &pool.extra}) {
            for (const Group& group : *groups) {
                if (at >= 0 && at < group.weight) {
                    AppendItems(sequence.items, group.items[random() % group.items.size()]);
                }
                at -= group.weight;
            }
        }
        for (std::size_t i = before; i < sequence.items.size(); ++i) {
            keys += KeysOf(sequence.items[i]);
        }
    }
    // Whatever screen they reached, these stop an animation paced by the arrows (F1) or by
    // steps (Esc), so that the run ends waiting for a key.
    for (const char* last : {"<F1>", "<F1>", "<F1>", "<Esc>"}) {
        sequence.items.emplace_back(last);
    }
    for (const std::string& item : sequence.items) {
        sequence.keys += KeysOf(item);
    }
    return sequence;
}

std::string ScriptText(const std::vector<std::string>& items) {
    std::string text;
    std::size_t lineStart = 0;
    for (const std::string& item : items) {
        if (text.size() - lineStart + item.size() > 96) {
            text += '\n';
            lineStart = text.size();
        } else if (text.size() > lineStart) {
            text += ' ';
        }
        text += item;
    }
    text += '\n';
    return text;
}

} // namespace monkey
