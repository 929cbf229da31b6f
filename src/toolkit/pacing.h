// The pause between two animation steps: timed by the speed digit, or waiting for a key in
// step mode, with the keys that change the speed or abort the animation.
#pragma once

namespace toolkit {

constexpr int InitialStepSpeed = 5;

// speed (StepSpeed): 0 step mode, 1..8 wait (9 - speed) * 250 ms, 9 no wait. In step mode
// "Press a key..." is shown at (promptCol, promptRow) and Esc asks "Abort (Y/N)" at
// (askCol, askRow); on the prompt's row the question takes the prompt's place and the prompt
// comes back whole when it is answered (Y leaves it on the screen). Afterwards one waiting
// key code is taken: Esc aborts, "+" and "-" step the speed within 0..9, a digit sets it.
// abort is false unless the user aborted.
void StepPause(int promptCol, int promptRow, int askCol, int askRow, int& speed, bool& abort);

} // namespace toolkit
