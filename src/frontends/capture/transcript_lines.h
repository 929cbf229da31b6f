// What a transcript tells at each change: the text rows whose text or highlights changed, the
// graphics text items that came into sight or went, as the transcript's lines (transcript.h
// gives the format). The file writer and the page's screen reader both take their lines here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"

namespace frontends::capture {

class TranscriptLines {
public:
    TranscriptLines();
    TranscriptLines(const TranscriptLines&) = delete;
    TranscriptLines& operator=(const TranscriptLines&) = delete;
    ~TranscriptLines();

    // The lines ("MS ...\n" each) of what changed since the last call, the display being as it
    // is at program time ms; the first call tells the whole screen. Empty when nothing changed.
    const std::string& Show(const platform::Display& display, std::int64_t ms);

private:
    struct Seen;

    void ShowRows(const platform::Display& display, bool fresh);
    void ShowItems(const platform::Display& display, bool fresh);
    void AddLine(const char* mark, const std::string& line);

    std::string out_;    // the lines of one change
    std::string prefix_; // "T " of the change being told
    bool started_ = false;
    platform::Mode mode_ = platform::Mode::Text;
    std::unique_ptr<Seen> seen_; // what has been told so far
};

} // namespace frontends::capture
